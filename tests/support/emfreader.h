#pragma once

#include <QByteArray>
#include <QImage>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QVector>

// A reader of the Enhanced Metafile subset our film writer produces, strict
// about the file's structure: the header (signature, sizes, record count),
// every record's size, handle numbers within the table, and the final
// end-of-file record. It draws rectangles, polygons, ellipses and text with
// brushes and pens onto an image, so that EMF films can be decoded.
namespace EmfReader
{

// A filled rectangle ('R'), ellipse ('E') or polygon ('P', its bounding box),
// in points from the picture's top left, with the brush (or pen) colour.
struct Shape {
    char kind;
    QRectF box;
    QColor colour;
};

struct Rendered {
    bool ok = false;
    QString error; // what is wrong with the file when not ok
    QImage image;  // white where nothing is drawn
    double widthPoints = 0;
    double heightPoints = 0;
    QVector<Shape> shapes;
    QStringList fonts; // face of the font of each text, "OCRB bold" when bold
    QStringList texts;
};

Rendered render(const QByteArray &emf, double pixelsPerPoint);

} // namespace EmfReader
