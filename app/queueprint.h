#pragma once

#include "output/cupsjob.h"
#include "output/labeljob.h"
#include "output/labelrenderer.h"

#include <QPageSize>
#include <QSizeF>
#include <QString>

class QGraphicsScene;
class QPrinter;

// Jobs made by us and handed to the print system as they are. The toolkit's
// own print path lets the queue's filters fit its pages onto the queue's
// default paper, which scales a label by a few percent; a job of our own
// carries its exact page size and reaches the printer unscaled. It is the
// same job from the window and from the command line.
namespace QueuePrint
{

// Whether the print dialog left `printer` on a queue of the print system,
// where our own job can go; a file output or a name the print system does
// not know is not.
bool isQueue(const QPrinter &printer);

// Whether jobs for `queue` go out as ZPL: `forced`, marked in the settings,
// or named so by its driver.
bool takesZpl(const QString &queue, bool forced = false);

// One label, `copies` times.
struct LabelRun {
    int copies = 1;
    int firstSlot = 0; // on a sheet: the first free place (0-based)
    LabelRenderer::Options render;
    PageOptions page;
    // Without stock, the paper each label is centred on; unset, the page
    // is the label itself.
    QPageSize pageWithoutStock;
};

// The run as a PDF: on the stock's pages, where copies fill a sheet's
// places; without stock one label per page.
bool writeLabelPdf(QGraphicsScene *scene, const LabelRun &run, const QString &path,
                   QString *reason);
// The run as ZPL for a printer of `dotsPerInch`.
bool writeLabelZpl(QGraphicsScene *scene, const LabelRun &run, int dotsPerInch, const QString &path,
                   QString *reason);

// The size of a job's pages in millimetres: the stock's page (a roll's
// label without its gap), else `pageWithoutStock`, else the label.
QSizeF pageMm(QGraphicsScene *scene, const QPageSize &pageWithoutStock = QPageSize());

// What the queue's driver is told beyond the page: a roll's gap.
Cups::JobOptions jobOptions(QGraphicsScene *scene, const QString &queue);

// Sends the job file at `path` to `queue` as one job titled `title`: ZPL
// raw, a PDF with the exact size of its pages (those of the label of
// `scene`, see pageMm). The job's number, or 0 with the reason.
int submit(const QString &queue, const QString &path, const QString &title, bool zpl,
           QGraphicsScene *scene, const QPageSize &pageWithoutStock, QString *reason);

// The paper chosen in the print dialog, exact, in the orientation chosen.
QPageSize chosenPage(const QPrinter &printer);

} // namespace QueuePrint
