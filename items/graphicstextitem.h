#pragma once

#include "items/rectlikeitem.h"

// One line of text centred in a rectangle, in the item's font and in the
// colour of its fill brush. The text is the shape's `value`. Resizing moves
// the centring rectangle; the glyphs keep their size.
class GraphicsTextItem : public RectLikeItem
{
    Q_OBJECT
    Q_PROPERTY(QFont font READ getFont WRITE setFont)
    Q_PROPERTY(QString value READ getValue WRITE setValue)

public:
    GraphicsTextItem(const QRect &rect, bool rounded, QGraphicsItem *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
               QWidget *widget = nullptr) override;
    QGraphicsItem *cloneItem() const override;
    bool readXml(QXmlStreamReader *xml) override;
    bool writeXml(QXmlStreamWriter *xml) override;

    // Property accessors; the writes show at the next repaint.
    QFont getFont() const { return font; }
    void setFont(const QFont &f) { font = f; }
    QString getValue() const { return value; }
    void setValue(const QString &v) { value = v; }
    // The text as painted: `value` merged with the record of the scene.
    QString effectiveValue() const;
};
