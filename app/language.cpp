#include "app/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QSettings>

namespace Language
{
namespace
{
const char *const settingsKey = "language";
QString activeCode;

// The toolkit names its Chinese catalogue after the simplified script.
QString toolkitLocale(const QString &code)
{
    return code == Chinese ? QStringLiteral("zh_CN") : code;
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

QString active()
{
    return activeCode.isEmpty() ? Chinese : activeCode;
}

Translations::~Translations()
{
    remove();
}

void Translations::remove()
{
    if (m_ownInstalled)
        QCoreApplication::removeTranslator(&m_own);
    if (m_toolkitInstalled)
        QCoreApplication::removeTranslator(&m_toolkit);
    m_ownInstalled = m_toolkitInstalled = false;
    if (!m_current.isEmpty())
        activeCode.clear();
    m_current.clear();
}

bool Translations::apply(const QString &code)
{
    remove();
    if (!isKnown(code))
        return false;
    if (!m_own.load(QStringLiteral(":/translations/marquetta_%1.qm").arg(code)))
        return false;
    m_ownInstalled = QCoreApplication::installTranslator(&m_own);
    const QString toolkitName = QStringLiteral("qt_%1").arg(toolkitLocale(code));
    if (m_toolkit.load(toolkitName, QLibraryInfo::location(QLibraryInfo::TranslationsPath)))
        m_toolkitInstalled = QCoreApplication::installTranslator(&m_toolkit);
    m_current = code;
    activeCode = code;
    return m_ownInstalled;
}

} // namespace Language
