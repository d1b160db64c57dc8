/*
 * Checks that an item's full map to dots is a right-angle turn with equal scale in both
 * directions, and reads off the turn and the scale. Also decides whether a colour prints on a
 * black-only printer.
 */
#include "output/zplplacement.h"

#include <QColor>
#include <QGraphicsItem>

#include <cmath>

namespace Zpl
{

std::optional<Placement> placementOf(const QGraphicsItem &item, const QTransform &sceneToDots)
{
    const QTransform t = item.sceneTransform() * sceneToDots;
    if (t.isAffine() == false)
        return std::nullopt;
    // The scale is the length of the first column; a zero or NaN scale fails the test and gives no
    // placement.
    const double scale = std::hypot(t.m11(), t.m12());
    if (!(scale > 0))
        return std::nullopt;
    // A turn without shear or mirror: the second column is the first turned
    // by 90°, equally long.
    const double tolerance = 1e-6 * scale;
    // Shear, a mirror or unequal scales break this and give no placement.
    if (std::abs(t.m21() + t.m12()) > tolerance || std::abs(t.m22() - t.m11()) > tolerance)
        return std::nullopt;
    Placement placement;
    placement.toDots = t;
    placement.dotsPerUnit = scale;
    if (std::abs(t.m12()) <= tolerance)
        placement.turn = t.m11() > 0 ? Turn::None : Turn::Inverted;
    else if (std::abs(t.m11()) <= tolerance)
        placement.turn = t.m12() > 0 ? Turn::Right : Turn::Bottom;
    else
        return std::nullopt;
    return placement;
}

bool printsAsInk(const QColor &colour)
{
    // Both tests must pass: mid-grey (128, 128, 128) does not print, and black with alpha below
    // 128 does not print either.
    return colour.alpha() >= 128 && qGray(colour.rgb()) < 128;
}

} // namespace Zpl
