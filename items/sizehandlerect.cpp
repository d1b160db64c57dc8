#include "items/sizehandlerect.h"

#include "items/rendercontext.h"

#include <QPainter>

SizeHandleRect::SizeHandleRect(QGraphicsItem *parent, int number, bool controlStyle)
    : QGraphicsRectItem(-3, -3, 6, 6, parent), number(number), controlStyle(controlStyle)
{
    setAcceptHoverEvents(true);
    setFlag(QGraphicsItem::ItemIgnoresTransformations);
    hide();
}

void SizeHandleRect::setState(HandleState s)
{
    if (s == state)
        return;
    if (s == HandleOff)
        hide();
    else
        show();
    borderColor = QColor(QStringLiteral("white"));
    state = s;
}

void SizeHandleRect::hoverEnterEvent(QGraphicsSceneHoverEvent *event)
{
    borderColor = Qt::blue;
    update();
    QGraphicsRectItem::hoverEnterEvent(event);
}

void SizeHandleRect::hoverLeaveEvent(QGraphicsSceneHoverEvent *event)
{
    borderColor = Qt::white;
    update();
    QGraphicsRectItem::hoverLeaveEvent(event);
}

void SizeHandleRect::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    if (!renderContextFor(this, painter).editingAids)
        return;
    painter->save();
    painter->setPen(QPen(Qt::black, 1, Qt::SolidLine));
    painter->setBrush(QBrush(borderColor));
    painter->setRenderHint(QPainter::Antialiasing, false);
    if (controlStyle) {
        // Control points are red-ringed green dots, whatever the hover state.
        painter->setPen(QPen(QBrush(Qt::red), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter->setBrush(QBrush(Qt::green));
        painter->drawEllipse(rect().center(), 3, 3);
    } else {
        painter->drawRect(rect());
    }
    painter->restore();
}
