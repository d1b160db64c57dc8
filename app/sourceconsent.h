#pragma once

#include "data/sqlsource.h"

#include <QCoreApplication>

class QWidget;

// The window's side of a design's database server: the user is asked once
// per design file and server whether to connect, and the answer is
// remembered; the password comes from a prompt. Both go through the dialog
// seam.
class SourceConsentPrompt
{
    Q_DECLARE_TR_FUNCTIONS(SourceConsentPrompt)

public:
    static SourceAccess access(QWidget *parent, const QString &designPath);

    // Settings the user entered in the data dialog are the user's own
    // choice: the server is allowed for the design without asking.
    static void allowChosen(const QString &designPath, const SqlSettings &settings);

    // The server accepted the password typed for it: whether the keyring
    // is to keep it.
    static bool askToRemember(QWidget *parent, const SqlSettings &settings);

    // The status-bar notice for an older design's password variable; empty
    // when it names none.
    static QString ignoredPasswordNotice(const SqlSettings &settings);

private:
    static bool ask(QWidget *parent, const QString &designPath, const SqlSettings &settings);
};
