#pragma once

#include <QLocale>
#include <QString>
#include <QTranslator>

#include <memory>

class QCoreApplication;

// The interface language: Chinese or English. The window's choice comes
// from the command line, else from the settings, else from the system's
// locale; Chinese for everything that is not English.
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
// The same for the messages of a command: a locale of messages that is C
// or POSIX (or none at all) gives English, the language of the sources, so
// that scripts reading the output see the same words on every machine.
QString chosenForCommands(const QString &commandLine);
// The language of the catalogues installed last; Chinese before any.
QString active();

// Our own catalogue and the toolkit's for one language, so that standard
// dialogs (file, colour, print, the buttons of message boxes) speak the
// same language as the rest of the window.
class Translations
{
public:
    Translations() = default;
    Translations(const Translations &) = delete;
    Translations &operator=(const Translations &) = delete;
    ~Translations();

    // Replaces the catalogues this object installed; false when our own
    // catalogue for the language is missing (the toolkit's is optional).
    // The catalogues applied last are the only ones in use: those applied
    // earlier come back when these are removed.
    bool apply(const QString &code);
    QString current() const { return m_current; }

private:
    void remove();
    void setInstalled(bool on);

    QTranslator m_own;
    QTranslator m_toolkit;
    bool m_toolkitLoaded = false;
    QString m_current;
};

// Installs the catalogues of `code` for the whole process, replacing those
// an earlier call installed; for programs and test runs that speak one
// language throughout. False when the catalogue is missing.
bool install(const QString &code);

// Speaks `code` while it lives, on top of whatever was installed, and
// leaves the earlier language in place when it ends. Scopes nest.
class Scope
{
public:
    explicit Scope(const QString &code);
    Scope(const Scope &) = delete;
    Scope &operator=(const Scope &) = delete;
    ~Scope();

private:
    // None when `code` is already the active language.
    std::unique_ptr<Translations> m_translations;
};

} // namespace Language
