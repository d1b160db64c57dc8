#include "base/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QSettings>
#include <QVector>

// The catalogues are compiled into the engine library. A program that links
// it without taking the whole archive would drop the resource's static
// initialiser, so the resource is registered before a catalogue is loaded.
// Q_INIT_RESOURCE names a global function and must not be in a namespace.
static void registerCatalogues()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(translations);
        return true;
    }();
    Q_UNUSED(registered)
}

namespace Language
{
namespace
{
const char *const settingsKey = "language";

// The catalogues applied and not yet removed, the last one installed.
// Never destroyed: a catalogue applied for the whole process is removed
// after the other statics are gone.
QVector<Translations *> &stack()
{
    static auto *applied = new QVector<Translations *>;
    return *applied;
}

QString installed()
{
    return stack().isEmpty() ? QString() : stack().last()->current();
}

// The toolkit names its Chinese catalogue after the simplified script.
QString toolkitLocale(const QString &code)
{
    return code == Chinese ? QStringLiteral("zh_CN") : code;
}

// The locale messages are written in, as the C library takes it: the first
// of LC_ALL, LC_MESSAGES and LANG that is set.
QString messagesLocale()
{
    for (const char *variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString value = qEnvironmentVariable(variable);
        if (!value.isEmpty())
            return value;
    }
    return QString();
}

bool isPosixLocale(const QString &name)
{
    const QString base = name.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    return base.isEmpty() || base == QLatin1String("C") || base == QLatin1String("POSIX");
}
} // namespace

bool isKnown(const QString &code)
{
    return code == Chinese || code == English;
}

QString forLocale(const QLocale &locale)
{
    return locale.language() == QLocale::English ? English : Chinese;
}

QString saved()
{
    const QString code = QSettings().value(QLatin1String(settingsKey)).toString();
    return isKnown(code) ? code : QString();
}

void save(const QString &code)
{
    QSettings().setValue(QLatin1String(settingsKey), code);
}

QString chosen(const QString &commandLine)
{
    if (isKnown(commandLine))
        return commandLine;
    const QString stored = saved();
    return stored.isEmpty() ? forLocale(QLocale::system()) : stored;
}

QString chosenForCommands(const QString &commandLine)
{
    if (isKnown(commandLine))
        return commandLine;
    const QString stored = saved();
    if (!stored.isEmpty())
        return stored;
    const QString locale = messagesLocale();
    return isPosixLocale(locale) ? English : forLocale(QLocale(locale));
}

QString active()
{
    const QString code = installed();
    return code.isEmpty() ? Chinese : code;
}

Translations::~Translations()
{
    remove();
}

void Translations::setInstalled(bool on)
{
    // Without an application there is nothing to change; the translators
    // leave its list themselves when it ends first.
    if (!QCoreApplication::instance())
        return;
    if (on) {
        QCoreApplication::installTranslator(&m_own);
        if (m_toolkitLoaded)
            QCoreApplication::installTranslator(&m_toolkit);
    } else {
        QCoreApplication::removeTranslator(&m_own);
        if (m_toolkitLoaded)
            QCoreApplication::removeTranslator(&m_toolkit);
    }
}

void Translations::remove()
{
    const int at = stack().indexOf(this);
    if (at < 0)
        return;
    const bool onTop = at == stack().size() - 1;
    stack().removeAt(at);
    if (onTop) {
        setInstalled(false);
        if (!stack().isEmpty())
            stack().last()->setInstalled(true);
    }
    m_current.clear();
}

bool Translations::apply(const QString &code)
{
    remove();
    if (!isKnown(code))
        return false;
    registerCatalogues();
    if (!m_own.load(QStringLiteral(":/translations/marquetta_%1.qm").arg(code)))
        return false;
    const QString toolkitName = QStringLiteral("qt_%1").arg(toolkitLocale(code));
    m_toolkitLoaded =
        m_toolkit.load(toolkitName, QLibraryInfo::location(QLibraryInfo::TranslationsPath));
    // One language at a time: a text this catalogue lacks shows its source,
    // never the translation of the catalogue below.
    if (!stack().isEmpty())
        stack().last()->setInstalled(false);
    stack().append(this);
    setInstalled(true);
    m_current = code;
    return true;
}

bool install(const QString &code)
{
    static Translations processWide;
    return processWide.apply(code);
}

Scope::Scope(const QString &code)
{
    // Nothing installed speaks the sources' language, not Chinese.
    if (code == installed())
        return;
    m_translations = std::make_unique<Translations>();
    m_translations->apply(code);
}

Scope::~Scope() = default;

} // namespace Language
