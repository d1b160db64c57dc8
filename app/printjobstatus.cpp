/*
 * Follows a print job in the print system by polling its queue every half second. A Follower
 * object, parented to the main window, does the polling and deletes itself once the job ends or
 * cannot be found. follow is used for jobs the toolkit sent and waits up to findMs for a job
 * numbered above the last one seen before printing. followJob is used for a job whose number is
 * already known and starts watching at once. Cups::JobWatch judges each observation together with
 * the elapsed time, using the wait from the settings.
 */
#include "app/printjobstatus.h"

#include "output/cupsjob.h"
#include "ui/modaldialogs.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QPointer>
#include <QPrinter>
#include <QSettings>
#include <QStatusBar>
#include <QTimer>

namespace PrintJobStatus
{
namespace
{

// Seconds, 120 unless set. The Follower multiplies by 1000 in qint64, so a large setting does not
// overflow int.
const char waitKey[] = "print/jobWaitSeconds";
const int pollMs = 500;
// The toolkit hands its job over when the painter ends; a job not seen by
// then was not sent to this queue.
const int findMs = 10000;

class Follower : public QObject
{
public:
    // Follows job `job` of `queue`, or with `job` 0 the first job numbered
    // above `lastBefore`.
    Follower(QMainWindow *window, const QString &queue, int lastBefore, int job = 0)
        : QObject(window), m_window(window), m_queue(queue), m_lastBefore(lastBefore), m_job(job),
          m_watch(job, qint64(QSettings().value(QLatin1String(waitKey), 120).toInt()) * 1000)
    {
        // One clock serves both the ten-second search and the job watch.
        m_clock.start();
        connect(&m_timer, &QTimer::timeout, this, &Follower::look);
        m_timer.start(pollMs);
    }

private:
    void look()
    {
        if (m_job == 0) {
            const int last = Cups::lastJobId(m_queue);
            if (last > m_lastBefore) {
                m_job = last;
                // The watch is remade for the job found, keeping the same wait.
                m_watch = Cups::JobWatch(m_job, m_watch.waitMs());
            } else if (m_clock.elapsed() > findMs) {
                // No new job within findMs: the follower ends without any message.
                deleteLater();
            }
            return;
        }
        // Running updates the status bar with no timeout and keeps polling. Completed shows its
        // message for 5 s, and both ending cases fall through to stop and delete.
        switch (m_watch.take(Cups::observe(m_queue, m_job, nullptr), m_clock.elapsed())) {
        case Cups::JobWatch::Verdict::Running:
            m_window->statusBar()->showMessage(
                QCoreApplication::translate("PrintJobStatus", "Print job %1 (%2): %3")
                    .arg(m_job)
                    .arg(m_queue, m_watch.stateText()));
            return;
        case Cups::JobWatch::Verdict::Completed:
            m_window->statusBar()->showMessage(
                QCoreApplication::translate("PrintJobStatus", "Print job %1 completed").arg(m_job),
                5000);
            break;
        case Cups::JobWatch::Verdict::Failed:
            // Stopped before the modal warning, whose event loop would otherwise deliver further
            // timeouts into look.
            m_timer.stop();
            m_window->statusBar()->clearMessage();
            ModalDialogs::warning(
                m_window, QCoreApplication::translate("PrintJobStatus", "Marquetta"),
                QCoreApplication::translate("PrintJobStatus",
                                            "The printer \"%1\" did not print the labels:\n%2")
                    .arg(m_queue, m_watch.failure()));
            break;
        }
        m_timer.stop();
        deleteLater();
    }

    QMainWindow *m_window;
    QString m_queue;
    int m_lastBefore;
    int m_job = 0;
    Cups::JobWatch m_watch;
    QElapsedTimer m_clock;
    QTimer m_timer;
};

} // namespace

int lastJobBefore(const QPrinter &printer)
{
    // File output and nameless printers give -1, which follow takes as nothing to follow.
    if (printer.outputFormat() == QPrinter::PdfFormat || printer.printerName().isEmpty())
        return -1;
    return Cups::lastJobId(printer.printerName());
}

void follow(QMainWindow *window, const QPrinter &printer, int lastJobBefore)
{
    if (lastJobBefore < 0 || !window)
        return;
    new Follower(window, printer.printerName(), lastJobBefore);
}

void followJob(QMainWindow *window, const QString &queue, int jobId)
{
    if (jobId > 0 && window)
        new Follower(window, queue, jobId - 1, jobId);
}

} // namespace PrintJobStatus
