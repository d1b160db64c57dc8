#pragma once

class QMainWindow;
class QPrinter;
class QString;

// The window's print jobs followed in the print system: the job's state in
// the status bar while it runs, and a message when it fails (aborted or
// cancelled in the queue, printer stopped, or no progress for the wait kept
// in the setting "print/jobWaitSeconds", 120 s unless set).
namespace PrintJobStatus
{

// The highest job number of the printer's queue before a print; the job
// the toolkit sends is the one after it. -1 for a file output.
int lastJobBefore(const QPrinter &printer);

// Follows the job sent to `printer` after `lastJobBefore` until it is done,
// reporting in `window`.
void follow(QMainWindow *window, const QPrinter &printer, int lastJobBefore);

// Follows job `jobId` of `queue`, one we sent ourselves.
void followJob(QMainWindow *window, const QString &queue, int jobId);

} // namespace PrintJobStatus
