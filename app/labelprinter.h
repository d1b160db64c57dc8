#pragma once

#include "output/labelrenderer.h"

#include <QSizeF>
#include <QString>

class QGraphicsScene;
class QPrinter;
struct LabelJob;

// Printing of labels on a printer and the window's output settings. The
// label keeps its true size on paper: scale 1, centred on the page the user
// chose in the print dialog, cut off at the page's edges only when the page
// is smaller than the label. Files (PDF, pictures) are written by
// LabelFiles; everything is painted by LabelRenderer.
namespace LabelPrinter
{

// The "print grid and guides" setting for proof prints, kept in the
// application's settings; off unless the user turned it on.
bool proofPrinting();
void setProofPrinting(bool on);

// Renderer options following the settings above.
LabelRenderer::Options outputOptions();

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

// One label of the scene, with the settings' options, on one page.
bool printLabel(QGraphicsScene *scene, QPrinter &printer);

// Writes the label of the scene as a PDF with the label as its page.
bool exportPdf(QGraphicsScene *scene, const QString &path, QString *errorString,
               LabelRenderer::Options options = LabelRenderer::Options());

} // namespace LabelPrinter
