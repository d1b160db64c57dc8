#pragma once

#include <QLocale>
#include <QString>
#include <QTranslator>

class QCoreApplication;

// The interface language: Chinese or English (the source texts). The choice
// comes from the command line, else from the settings, else from the
// system's locale; Chinese for everything that is not English.
namespace Language
{

const QString Chinese = QStringLiteral("zh");
const QString English = QStringLiteral("en");

bool isKnown(const QString &code);
QString forLocale(const QLocale &locale);
// The language saved by the language menu, or empty.
QString saved();
void save(const QString &code);
// `commandLine` (empty when not given) before the saved one before the
// system's locale.
QString chosen(const QString &commandLine);
// The language of the catalogues in use; Chinese before any.
QString active();

// Our own catalogue and the toolkit's for one language, so that standard
// dialogs (file, colour, print, the buttons of message boxes) speak the
// same language as the rest of the window. One set of catalogues is in use
// at a time: the one applied last, while it lives; when it goes, the one
// before it comes back (a test switching to English inside a Chinese run).
class Translations
{
public:
    Translations() = default;
    Translations(const Translations &) = delete;
    Translations &operator=(const Translations &) = delete;
    ~Translations();

    // Replaces the installed catalogues; false when our own catalogue for
    // the language is missing (the toolkit's is optional).
    bool apply(const QString &code);
    QString current() const { return m_current; }

private:
    void install();
    void uninstall();
    void remove();

    QTranslator m_own;
    QTranslator m_toolkit;
    bool m_ownInstalled = false;
    bool m_toolkitInstalled = false;
    QString m_current;
};

} // namespace Language
