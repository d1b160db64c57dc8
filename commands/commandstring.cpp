#include "commands/commandstring.h"

#include "items/graphicsbezier.h"
#include "items/graphicsellipseitem.h"
#include "items/graphicslineitem.h"
#include "items/graphicspolygonitem.h"
#include "items/graphicsrectitem.h"
#include "items/shapekind.h"
#include "items/shapeops.h"

#include <QCoreApplication>
#include <QGraphicsItemGroup>

#include <cmath>

namespace CommandText
{
namespace
{

QString tr(const char *text)
{
    return QCoreApplication::translate("CommandText", text);
}

QString number(double value)
{
    // Two decimals at most; a rounded 0 carries no sign.
    double rounded = std::round(value * 100) / 100;
    if (rounded == 0)
        rounded = 0;
    QString text = QString::number(rounded, 'f', 2);
    while (text.contains(QLatin1Char('.')) &&
           (text.endsWith(QLatin1Char('0')) || text.endsWith(QLatin1Char('.'))))
        text.chop(1);
    if (text.startsWith(QLatin1Char('-')))
        text.replace(0, 1, QChar(0x2212));
    return text;
}

} // namespace

namespace
{

// Shapes drawn by the plain tools carry no content kind; their class says
// what they are.
int drawnKind(const QGraphicsItem *item)
{
    if (const auto *curve = dynamic_cast<const GraphicsBezier *>(item))
        return toInt(curve->curved ? ShapeKind::bezier : ShapeKind::polyline);
    if (dynamic_cast<const GraphicsLineItem *>(item))
        return toInt(ShapeKind::line);
    if (dynamic_cast<const GraphicsPolygonItem *>(item))
        return toInt(ShapeKind::polygon);
    if (dynamic_cast<const GraphicsEllipseItem *>(item))
        return toInt(ShapeKind::ellipse);
    if (const auto *rect = dynamic_cast<const GraphicsRectItem *>(item))
        return toInt(rect->rounded ? ShapeKind::roundrect : ShapeKind::rectangle);
    return -1;
}

} // namespace

QString kindName(const QGraphicsItem *item)
{
    if (dynamic_cast<const QGraphicsItemGroup *>(item))
        return tr("Group");
    int kind = ShapeOps::shapeKind(item);
    if (kind < 0)
        kind = drawnKind(item);
    switch (static_cast<ShapeKind>(kind)) {
    case ShapeKind::line:
        return tr("Line");
    case ShapeKind::rectangle:
        return tr("Rectangle");
    case ShapeKind::roundrect:
        return tr("Rounded rectangle");
    case ShapeKind::ellipse:
        return tr("Ellipse");
    case ShapeKind::bezier:
        return tr("Curve");
    case ShapeKind::polygon:
        return tr("Polygon");
    case ShapeKind::polyline:
        return tr("Polyline");
    case ShapeKind::text:
        return tr("Text");
    case ShapeKind::img:
        return tr("Picture");
    case ShapeKind::oned:
        return tr("1D barcode");
    case ShapeKind::twod:
        return tr("2D barcode");
    case ShapeKind::jp:
        return tr("Retail film");
    default:
        return tr("Object");
    }
}

QString itemsName(const QList<QGraphicsItem *> &items)
{
    if (items.size() == 1)
        return kindName(items.first());
    return QCoreApplication::translate("CommandText", "%n object(s)", nullptr, int(items.size()));
}

QString offset(const QPointF &delta)
{
    return QStringLiteral("(%1, %2)").arg(number(delta.x()), number(delta.y()));
}

} // namespace CommandText
