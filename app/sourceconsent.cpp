#include "app/sourceconsent.h"

#include "data/sourcetrust.h"
#include "dialogs/datadialog.h"
#include "ui/modaldialogs.h"

#include <QFileInfo>
#include <QPointer>
#include <QWidget>

SourceAccess SourceConsentPrompt::access(QWidget *parent, const QString &designPath)
{
    QPointer<QWidget> guarded(parent);
    SourceAccess access([guarded](const SqlSettings &s) { return promptForPassword(guarded, s); });
    access.consent = [guarded, designPath](const SqlSettings &settings, QString *refusal) {
        switch (SourceTrust::remembered(designPath, settings)) {
        case SourceTrust::Answer::Allowed:
            return true;
        case SourceTrust::Answer::Refused:
            *refusal = tr("Connecting to this database was refused (confirm its settings in the "
                          "Data dialog to connect again)");
            return false;
        case SourceTrust::Answer::NotAsked:
            break;
        }
        const bool allowed = ask(guarded, designPath, settings);
        SourceTrust::remember(designPath, settings, allowed);
        if (!allowed)
            *refusal = tr("Connecting to this database was refused");
        return allowed;
    };
    return access;
}

bool SourceConsentPrompt::ask(QWidget *parent, const QString &designPath,
                              const SqlSettings &settings)
{
    const QString text =
        tr("The design file %1 wants to connect to a database:\n\nType: %2\nHost: %3\nPort: "
           "%4\nUser: %5\nDatabase: %6\n\nConnect only if you trust this design file. Connect?")
            .arg(QFileInfo(designPath).fileName(), settings.driver,
                 settings.host.isEmpty() ? QStringLiteral("localhost") : settings.host,
                 settings.port > 0 ? QString::number(settings.port) : tr("Default"), settings.user,
                 settings.database);
    return ModalDialogs::question(parent, tr("Data"), text, QMessageBox::Yes | QMessageBox::No,
                                  QMessageBox::No) == QMessageBox::Yes;
}

bool SourceConsentPrompt::askToRemember(QWidget *parent, const SqlSettings &settings)
{
    const QString text =
        tr("The server accepted the password. Remember the password of %1@%2 in the system "
           "keyring?")
            .arg(settings.user,
                 settings.host.isEmpty() ? QStringLiteral("localhost") : settings.host);
    return ModalDialogs::question(parent, tr("Data"), text, QMessageBox::Yes | QMessageBox::No,
                                  QMessageBox::No) == QMessageBox::Yes;
}

void SourceConsentPrompt::allowChosen(const QString &designPath, const SqlSettings &settings)
{
    if (settings.isServer())
        SourceTrust::remember(designPath, settings, true);
}

QString SourceConsentPrompt::ignoredPasswordNotice(const SqlSettings &settings)
{
    if (settings.passwordVariable.isEmpty())
        return QString();
    return tr("The password variable %1 in the design file was ignored; the password is asked for "
              "when connecting.")
        .arg(settings.passwordVariable);
}
