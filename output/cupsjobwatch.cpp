#include "output/cupsjob.h"

#include <QCoreApplication>

namespace Cups
{
namespace
{

// Reasons that say the queue is in trouble: its messages then repeat the
// trouble (a device retried every half minute) and are no progress.
bool troubled(const QStringList &reasons)
{
    for (const QString &reason : reasons) {
        if (reason == QLatin1String("none") || (reason.endsWith(QLatin1String("-report")) &&
                                                reason != QLatin1String("offline-report")))
            continue;
        return true;
    }
    return false;
}

} // namespace

QString stateName(JobState state)
{
    switch (state) {
    case JobState::Pending:
        return QStringLiteral("pending");
    case JobState::Held:
        return QStringLiteral("held");
    case JobState::Processing:
        return QStringLiteral("processing");
    case JobState::Stopped:
        return QStringLiteral("stopped");
    case JobState::Cancelled:
        return QStringLiteral("cancelled");
    case JobState::Aborted:
        return QStringLiteral("aborted");
    case JobState::Completed:
        return QStringLiteral("completed");
    case JobState::Unknown:
        break;
    }
    return QStringLiteral("unknown");
}

QString reasonsText(const QStringList &reasons)
{
    QStringList told = reasons;
    told.removeAll(QStringLiteral("none"));
    return told.join(QStringLiteral(", "));
}

bool JobWatch::progressed(const Observation &now) const
{
    return now.jobState != m_last.jobState || now.impressions > m_last.impressions ||
           now.sheets > m_last.sheets || now.jobReasons != m_last.jobReasons ||
           (now.queueMessage != m_last.queueMessage && !troubled(now.queueReasons));
}

JobWatch::Verdict JobWatch::take(const Observation &now, qint64 elapsedMs)
{
    if (!m_seen || progressed(now))
        m_lastProgressMs = elapsedMs;
    m_seen = true;
    m_last = now;
    // The queue's own words: its state reasons and its message.
    QString queueSays = reasonsText(now.queueReasons);
    if (!now.queueMessage.isEmpty())
        queueSays += (queueSays.isEmpty() ? QString() : QStringLiteral("; ")) + now.queueMessage;
    const auto fail = [&](const QString &what) {
        const QString jobSays = reasonsText(now.jobReasons);
        m_failure = what;
        if (!jobSays.isEmpty())
            m_failure += QCoreApplication::translate("CupsJob", " (job: %1)").arg(jobSays);
        if (!queueSays.isEmpty())
            m_failure += QCoreApplication::translate("CupsJob", " (printer: %1)").arg(queueSays);
        return Verdict::Failed;
    };
    switch (now.jobState) {
    case JobState::Completed:
        return Verdict::Completed;
    case JobState::Cancelled:
        return fail(QCoreApplication::translate("CupsJob", "job %1 was cancelled").arg(m_jobId));
    case JobState::Aborted:
        return fail(QCoreApplication::translate("CupsJob", "job %1 was aborted").arg(m_jobId));
    case JobState::Stopped:
        return fail(QCoreApplication::translate("CupsJob", "job %1 is stopped").arg(m_jobId));
    default:
        break;
    }
    if (!now.jobFound)
        return fail(
            QCoreApplication::translate("CupsJob", "job %1 is no longer known to the print system")
                .arg(m_jobId));
    if (!now.queueFound)
        return fail(
            QCoreApplication::translate("CupsJob", "job %1 cannot be followed: its printer is gone")
                .arg(m_jobId));
    if (now.queueState == QLatin1String("stopped"))
        return fail(
            QCoreApplication::translate("CupsJob", "job %1 cannot print: the printer is stopped")
                .arg(m_jobId));
    if (elapsedMs - m_lastProgressMs >= m_waitMs)
        return fail(QCoreApplication::translate("CupsJob", "job %1 made no progress in %2 s (%3)")
                        .arg(m_jobId)
                        .arg(m_waitMs / 1000.0)
                        .arg(stateName(now.jobState)));
    return Verdict::Running;
}

QString JobWatch::stateText() const
{
    return stateName(m_last.jobState);
}

} // namespace Cups
