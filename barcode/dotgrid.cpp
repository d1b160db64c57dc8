#include "barcode/dotgrid.h"

#include <QPainter>
#include <QtMath>

#include <cmath>

namespace DotGrid
{
namespace
{

// A turn by a right angle, a mirror image or neither, with the same scale
// along both axes: the only maps under which a module can cover whole dots
// along both of its sides.
bool keepsModulesSquare(const QTransform &map)
{
    const qreal a = map.m11(), b = map.m12(), c = map.m21(), d = map.m22();
    const qreal size = std::max({std::abs(a), std::abs(b), std::abs(c), std::abs(d)});
    if (!(size > 0) || !std::isfinite(size))
        return false;
    const qreal tiny = size * 1e-9;
    const bool straight = std::abs(b) <= tiny && std::abs(c) <= tiny;
    const bool turned = std::abs(a) <= tiny && std::abs(d) <= tiny;
    if (!straight && !turned)
        return false;
    return std::abs(std::hypot(a, b) - std::hypot(c, d)) <= size * 1e-6;
}

} // namespace

bool Snap::resized() const
{
    return std::abs(snappedDots - moduleDots) > 0.1 * moduleDots;
}

int snappedModule(qreal moduleDots)
{
    if (!(moduleDots < 1e6))
        return 1;
    return std::max(1, qRound(moduleDots));
}

std::optional<Alignment> alignSymbol(const QTransform &toDots, const QRectF &target,
                                     const QSizeF &symbolSize, qreal module)
{
    if (symbolSize.isEmpty() || target.isEmpty() || !(module > 0) || !keepsModulesSquare(toDots))
        return std::nullopt;
    const qreal dotsPerUnit = std::hypot(toDots.m11(), toDots.m12());
    const qreal fit =
        std::min(target.width() / symbolSize.width(), target.height() / symbolSize.height());
    Alignment alignment;
    alignment.snap.moduleDots = module * fit * dotsPerUnit;
    alignment.snap.snappedDots = snappedModule(alignment.snap.moduleDots);
    const qreal snappedFit = alignment.snap.snappedDots / (module * dotsPerUnit);
    // Centred in the target as the unsnapped symbol is, its corner then
    // moved onto the nearest dot.
    const QPointF corner =
        target.center() - QPointF(symbolSize.width(), symbolSize.height()) * (snappedFit / 2);
    const QPointF cornerDots = toDots.map(corner);
    alignment.vectorToDots = QTransform(toDots.m11() * snappedFit, toDots.m12() * snappedFit,
                                        toDots.m21() * snappedFit, toDots.m22() * snappedFit,
                                        std::round(cornerDots.x()), std::round(cornerDots.y()));
    return alignment;
}

std::optional<AlignedSymbol> alignedSymbolTransform(const QPainter &painter, const Device *grid,
                                                    const QRectF &target, const QSizeF &symbolSize,
                                                    qreal module, const QString &content)
{
    if (!grid || !(grid->dotsPerDeviceUnit > 0))
        return std::nullopt;
    const QTransform deviceToDots =
        QTransform::fromScale(grid->dotsPerDeviceUnit, grid->dotsPerDeviceUnit);
    const QTransform device = painter.deviceTransform();
    std::optional<Alignment> alignment =
        alignSymbol(device * deviceToDots, target, symbolSize, module);
    if (!alignment || !device.isInvertible())
        return std::nullopt;
    alignment->snap.content = content;
    if (grid->snaps)
        grid->snaps->push_back(alignment->snap);
    // The painter maps its world through the window and viewport to the
    // device; the world transform wanted is the one that, so mapped, gives
    // the snapped map.
    const QTransform vectorToDevice = alignment->vectorToDots * deviceToDots.inverted();
    return AlignedSymbol{vectorToDevice * device.inverted() * painter.worldTransform(),
                         alignment->snap.snappedDots / module};
}

} // namespace DotGrid
