#pragma once

#include "items/rendercontext.h"

#include <QSize>

class QGraphicsScene;

namespace Zpl
{

class Writer;

// The label's size in dots at `dotsPerInch`.
QSize labelDots(QGraphicsScene *scene, int dotsPerInch);

// Writes the label of `scene`, painted in `context` (its record), as one
// ^XA…^XZ format for a printer of `dotsPerInch`: every item in the order
// it is painted, as the printer's own command where it has one (barcodes,
// boxes, ellipses, lines, text in its font; see zplbarcode.h and
// zplshapes.h), else as a graphic field painted at the printer's
// resolution. Counts of each go to `native` and `pictures` when given.
void writeLabel(QGraphicsScene *scene, const RenderContext &context, int dotsPerInch,
                Writer &writer, int *native = nullptr, int *pictures = nullptr);

} // namespace Zpl
