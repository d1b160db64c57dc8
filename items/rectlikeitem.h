#pragma once

#include "items/graphicsitem.h"

#include <QPainterPath>

// Geometry shared by every item kept as a rectangle centred on the item's
// origin: rectangles, rounded rectangles and ellipses, and the text, image
// and barcode items, which only replace the painting and add their content.
// It resizes with the eight size handles, has optional corner-radius control
// handles 9 (vertical) and 10 (horizontal) and draws a blue cross at the
// anchor of the last stretch.
class RectLikeItem : public GraphicsItem
{
public:
    // Takes rect as it is (not yet centred; the first commitGeometry centres
    // it). With rounded, control handles 9 and 10 are created.
    RectLikeItem(const QRect &rect, bool rounded, QGraphicsItem *parent = nullptr);

    QRectF boundingRect() const override { return m_localRect; }
    QPainterPath shape() const override;

    QString kindName() const override;
    // Handle 9 sets ry, handle 10 sets rx; handle 11 only records the point.
    void moveControlPoint(int handle, const QPointF &scenePos) override;
    void scaleBy(int handle, double sx, double sy, const QPointF &anchor) override;
    void commitGeometry() override;
    void translateBy(const QPointF &delta) override { moveBy(delta.x(), delta.y()); }
    void placeHandles() override;

    // Corner radii in item units, for Qt::AbsoluteSize.
    double xRadius() const { return rx > 0 ? rx * width + 0.5 : 0.0; }
    double yRadius() const { return ry > 0 ? ry * height + 0.5 : 0.0; }

    // Turns the rounded corners on or off, creating handles 9 and 10 when
    // they are missing.
    void setRounded(bool on);

    bool rounded;
    double ry = 1.0 / 3; // vertical radius as a fraction of the height
    double rx = 0.1;     // horizontal radius as a fraction of the width
    QRectF initialRect;  // localRect at the last commitGeometry
    QPointF stretchOrigin;
    QPointF controlPoint11; // last point of handle 11 (image items); unused

protected:
    // The blue cross at stretchOrigin: at the centre after a commit, on the
    // anchor while a size handle is dragged.
    void paintStretchOrigin(QPainter *painter) const;
    // The common clone copies plus rx and ry; the caller copies its own
    // members and then commits the copy.
    void copyRectLikeTo(RectLikeItem *copy) const;

    // Design-file helpers for the kinds. A rectangle-like item whose rounded
    // flag is off is written as a plain "rect" element.
    // Starts roundedName (or "rect") and writes "rx", "ry" when rounded;
    // returns rounded, that is whether the kind's own attributes follow.
    bool writeRectLikeStart(QXmlStreamWriter *xml, const QString &roundedName) const;
    // The optional attributes of ownFamily (of a plain "rect" when the item
    // is not rounded), the common attributes and the end of the element.
    void writeRectLikeEnd(QXmlStreamWriter *xml,
                          ItemAttributes::Family ownFamily = ItemAttributes::Shape);
    // The same without ending the element, for a kind with attributes after them.
    void writeRectLikeAttributes(QXmlStreamWriter *xml, ItemAttributes::Family ownFamily);
    // rounded = (element name is roundedName); reads "rx", "ry" when rounded;
    // returns rounded, that is whether the kind's own attributes are read.
    bool readRectLikeStart(QXmlStreamReader *xml, const QString &roundedName);
    // The optional attributes as written, the common attributes,
    // commitGeometry, then skips to the element's end.
    void readRectLikeEnd(QXmlStreamReader *xml,
                         ItemAttributes::Family ownFamily = ItemAttributes::Shape);
};
