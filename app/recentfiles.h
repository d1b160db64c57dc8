#pragma once

#include <QObject>
#include <QStringList>

class QMenu;

// The design files opened or saved last, newest first, kept in the
// settings. Files that no longer exist are dropped when the list is read.
class RecentFiles : public QObject
{
    Q_OBJECT
public:
    static constexpr int MaxEntries = 10;

    explicit RecentFiles(QObject *parent = nullptr);

    QStringList files() const;
    // Moves (or puts) a file at the top of the list.
    void add(const QString &fileName);
    void clear();

    // Fills `menu` with one entry per file, numbered, plus "clear list";
    // disabled when there is nothing to show.
    void fillMenu(QMenu *menu);

signals:
    void openRequested(const QString &fileName);

private:
    void store(const QStringList &files);
};
