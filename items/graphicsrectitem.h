#pragma once

#include "items/rectlikeitem.h"

// A plain or rounded rectangle. Rounded corners are dragged with control
// handles 9 (vertical radius) and 10 (horizontal radius).
class GraphicsRectItem : public RectLikeItem
{
public:
    GraphicsRectItem(const QRect &rect, bool rounded, QGraphicsItem *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
               QWidget *widget = nullptr) override;
    QGraphicsItem *cloneItem() const override;
    // Reads a "rect" or "roundrect" element.
    bool readXml(QXmlStreamReader *xml) override;
    bool writeXml(QXmlStreamWriter *xml) override;
};
