#include "app/recentfiles.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QSettings>

namespace
{
const char *const settingsKey = "recentFiles";

QString absoluteName(const QString &fileName)
{
    const QFileInfo info(fileName);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
}
} // namespace

RecentFiles::RecentFiles(QObject *parent) : QObject(parent)
{
}

QStringList RecentFiles::files() const
{
    const QStringList stored = QSettings().value(QLatin1String(settingsKey)).toStringList();
    QStringList existing;
    for (const QString &file : stored) {
        if (QFileInfo(file).isFile() && !existing.contains(file))
            existing << file;
    }
    return existing.mid(0, MaxEntries);
}

void RecentFiles::add(const QString &fileName)
{
    if (fileName.isEmpty())
        return;
    const QString name = absoluteName(fileName);
    QStringList list = files();
    list.removeAll(name);
    list.prepend(name);
    store(list.mid(0, MaxEntries));
}

void RecentFiles::clear()
{
    store(QStringList());
}

void RecentFiles::store(const QStringList &files)
{
    QSettings().setValue(QLatin1String(settingsKey), files);
}

void RecentFiles::fillMenu(QMenu *menu)
{
    menu->clear();
    const QStringList list = files();
    // What was dropped as missing stays dropped.
    store(list);
    for (int i = 0; i < list.size(); ++i) {
        const QString &file = list.at(i);
        const QString text = QStringLiteral("&%1 %2")
                                 .arg((i + 1) % 10)
                                 .arg(QDir::toNativeSeparators(file).replace(QLatin1Char('&'),
                                                                             QStringLiteral("&&")));
        QAction *action = menu->addAction(text);
        action->setData(file);
        action->setToolTip(file);
        connect(action, &QAction::triggered, this, [this, file] { emit openRequested(file); });
    }
    menu->addSeparator();
    QAction *clearAction = menu->addAction(tr("Clear list"));
    clearAction->setObjectName(QStringLiteral("clearRecentFilesAct"));
    clearAction->setEnabled(!list.isEmpty());
    connect(clearAction, &QAction::triggered, this, &RecentFiles::clear);
}
