#include "app/autosaver.h"

#include "canvas/designloader.h"
#include "document/labeldocument.h"
#include "file/recoverystore.h"
#include "view/drawview.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QTimer>
#include <QUndoStack>

namespace
{
constexpr int defaultIntervalSeconds = 60;
} // namespace

Autosaver::Autosaver(QObject *parent) : QObject(parent)
{
}

Autosaver::~Autosaver()
{
    // Labels still open when the application goes without closing them
    // keep their copies: that is what a crash leaves too.
    for (auto it = labels.begin(); it != labels.end(); ++it)
        disconnect(it.key(), nullptr, this, nullptr);
}

int Autosaver::intervalMs()
{
    const int seconds =
        QSettings()
            .value(QStringLiteral("autosave/intervalSeconds"), defaultIntervalSeconds)
            .toInt();
    return qMax(1, seconds) * 1000;
}

void Autosaver::watch(DrawView *view)
{
    Watched watched;
    watched.timer = new QTimer(this);
    watched.timer->setSingleShot(true);
    // A copy left by a dead process with the same number (after a restart
    // of the machine or the container) is not overwritten before it is
    // offered.
    do
        watched.path = RecoveryStore::designPathFor(nextNumber++);
    while (QFileInfo::exists(watched.path));
    labels.insert(view, watched);

    connect(watched.timer, &QTimer::timeout, this, [this, view] { saveNow(view); });
    connect(view->document()->undoStack(), &QUndoStack::indexChanged, this,
            [this, view] { restart(view); });
    connect(view, &DrawView::modificationChanged, this, [this, view](bool modified) {
        if (modified)
            restart(view);
        else
            dropCopy(view);
    });
    connect(view, &DrawView::saved, this, [this, view] { dropCopy(view); });
    connect(view, &DrawView::closedCleanly, this, [this, view] { dropCopy(view); });
    connect(view, &QObject::destroyed, this, &Autosaver::forget);
}

void Autosaver::restart(DrawView *view)
{
    auto it = labels.find(view);
    if (it == labels.end())
        return;
    // Idle time counts from the last change.
    it->timer->start(intervalMs());
}

void Autosaver::saveNow(DrawView *view)
{
    auto it = labels.find(view);
    if (it == labels.end() || !view->document()->isModified())
        return;
    it->timer->stop();
    QDir().mkpath(RecoveryStore::folder());
    RecoveryStore::Entry entry;
    entry.designPath = it->path;
    entry.originalFile = view->document()->isUntitled() ? QString() : view->document()->fileName();
    entry.labelName = view->document()->displayName();
    entry.written = QDateTime::currentDateTime();
    entry.owner = RecoveryStore::currentProcess();
    QString reason;
    if (!DesignWriter::save(view->scene(), it->path, &reason) ||
        !RecoveryStore::writeDescription(entry, &reason)) {
        emit failed(tr("Cannot write the recovery copy of %1: %2")
                        .arg(view->document()->displayName(), reason));
        return;
    }
    it->written = true;
}

QString Autosaver::copyOf(DrawView *view) const
{
    const auto it = labels.constFind(view);
    return it != labels.constEnd() && it->written ? it->path : QString();
}

void Autosaver::dropCopy(DrawView *view)
{
    auto it = labels.find(view);
    if (it == labels.end())
        return;
    it->timer->stop();
    if (it->written)
        RecoveryStore::remove(it->path);
    it->written = false;
}

void Autosaver::forget(QObject *view)
{
    auto it = labels.find(view);
    if (it == labels.end())
        return;
    delete it->timer;
    labels.erase(it);
}
