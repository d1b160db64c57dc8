#pragma once

#include "barcode/dotgrid.h"
#include "output/labeljob.h"
#include "output/labelrenderer.h"
#include "stock/labelstock.h"

#include <QSizeF>
#include <QString>

#include <vector>

class QGraphicsScene;
class QPrinter;

// Printing of labels on a printer and the window's output settings. The
// label keeps its true size on paper: scale 1, centred on the page the user
// chose in the print dialog, cut off at the page's edges only when the page
// is smaller than the label; a label with stock prints on the stock's page.
// Files (PDF, pictures) are written by LabelFiles; everything is painted by
// LabelRenderer.
namespace LabelPrinter
{

// The "print grid and guides" setting for proof prints, kept in the
// application's settings; off unless the user turned it on.
bool proofPrinting();
void setProofPrinting(bool on);

// The print options kept in the application's settings: label outlines
// (a test print on plain paper), crop marks and mirrored labels are off
// until turned on; barcodes snapped to the printer's dots are on until
// turned off.
enum class PrintOption { Outlines, CropMarks, Mirrored, AlignDots };
bool printOption(PrintOption option);
void setPrintOption(PrintOption option, bool on);

// Renderer options following the settings above.
LabelRenderer::Options outputOptions();

// The label's stock, or without one a roll of labels of the scene's size.
LabelStock stockOf(QGraphicsScene *scene);

// The page options of a print on `printer`: the settings' marks, the
// label's shape for outlines, the printer's calibration and, unless turned
// off, the printer's dots for the barcodes.
PageOptions pageOptions(QGraphicsScene *scene, const QPrinter &printer);

// The page options of a file (a PDF): the settings' marks and the label's
// shape; no printer, so no calibration and no dots.
PageOptions fileOptions(QGraphicsScene *scene);

// The resolution the printer prints at, in dots per inch; 0 when it is not
// a real printer (output to a file).
qreal printerDotsPerInch(const QPrinter &printer);

// The barcodes of the scene's label as they snap to a device of
// `dotsPerInch`, without printing anything.
std::vector<DotGrid::Snap> dotSnaps(QGraphicsScene *scene, qreal dotsPerInch);
// A warning naming the barcodes whose module is under two dots or whose
// size snapping changes by more than 10 %; empty when there are none.
QString dotWarning(const std::vector<DotGrid::Snap> &snaps);

// Starts a printer for a label of `labelSize` points: landscape for a label
// wider than tall, portrait otherwise, so that the default page fits it as
// well as it can. The page size stays the printer's until the user picks
// another in the dialog.
void prepareForLabel(QPrinter &printer, const QSizeF &labelSize);

// The printer's whole page in points, in its orientation.
QSizeF pageSize(const QPrinter &printer);

// Whether a label of `labelSize` lies wholly on the printer's page.
bool labelFitsPage(const QPrinter &printer, const QSizeF &labelSize);

// Whether the printer can take a job now: a printer queue that the print
// system no longer knows or that is stopped cannot. A file printer always
// can. Otherwise a message for the user in `problem`.
bool printerReady(const QPrinter &printer, QString *problem);

// Paints the job onto the printer's pages, each label at its true size on
// the whole page (no printer margins are added). Returns false when the
// painter cannot start or a page cannot be started.
bool printJob(const LabelJob &job, QPrinter &printer);

// The label of the scene with the settings' options: on its own page, or
// on its stock's page; on a sheet the printer's copies fill the sheet's
// places from `firstPosition` (0-based) on.
bool printLabel(QGraphicsScene *scene, QPrinter &printer, int firstPosition = 0);

// The calibration page of `stock` on `printer`, corrected by `calibration`
// so that the user sees what the correction does.
bool printCalibrationPage(QPrinter &printer, const LabelStock &stock,
                          const PrinterCalibration &calibration);

// The outline page of `stock` (see PageMarks::paintOutlinePage) on
// `printer`, on the stock's page and with the printer's own calibration, so
// that the outlines fall where labels print.
bool printOutlinePage(QPrinter &printer, const LabelStock &stock);

// Writes the label of the scene as a PDF: on its stock's pages when it has
// stock, else with the label as its page.
bool exportPdf(QGraphicsScene *scene, const QString &path, QString *errorString,
               LabelRenderer::Options options = LabelRenderer::Options(),
               const PageOptions &page = PageOptions());

} // namespace LabelPrinter
