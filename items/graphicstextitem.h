#pragma once

#include "items/rectlikeitem.h"

// One line of text centred in a rectangle, in the item's font and in the
// colour of its fill brush. The text is the shape's `value`. Resizing moves
// the centring rectangle; the glyphs keep their size, unless the item
// shrinks its text to fit: then a text too large for the rectangle is
// painted smaller, just as large as fits (never larger than its font).
class GraphicsTextItem : public RectLikeItem
{
    Q_OBJECT
    Q_PROPERTY(QFont font READ getFont WRITE setFont)
    Q_PROPERTY(QString value READ getValue WRITE setValue)
    Q_PROPERTY(bool shrinkToFit READ shrinksToFit WRITE setShrinkToFit)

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
    bool shrinksToFit() const { return m_shrinkToFit; }
    void setShrinkToFit(bool on) { m_shrinkToFit = on; }
    // The text as painted: `value` merged with the record of the scene.
    QString effectiveValue() const;

    // `font`, made smaller until `text` centred in `box` fits inside it as
    // `painter` lays it out; `font` itself when it fits already.
    static QFont fittedFont(QPainter *painter, QFont font, const QRectF &box, const QString &text);

private:
    bool m_shrinkToFit = false;
};
