#pragma once

#include "items/rendercontext.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QTransform>

class QGraphicsItem;

namespace Zpl
{

// An item painted at the printer's resolution for a graphic field, cut to
// its printing pixels; a null picture when nothing of it prints.
struct Raster {
    QImage picture; // one bit a pixel, black prints
    QPoint at;      // its top-left corner in dots
};

// Paints `item` (with the shapes inside it, for a group) in `context`
// through `sceneToDots`, within `labelDots`, as every output paints it.
// Pictures are dithered, everything else is cut at half grey, which keeps
// text and lines sharp.
Raster rasterItem(QGraphicsItem *item, const RenderContext &context, const QTransform &sceneToDots,
                  const QRect &labelDots, bool dither);

} // namespace Zpl
