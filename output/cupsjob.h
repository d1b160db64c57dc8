#pragma once

#include <QByteArray>
#include <QPair>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QVector>

// Print jobs through the print system (CUPS), followed until they are done.
// Qt hands a job over and forgets it; production runs must know that the
// labels came out, so jobs are sent and watched here through libcups. The
// server is the one libcups finds (the CUPS_SERVER variable, the client
// settings, the local scheduler).
namespace Cups
{

struct Queue {
    QString name;
    QString description; // printer-info, else the make and model
    QString makeModel;
    QString state; // "idle", "processing", "stopped"
    QStringList reasons;
    bool isDefault = false;
    bool accepting = true;
};

// The queues the server offers; false with the reason when it cannot be asked.
bool queues(QVector<Queue> *list, QString *error);
// The default queue's name; empty when there is none.
QString defaultQueue();

// Document formats a job may carry.
extern const char *const pdfFormat; // rendered by the queue's driver
extern const char *const rawFormat; // passed to the printer as it is (ZPL)

// Whether the server has a queue of that name.
bool hasQueue(const QString &queue);

// Job options beyond the page size: name and value as the driver takes them.
using JobOptions = QVector<QPair<QByteArray, QByteArray>>;

// How the queue's driver is told that the labels of a roll are separated
// by a gap of `gapMm`. A roll's page is the label alone; the printer finds
// each label's start itself (gap sensing) and feeds the gap. No standard
// job option carries a gap's length, so only drivers with a media tracking
// choice are told: those with a PPD option zeMediaTracking (the print
// system's own label drivers) get "Web", gap sensing. Without a gap, or for
// any other driver, nothing is sent and the printer's own setting stands.
JobOptions gapOptions(const QString &queue, double gapMm);

// Sends the file at `path` to `queue` as one job titled `title`; the job's
// number, or 0 with the server's reason in `error`. A valid `pageMm` asks
// the driver for pages of that size (millimetres, to a hundredth), so a
// label is not put on the queue's default paper.
int submit(const QString &queue, const QString &path, const QString &title, const char *format,
           const QSizeF &pageMm, const JobOptions &extra, QString *error);

// Cancels a job; false with the reason when the server refuses.
bool cancel(int jobId, QString *error);

// The highest job number the server knows for `queue`, finished or not
// (0 when none). Jobs sent by the toolkit are found as the ones above it.
int lastJobId(const QString &queue);

// IPP job states.
enum class JobState {
    Unknown = 0,
    Pending = 3,
    Held,
    Processing,
    Stopped,
    Cancelled,
    Aborted,
    Completed
};

// One look at a job and its queue.
struct Observation {
    bool jobFound = false;
    JobState jobState = JobState::Unknown;
    QStringList jobReasons;
    int impressions = 0; // pages the driver has done
    int sheets = 0;
    bool queueFound = false;
    QString queueState; // "idle", "processing", "stopped"
    QStringList queueReasons;
    QString queueMessage;
};
Observation observe(const QString &queue, int jobId, QString *error);

// Decides from successive observations whether a job is done, failed or
// still going. A job fails when it is aborted or cancelled, when its queue
// is stopped or gone, or when it makes no progress for `waitMs`: no change
// of state, no further page, and no new message from a queue that reports
// no trouble (a device that cannot be reached keeps saying so, which is
// no progress).
class JobWatch
{
public:
    enum class Verdict { Running, Completed, Failed };

    JobWatch(int jobId, qint64 waitMs) : m_jobId(jobId), m_waitMs(waitMs) {}
    Verdict take(const Observation &now, qint64 elapsedMs);
    // Why the job failed, with the queue's state reasons.
    QString failure() const { return m_failure; }
    // A short state for a status line: "pending", "processing", ...
    QString stateText() const;
    qint64 waitMs() const { return m_waitMs; }

private:
    bool progressed(const Observation &now) const;

    int m_jobId;
    qint64 m_waitMs;
    bool m_seen = false;
    Observation m_last;
    qint64 m_lastProgressMs = 0;
    QString m_failure;
};

QString stateName(JobState state);
// The reasons worth telling: without "none".
QString reasonsText(const QStringList &reasons);

} // namespace Cups
