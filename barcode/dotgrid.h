#pragma once

#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QTransform>

#include <optional>
#include <vector>

class QPainter;

// Barcodes printed on a device of known resolution — a thermal printer at
// 203 or 300 dpi, a picture — print even bars only when every module covers
// a whole number of the device's dots: a module of 2.4 dots prints as 2 or
// 3 dots by chance, bar by bar. An output that knows its device's dots passes
// them with what it paints (the render context's `dots`); every barcode
// painted so snaps its module to the nearest whole number of dots (at least
// one) and puts the symbol's corner on a dot, centred in its item as before.
//
// The symbols snapped are recorded for the output to warn about: a module
// under two dots reads badly, and snapping that changes a symbol's size by
// more than a tenth may crowd its neighbours.
namespace DotGrid
{

// One barcode as it was snapped.
struct Snap {
    QString content;  // what the symbol encodes, to name it to the user
    qreal moduleDots; // the module in device dots before snapping
    int snappedDots;  // ... and after
    // The module printed is under two dots.
    bool tooFine() const { return snappedDots < 2; }
    // Snapping changed the symbol's size by more than 10 %.
    bool resized() const;
};

// The whole number of dots a module of `moduleDots` snaps to.
int snappedModule(qreal moduleDots);

// The dots of an output device: one unit of the device a painter paints on
// (after its whole transform) is `dotsPerDeviceUnit` dots. Snaps are
// appended to `snaps` when given.
struct Device {
    qreal dotsPerDeviceUnit = 0;
    std::vector<Snap> *snaps = nullptr;
};

// For a symbol of `symbolSize` (vector units, `module` of them a module) to
// be fitted into `target` (the painter's current coordinates): the world
// transform that paints it in vector units with its module snapped to whole
// dots, and how many dots a vector unit then covers; nothing when the
// grid is null or the symbol cannot be snapped (an item turned by
// an angle that is not a right angle, an empty symbol). Records the snap in
// the grid's list.
struct AlignedSymbol {
    QTransform worldTransform;
    qreal dotsPerVectorUnit;
};
std::optional<AlignedSymbol> alignedSymbolTransform(const QPainter &painter, const Device *grid,
                                                    const QRectF &target, const QSizeF &symbolSize,
                                                    qreal module, const QString &content);

// The computation behind it, free of painters: `toDots` maps the target's
// coordinates to device dots. Gives the map from vector units to dots and
// the snap, or nothing as above.
struct Alignment {
    QTransform vectorToDots;
    Snap snap;
};
std::optional<Alignment> alignSymbol(const QTransform &toDots, const QRectF &target,
                                     const QSizeF &symbolSize, qreal module);

} // namespace DotGrid
