#include "output/zplshapes.h"

#include "items/graphicsellipseitem.h"
#include "items/graphicslineitem.h"
#include "items/graphicstextitem.h"
#include "items/rendercontext.h"
#include "output/labelrenderer.h"
#include "output/zplplacement.h"
#include "output/zplwriter.h"

#include <QFontInfo>

#include <algorithm>
#include <cmath>

namespace Zpl
{
namespace
{

int dots(double length)
{
    return int(std::lround(length));
}

// The outline's width in dots: a cosmetic or zero-width pen draws one dot.
int outlineDots(const QPen &pen, const Placement &placement)
{
    return std::max(1, dots(pen.widthF() * placement.dotsPerUnit));
}

bool drawsOutline(const QPen &pen)
{
    return pen.style() != Qt::NoPen && printsAsInk(pen.color());
}

bool drawsFill(const QBrush &brush)
{
    return brush.style() != Qt::NoBrush && printsAsInk(brush.color());
}

// A rectangle or an ellipse: filled when its fill prints, else its outline.
bool writeRectLike(RectLikeItem *item, bool ellipse, const Placement &placement, Writer &writer)
{
    const QRect place = placement.map(item->boundingRect()).toRect();
    const bool filled = drawsFill(item->brush);
    if (!filled && !drawsOutline(item->pen))
        return true;
    const int thickness =
        filled ? std::min(place.width(), place.height()) : outlineDots(item->pen, placement);
    if (ellipse) {
        writer.ellipse(place.topLeft(), place.size(), thickness);
        return true;
    }
    int rounding = 0;
    if (item->rounded) {
        const double radius = std::min(item->xRadius(), item->yRadius()) * placement.dotsPerUnit;
        const double half = std::min(place.width(), place.height()) / 2.0;
        rounding = half > 0 ? int(std::lround(8 * radius / half)) : 0;
    }
    writer.box(place.topLeft(), place.size(), thickness, rounding);
    return true;
}

bool writeLine(GraphicsLineItem *line, const Placement &placement, Writer &writer)
{
    if (line->points.size() < 2)
        return true;
    if (!drawsOutline(line->pen))
        return true;
    const QPointF a = placement.toDots.map(line->points.at(0));
    const QPointF b = placement.toDots.map(line->points.at(1));
    const int thickness = outlineDots(line->pen, placement);
    const QRectF span = QRectF(a, b).normalized();
    if (dots(span.width()) == 0 || dots(span.height()) == 0) {
        // Along an axis: a box as long as the line and as thick as its pen.
        const bool across = dots(span.height()) == 0;
        const QSize size =
            across ? QSize(dots(span.width()), thickness) : QSize(thickness, dots(span.height()));
        const QPoint corner = (span.center() - QPointF(size.width(), size.height()) / 2).toPoint();
        writer.box(corner, size, thickness);
        return true;
    }
    const bool rising = (b.x() - a.x()) * (b.y() - a.y()) < 0;
    writer.diagonal(span.topLeft().toPoint(), span.size().toSize(), thickness, rising);
    return true;
}

// Plain sans-serif faces the printer's scalable font looks enough like.
bool printerFontStandsIn(const QFont &font)
{
    static const QStringList sansFamilies = {QStringLiteral("sans"),
                                             QStringLiteral("sans serif"),
                                             QStringLiteral("sans-serif"),
                                             QStringLiteral("arial"),
                                             QStringLiteral("helvetica"),
                                             QStringLiteral("dejavu sans"),
                                             QStringLiteral("liberation sans"),
                                             QStringLiteral("noto sans"),
                                             QStringLiteral("swiss"),
                                             QStringLiteral("verdana"),
                                             QStringLiteral("tahoma")};
    return !font.italic() && sansFamilies.contains(font.family().trimmed().toLower());
}

bool writeText(GraphicsTextItem *item, const MergeRecord *record, const Placement &placement,
               Writer &writer)
{
    const QString text = mergedWith(record, item->value);
    const bool plain = std::all_of(text.begin(), text.end(), [](QChar c) {
        return c.unicode() >= 0x20 && c.unicode() < 0x7f;
    });
    // A text shrunk to its box is painted: the printer's font would not shrink.
    if (!plain || !printerFontStandsIn(item->font) || item->shrinksToFit())
        return false;
    if (text.trimmed().isEmpty() || !printsAsInk(item->brush.color()))
        return true;
    // The em in scene units: a point size is resolved at the canvas's
    // logical resolution, as painting does (see LabelRenderer).
    const QFont &font = item->font;
    const double em = font.pixelSize() > 0
                          ? font.pixelSize()
                          : font.pointSizeF() * LabelRenderer::canvasDotsPerInch() / 72.0;
    const int height = std::max(1, dots(em * placement.dotsPerUnit));
    const QRectF place = placement.map(item->boundingRect());
    const QPointF centre = place.center();
    if (placement.sideways())
        writer.text(QPoint(dots(centre.x() - height / 2.0), dots(place.top())), placement.turn,
                    height, dots(place.height()), text);
    else
        writer.text(QPoint(dots(place.left()), dots(centre.y() - height / 2.0)), placement.turn,
                    height, dots(place.width()), text);
    return true;
}

} // namespace

bool writeNativeShape(QGraphicsItem *item, const MergeRecord *record, const Placement &placement,
                      Writer &writer)
{
    if (auto *text = dynamic_cast<GraphicsTextItem *>(item))
        return writeText(text, record, placement, writer);
    if (auto *ellipse = dynamic_cast<GraphicsEllipseItem *>(item))
        return ellipse->arcSpan() % 360 == 0 && writeRectLike(ellipse, true, placement, writer);
    if (auto *rect = dynamic_cast<GraphicsRectItem *>(item))
        return writeRectLike(rect, false, placement, writer);
    if (auto *line = dynamic_cast<GraphicsLineItem *>(item))
        return writeLine(line, placement, writer);
    return false;
}

} // namespace Zpl
