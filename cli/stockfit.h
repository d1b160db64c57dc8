#pragma once

#include "stock/labelstock.h"

#include <QString>

class QGraphicsScene;

// A design put on another stock with --stock: the label takes the stock's
// label size. A stock smaller than the design would silently cut the design
// off, so that needs the user's word: --fit scales the design down to the
// stock's label, keeping its proportions and centring it; --crop prints it
// as it is, cut at the label's edges.
namespace StockFit
{

enum class Mode { Refuse, Fit, Crop };

// The design's label in mm, as loaded into `scene`.
QSizeF designSizeMm(QGraphicsScene *scene);

// Whether a design of `designMm` is larger than `stock`'s label, beyond
// 0.05 mm.
bool tooLarge(const QSizeF &designMm, const LabelStock &stock);

// Sets `stock` on the scene. A design larger than its label is refused in
// Mode::Refuse (false, with the reason in `problem`), scaled down in
// Mode::Fit and cut in Mode::Crop.
bool apply(QGraphicsScene *scene, const LabelStock &stock, Mode mode, QString *problem);

} // namespace StockFit
