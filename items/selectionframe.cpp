#include "items/selectionframe.h"

#include "items/rendercontext.h"

#include <QGraphicsItem>
#include <QPainter>
#include <QPainterPathStroker>
#include <QStyleOptionGraphicsItem>
#include <QtMath>

void paintSelectionFrame(const QGraphicsItem *item, QPainter *painter,
                         const QStyleOptionGraphicsItem *option)
{
    if (!renderContextFor(item, painter).editingAids)
        return;
    const QTransform &t = painter->transform();
    const QRectF unit = t.mapRect(QRectF(0, 0, 1, 1));
    if (qMax(qAbs(unit.width()), qAbs(unit.height())) <= 1e-12)
        return;
    const QRectF bounds = item->boundingRect();
    const QRectF mapped = t.mapRect(bounds);
    if (qMin(mapped.width(), mapped.height()) < 1)
        return;

    const qreal pad = 0.5;
    const QColor fg = option->palette.windowText().color();
    const QColor contrast(fg.red() < 128 ? 255 : 0, fg.green() < 128 ? 255 : 0,
                          fg.blue() < 128 ? 255 : 0);
    const QRectF frame = bounds.adjusted(-pad, -pad, pad, pad);

    painter->setPen(QPen(contrast, 0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(frame);
    painter->setPen(QPen(QColor(QStringLiteral("lightskyblue")), 0, Qt::SolidLine, Qt::SquareCap,
                         Qt::BevelJoin));
    painter->drawRect(frame);
}

QPainterPath strokedShape(const QPainterPath &path, const QPen &pen)
{
    if (path == QPainterPath() || pen == QPen(Qt::NoPen))
        return path;
    QPainterPathStroker stroker;
    stroker.setCapStyle(pen.capStyle());
    stroker.setWidth(pen.widthF() <= 0.0 ? 1e-8 : pen.widthF());
    stroker.setJoinStyle(pen.joinStyle());
    stroker.setMiterLimit(pen.miterLimit());
    QPainterPath result = stroker.createStroke(path);
    result.addPath(path);
    return result;
}
