/*
 * Prints a design through the print system and reports whether the job completed. print picks the
 * queue and writes the job into a temporary folder, as ZPL or PDF. It writes through the data
 * merge when one is wanted, otherwise as copies of the single label. It then hands the file to
 * sendAndFollow, which submits it and polls the queue every pollMs until a JobWatch gives a
 * verdict. listPrinters writes the queue table. Each function returns a CommandLine status and
 * writes its messages to err prefixed with "marquetta: ".
 */
#include "cli/printcommand.h"

#include "app/labelprinter.h"
#include "app/queueprint.h"
#include "cli/commandline.h"
#include "output/cupsjob.h"
#include "output/zplqueue.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>

namespace PrintCommand
{
namespace
{

// How often a job is looked at while it runs.
const int pollMs = 250;

// The queue to print on: the one named, else the default one.
QString chooseQueue(const Options &options, QTextStream &err)
{
    // A name given with --printer is returned without checking that it exists; sendAndFollow
    // checks that.
    if (!options.printer.isEmpty())
        return options.printer;
    const QString queue = Cups::defaultQueue();
    // An empty result is the failure print tests for; the message is written here, so print only
    // has to return.
    if (queue.isEmpty())
        err << "marquetta: "
            << QCoreApplication::translate(
                   "CommandLine",
                   "no printer named with --printer and the print system has no default printer")
            << '\n';
    return queue;
}

// The label `copies` times, as the command line prints it: the marks of a
// file and no printer calibration.
QueuePrint::LabelRun labelRun(QGraphicsScene *scene, const Options &options)
{
    QueuePrint::LabelRun run;
    run.copies = options.copies;
    // --first counts positions from 1 and the run counts slots from 0: --first 1 gives slot 0, the
    // top left.
    run.firstSlot = options.firstPosition - 1;
    run.page = LabelPrinter::fileOptions(scene);
    return run;
}

} // namespace

int sendAndFollow(const QString &queue, const QString &path, const QString &title,
                  const char *format, const QSizeF &pageMm, const Cups::JobOptions &extra,
                  int waitSeconds, QTextStream &out, QTextStream &err)
{
    // Checked before submitting, so a misspelt queue gets a message pointing to --list-printers.
    if (!Cups::hasQueue(queue)) {
        err << "marquetta: "
            << QCoreApplication::translate(
                   "CommandLine", "the print system has no printer '%1' (see --list-printers)")
                   .arg(queue)
            << '\n';
        return CommandLine::Failure;
    }
    QString error;
    const int job = Cups::submit(queue, path, title, format, pageMm, extra, &error);
    // A job number of 0 means the print system refused the job; error then holds its reason.
    if (job == 0) {
        err << "marquetta: "
            << QCoreApplication::translate("CommandLine",
                                           "the printer %1 does not take the job: %2")
                   .arg(queue, error)
            << '\n';
        return CommandLine::Failure;
    }
    // The product is taken in qint64 because a large --wait times 1000 can exceed int, for example
    // 3000000 seconds.
    Cups::JobWatch watch(job, qint64(waitSeconds) * 1000);
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        const Cups::Observation seen = Cups::observe(queue, job, nullptr);
        // The watch decides from each observation and the time elapsed. Every other verdict keeps
        // polling, so the loop ends only on Completed or Failed.
        const Cups::JobWatch::Verdict verdict = watch.take(seen, clock.elapsed());
        if (verdict == Cups::JobWatch::Verdict::Completed) {
            out << QCoreApplication::translate("CommandLine", "%1-%2 completed").arg(queue).arg(job)
                << '\n';
            return CommandLine::Success;
        }
        if (verdict == Cups::JobWatch::Verdict::Failed) {
            err << "marquetta: " << watch.failure() << '\n';
            // A job the print system has already cancelled or aborted needs no cancel. Any other
            // failed job, such as a stalled one, is cancelled here so that it does not print
            // later.
            const bool finished = seen.jobState == Cups::JobState::Cancelled ||
                                  seen.jobState == Cups::JobState::Aborted;
            if (!finished) {
                QString why;
                if (Cups::cancel(job, &why))
                    err << "marquetta: "
                        << QCoreApplication::translate(
                               "CommandLine",
                               "job %1 was cancelled so that it does not print later")
                               .arg(job)
                        << '\n';
                else
                    err << "marquetta: "
                        << QCoreApplication::translate("CommandLine",
                                                       "job %1 could not be cancelled: %2")
                               .arg(job)
                               .arg(why)
                        << '\n';
            }
            // Failure is returned whether or not the cancel worked.
            return CommandLine::Failure;
        }
        QThread::msleep(pollMs);
    }
}

int print(QGraphicsScene *scene, const QString &designPath, const Options &options,
          QTextStream &out, QTextStream &err)
{
    const QString queue = chooseQueue(options, err);
    if (queue.isEmpty())
        return CommandLine::Failure;
    // The folder and the job file inside it are removed when print returns, which is after
    // sendAndFollow has followed the job to its end.
    QTemporaryDir scratch;
    if (!scratch.isValid()) {
        err << "marquetta: "
            << QCoreApplication::translate("CommandLine", "no scratch folder for the job: %1")
                   .arg(scratch.errorString())
            << '\n';
        return CommandLine::Failure;
    }
    const bool zpl = QueuePrint::takesZpl(queue, options.zpl);
    // --dpi wins over the resolution the window's settings give the queue.
    const int dotsPerInch =
        options.zplDotsPerInch > 0 ? options.zplDotsPerInch : Zpl::queueDotsPerInch(queue);
    const QString job =
        scratch.filePath(zpl ? QStringLiteral("job.zpl") : QStringLiteral("job.pdf"));
    // The merge's own options are overridden with print's first position, resolution and page, so
    // merged labels are laid out as the single-label path lays them out.
    if (MergeCommand::wanted(scene, options.merge)) {
        MergeCommand::Options merge = options.merge;
        merge.firstSlot = options.firstPosition - 1;
        merge.dotsPerInch = dotsPerInch;
        merge.page = LabelPrinter::fileOptions(scene);
        const int written = MergeCommand::exportRecords(scene, designPath, job, merge, err);
        // Any status other than success from the merge is passed on unchanged.
        if (written != CommandLine::Success)
            return written;
    } else {
        QString reason;
        const QueuePrint::LabelRun run = labelRun(scene, options);
        if (!(zpl ? QueuePrint::writeLabelZpl(scene, run, dotsPerInch, job, &reason)
                  : QueuePrint::writeLabelPdf(scene, run, job, &reason))) {
            err << "marquetta: "
                << QCoreApplication::translate("CommandLine", "the job cannot be made: %1")
                       .arg(reason)
                << '\n';
            return CommandLine::Failure;
        }
    }
    // ZPL goes to the printer as it is; its pages are the printer's labels.
    if (zpl)
        return sendAndFollow(queue, job, QFileInfo(designPath).fileName(), Cups::rawFormat,
                             QSizeF(), {}, options.waitSeconds, out, err);
    // A PDF job carries the scene's page size in millimetres and the queue's job options for that
    // scene.
    return sendAndFollow(queue, job, QFileInfo(designPath).fileName(), Cups::pdfFormat,
                         QueuePrint::pageMm(scene), QueuePrint::jobOptions(scene, queue),
                         options.waitSeconds, out, err);
}

int listPrinters(QTextStream &out, QTextStream &err)
{
    QVector<Cups::Queue> queues;
    QString error;
    if (!Cups::queues(&queues, &error)) {
        err << "marquetta: "
            << QCoreApplication::translate("CommandLine",
                                           "the print system cannot be asked for its printers: %1")
                   .arg(error)
            << '\n';
        return CommandLine::Failure;
    }
    for (const Cups::Queue &queue : qAsConst(queues)) {
        // A queue that is not accepting jobs gets ",rejecting" after its state. An empty default
        // column keeps five tab-separated columns on every line.
        out << queue.name << '\t' << queue.state << (queue.accepting ? "" : ",rejecting") << '\t'
            << (queue.isDefault ? "default" : "") << '\t' << queue.description << '\t'
            << Cups::reasonsText(queue.reasons) << '\n';
    }
    return CommandLine::Success;
}

} // namespace PrintCommand
