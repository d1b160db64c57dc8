#include "items/graphicsbezier.h"

#include "items/rendercontext.h"
#include "items/selectionframe.h"

#include <QPainter>
#include <QStyleOptionGraphicsItem>

GraphicsBezier::GraphicsBezier(bool curved, QGraphicsItem *parent)
    : GraphicsPolygonItem(parent), curved(curved)
{
    brush = QBrush(Qt::NoBrush);
}

QPainterPath GraphicsBezier::pathThrough(const QPolygonF &points, bool curved)
{
    QPainterPath path;
    const int n = points.size();
    if (n == 0)
        return path;
    path.moveTo(points.at(0));
    int k = 3;
    for (; curved && k < n; k += 3)
        path.cubicTo(points.at(k - 2), points.at(k - 1), points.at(k));
    for (int i = k - 2; i < n; ++i)
        path.lineTo(points.at(i));
    return path;
}

QPainterPath GraphicsBezier::outline() const
{
    return pathThrough(points, curved);
}

void GraphicsBezier::paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
                           QWidget *widget)
{
    Q_UNUSED(widget)
    painter->setPen(pen);
    painter->setBrush(brush);
    painter->drawPath(outline());
    if (option && (option->state & QStyle::State_Selected) &&
        renderContextFor(this, painter).editingAids) {
        painter->setPen(
            QPen(QBrush(Qt::lightGray), 0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter->setBrush(Qt::NoBrush);
        painter->drawPolyline(points);
        paintSelectionFrame(this, painter, option);
    }
}

QString GraphicsBezier::kindName() const
{
    return tr("bezier");
}

QString GraphicsBezier::elementName() const
{
    return curved ? QStringLiteral("bezier") : QStringLiteral("polyline");
}

QGraphicsItem *GraphicsBezier::cloneItem() const
{
    auto *copy = new GraphicsBezier(curved);
    copyVerticesTo(copy);
    copyCommonTo(copy); // the source's brush replaces the constructor's NoBrush
    copy->commitGeometry();
    return copy;
}

bool GraphicsBezier::readXml(QXmlStreamReader *xml)
{
    curved = xml->name() == QLatin1String("bezier");
    readVertices(xml);
    if (xml->hasError())
        return false;
    commitGeometry();
    return true;
}
