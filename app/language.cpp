#include "app/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QSettings>
#include <QVector>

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

namespace
{
// The catalogues applied, the one in use last.
QVector<Translations *> &applied()
{
    static QVector<Translations *> stack;
    return stack;
}
} // namespace

void Translations::install()
{
    m_ownInstalled = QCoreApplication::installTranslator(&m_own);
    if (!m_toolkit.isEmpty())
        m_toolkitInstalled = QCoreApplication::installTranslator(&m_toolkit);
    activeCode = m_current;
}

void Translations::uninstall()
{
    if (m_ownInstalled)
        QCoreApplication::removeTranslator(&m_own);
    if (m_toolkitInstalled)
        QCoreApplication::removeTranslator(&m_toolkit);
    m_ownInstalled = m_toolkitInstalled = false;
}

void Translations::remove()
{
    QVector<Translations *> &stack = applied();
    const bool inUse = !stack.isEmpty() && stack.last() == this;
    uninstall();
    stack.removeAll(this);
    m_current.clear();
    if (!inUse)
        return;
    if (stack.isEmpty())
        activeCode.clear();
    else
        stack.last()->install();
}

bool Translations::apply(const QString &code)
{
    remove();
    if (!isKnown(code) || !m_own.load(QStringLiteral(":/translations/marquetta_%1.qm").arg(code)))
        return false;
    const QString toolkitName = QStringLiteral("qt_%1").arg(toolkitLocale(code));
    // Optional: a failed load leaves it empty, and it is then not installed.
    m_toolkit.load(toolkitName, QLibraryInfo::location(QLibraryInfo::TranslationsPath));
    m_current = code;
    QVector<Translations *> &stack = applied();
    if (!stack.isEmpty())
        stack.last()->uninstall();
    stack.append(this);
    install();
    return m_ownInstalled;
}

} // namespace Language
