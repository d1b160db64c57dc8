#pragma once

#include "output/zplwriter.h"

#include <QRectF>
#include <QTransform>

#include <optional>

class QColor;
class QGraphicsItem;

namespace Zpl
{

// Where an item lands on the printer's dots: its map from item
// coordinates to dots and the turn of its fields. Only items turned by a
// right angle and scaled alike in both directions (not mirrored) can be
// printed with the printer's own commands.
struct Placement {
    QTransform toDots;
    Turn turn = Turn::None;
    double dotsPerUnit = 1; // dots per item unit

    // The axis-aligned rectangle in dots that `local` (item units) covers.
    QRectF map(const QRectF &local) const { return toDots.mapRect(local); }
    bool sideways() const { return turn == Turn::Right || turn == Turn::Bottom; }
};

// The placement of `item` on a label whose scene units are mapped to
// dots by `sceneToDots`; none when the item is turned by another angle,
// sheared or mirrored.
std::optional<Placement> placementOf(const QGraphicsItem &item, const QTransform &sceneToDots);

// How a colour prints on a thermal printer, which only prints black: dark
// opaque colours print, light ones leave the paper as it is.
bool printsAsInk(const QColor &colour);

} // namespace Zpl
