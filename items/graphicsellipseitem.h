#pragma once

#include "items/graphicsrectitem.h"

// A full ellipse or a pie segment of it. Control handles 9 and 10 set the
// start and end angle (degrees, 0 at three o'clock, counter-clockwise); a
// span that is a multiple of 360 draws the whole ellipse.
class GraphicsEllipseItem : public GraphicsRectItem
{
public:
    explicit GraphicsEllipseItem(const QRect &rect, bool rounded = false);

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
               QWidget *widget = nullptr) override;

    QString kindName() const override;
    void moveControlPoint(int handle, const QPointF &scenePos) override;
    void placeHandles() override;
    QGraphicsItem *cloneItem() const override;
    bool readXml(QXmlStreamReader *xml) override;
    bool writeXml(QXmlStreamWriter *xml) override;

    // Brings a dragged angle pair into order: start below end, never more
    // than a full turn apart (an impossible pair falls back to 40 and 400).
    static void normaliseAngles(int &start, int &end);
    // Lower angle and span of the drawn arc; the span is capped at 360.
    int arcStart() const { return qMin(startAngle, endAngle); }
    int arcSpan() const;

    int startAngle = 40;
    int endAngle = 400;
};
