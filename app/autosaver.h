#pragma once

#include <QHash>
#include <QObject>
#include <QString>

class DrawView;
class QTimer;

// Keeps a recovery copy of every modified label: a label idle for the
// autosave interval after a change is written to the recovery folder, and
// its copy goes when the label is saved, returns to its saved state or is
// closed with the user's consent. Copies left by a process that died are
// offered at the next start.
class Autosaver : public QObject
{
    Q_OBJECT
public:
    explicit Autosaver(QObject *parent = nullptr);
    ~Autosaver() override;

    // The idle time before a copy is written: "autosave/intervalSeconds" in
    // the settings, 60 s unless set, at least 1 s.
    static int intervalMs();

    void watch(DrawView *view);
    // Writes the label's copy now, if it is modified.
    void saveNow(DrawView *view);
    // The label's recovery copy, empty while it has none.
    QString copyOf(DrawView *view) const;

signals:
    // A copy could not be written; the label itself is untouched.
    void failed(const QString &message);

private:
    void restart(DrawView *view);
    void dropCopy(DrawView *view);
    void forget(QObject *view);

    struct Watched {
        QTimer *timer = nullptr;
        QString path;
        bool written = false;
    };
    // Keyed by the view as an object: the key is still looked up while the
    // view is being destroyed.
    QHash<QObject *, Watched> labels;
    int nextNumber = 1;
};
