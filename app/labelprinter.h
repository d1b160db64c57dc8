#pragma once

#include <QImage>
#include <QPageSize>
#include <QSizeF>
#include <QString>

class QGraphicsScene;
class QGraphicsView;
class QPainter;
class QPrinter;

// Printing and export of a label: the three printer paths draw the scene's
// label fitted into the page; the image export of a window draws what its
// view shows; the command line draws the label rectangle at one pixel per
// unit.
namespace LabelPrinter
{

// Draws the scene rectangle into the whole device of `painter`, scaled
// uniformly and centred.
void renderScene(QGraphicsScene *scene, QPainter *painter);

// The PDF page in points for a page size taken from the default printer:
// the numbers of the page's own definition (210 x 297 for A4 in millimetres)
// divided by 72 and multiplied by the printer's logical resolution.
QSizeF pdfPaperSize(const QPageSize &pageSize, int dpiX, int dpiY);

// Gives a high-resolution printer the one-page landscape PDF set-up of the
// PDF export: the page of the system's default printer as above or, when
// the system has no printer, an A4 page.
void setUpPdfPrinter(QPrinter &printer);

// Draws the scene onto the printer's page. Returns false when the painter
// cannot start (for example an output file that cannot be opened).
bool printScene(QGraphicsScene *scene, QPrinter &printer);

// Writes the label as a one-page landscape PDF. The file is replaced only
// when the whole PDF has been written.
bool exportPdf(QGraphicsScene *scene, const QString &path, QString *errorString);

// What the view shows at its current zoom and scroll, fitted and centred
// into a white picture of the scene rectangle's whole-number size. Null when
// that size is empty.
QImage viewImage(QGraphicsView *view);

// The label rectangle at one pixel per unit on white. Null when the label is
// empty or too large for a picture.
QImage labelImage(QGraphicsScene *scene);

// Saves the picture in the format its suffix names (bmp, png, jpg, jpeg,
// and the other formats the toolkit writes). Replaces the file only when the
// whole picture has been written.
bool saveImage(const QImage &image, const QString &path, QString *errorString);

} // namespace LabelPrinter
