#pragma once

#include "barcode/barcodesettings.h"
#include "file/designformat.h"
#include "file/itemattributes.h"
#include "items/handlelist.h"
#include "items/sizehandlerect.h"

#include <QBrush>
#include <QGraphicsItem>
#include <QGraphicsItemGroup>
#include <QPen>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QVector>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <cmath>
#include <cstdlib>

// What every shape on a label shares: appearance, nominal size, the barcode
// settings (read only by barcode items, but carried by all), the list of
// handles (whose items are made when first needed, see HandleList) and the
// operations through which tools, undo commands, the
// clipboard and the design file act on any shape. It is instantiated over
// QGraphicsItem for single items and over QGraphicsItemGroup for groups; the
// two instantiations are unrelated types, so code holding a QGraphicsItem of
// unknown kind goes through visitShape() below or the helpers of
// items/shapeops.h.
template <typename BaseType> class AbstractShapeType : public BaseType, public BarcodeSettings
{
public:
    explicit AbstractShapeType(QGraphicsItem *parent = nullptr);

    // The barcode magnification `scale` hides QGraphicsItem::scale(); the
    // graphics scale factor stays reachable as QGraphicsItem::scale().
    using BarcodeSettings::scale;

    // --- Operations every kind may override (slot order matters to no one,
    // but is kept as documented for the family).
    virtual QString kindName() const { return QStringLiteral("AbstractType"); }
    virtual void moveControlPoint(int handle, const QPointF &scenePos)
    {
        Q_UNUSED(handle)
        Q_UNUSED(scenePos)
    }
    // Stretches the geometry of the last commitGeometry() by (sx, sy) about
    // anchor (item coordinates) while size handle `handle` is dragged.
    virtual void scaleBy(int handle, double sx, double sy, const QPointF &anchor)
    {
        Q_UNUSED(handle)
        Q_UNUSED(sx)
        Q_UNUSED(sy)
        Q_UNUSED(anchor)
    }
    virtual QRectF localRect() const { return m_localRect; }
    // Makes the current geometry the base of the next scaleBy(); top-level
    // rectangle-like items and groups are also re-centred on their origin.
    virtual void commitGeometry() {}
    virtual void translateBy(const QPointF &delta) { Q_UNUSED(delta) }
    // A new, independent copy outside any scene, 0.1 above this item in z.
    virtual QGraphicsItem *cloneItem() const { return nullptr; }
    virtual int handleCount() const { return handles.size(); }
    virtual bool readXml(QXmlStreamReader *xml) = 0;
    virtual bool writeXml(QXmlStreamWriter *xml) = 0;
    virtual QPointF handlePosition(int number) const;
    virtual QPointF oppositeHandlePos(int handle) const;
    virtual void placeHandles() {}

    // Number of the handle under a scene point, 0 if none; where handles
    // overlap the one created later wins.
    int handleAt(const QPointF &scenePos) const;

    // --- Accessors behind the Qt properties of GraphicsItem and the group.
    QColor penColor() const { return pen.color(); }
    // The old pen's width and style are dropped on purpose: the property
    // panel offers a colour only.
    void setPenColor(const QColor &color);
    QColor brushColor() const { return brush.color(); }
    void setBrushColor(const QColor &color);
    double getWidth() const { return width; }
    void setWidth(double w);
    double getHeight() const { return height; }
    void setHeight(double h);
    QPointF position() const { return this->pos(); }
    void setPosition(const QPointF &p) { this->setPos(p); }

    // --- Helpers shared by the kinds.
    // Middle handles scale in one direction only (2, 6: no horizontal
    // change; 4, 8: no vertical change). Returns false when a factor is not
    // finite: a drag that starts on the anchor's line divides by zero, and
    // such a factor must never reach the geometry.
    static bool adjustScaleFactors(int handle, double &sx, double &sy);
    // Copies what every kind's clone takes over: size, geometry rectangle,
    // placement, transform, pen, brush, all barcode settings (content, font,
    // colours and options), z + 0.1 and shapeKind.
    void copyCommonTo(AbstractShapeType *copy) const;
    // "rotate", "x", "y", "z", "width", "height" of a design-file element.
    void writeCommonXml(QXmlStreamWriter *xml) const;
    // Reads the common attributes of the current element: size, z, rotation
    // and position.
    void readCommonXml(const QXmlStreamReader *xml);
    // The optional attributes the element family carries: outline, fill and,
    // for barcodes and texts, their options and font (file/itemattributes.h).
    void writeOptionalXml(QXmlStreamWriter *xml, ItemAttributes::Family family);
    void readOptionalXml(const QXmlStreamAttributes &attrs, ItemAttributes::Family family);
    // A real attribute for geometry: "nan", "inf" and overflowing numbers
    // read as 0 like any other unreadable value, so a damaged file cannot
    // put non-finite numbers into an item's geometry.
    static double readFiniteReal(const QXmlStreamAttributes &attrs, const QString &name);
    // Shows the handles while selected, hides them otherwise. An item inside
    // a group refuses the selection (the group is selected instead); then
    // this returns false.
    bool applySelection(bool selected);
    // Puts the handles numbered 1 to 8 on the edges of r.
    void placeSizeHandles(const QRectF &r);
    // Adds size handles 1 to 8 to handles.
    void createSizeHandles();
    // Adds a control handle (a circle unless told otherwise); returns its item
    // when the handle items exist already, otherwise null.
    SizeHandleRect *addControlHandle(int number, bool controlStyle = true);
    // Position of size handle `number` (1-8) on the edges of r.
    static QPointF sizeHandlePlace(int number, const QRectF &r);

    QBrush brush;               // fill; text colour of text items
    QPen pen = QPen(Qt::NoPen); // outline
    HandleList handles{this, &AbstractShapeType::placeMadeHandles}; // child items, made on demand
    double width = 0;                                               // nominal size
    double height = 0;
    int shapeKind = -1; // 9-13 for content items, -1 for every other kind

protected:
    // Geometry rectangle in item coordinates (rectangle-like and path kinds).
    QRectF m_localRect;

private:
    static void placeMadeHandles(QGraphicsItem *owner)
    {
        static_cast<AbstractShapeType *>(owner)->placeHandles();
    }
};

using AbstractShape = AbstractShapeType<QGraphicsItem>;
using AbstractGroupShape = AbstractShapeType<QGraphicsItemGroup>;

// Calls f with item as the shape it is (AbstractShape * or
// AbstractGroupShape *) and returns true, or returns false without calling f
// for anything that is no shape (handles, the scene's own rectangle item).
template <typename F> bool visitShape(QGraphicsItem *item, F &&f)
{
    if (!item || item->type() == QGraphicsRectItem::Type)
        return false;
    if (auto *shape = dynamic_cast<AbstractShape *>(item)) {
        f(shape);
        return true;
    }
    if (auto *group = dynamic_cast<AbstractGroupShape *>(item)) {
        f(group);
        return true;
    }
    return false;
}

template <typename F> bool visitShape(const QGraphicsItem *item, F &&f)
{
    if (!item || item->type() == QGraphicsRectItem::Type)
        return false;
    if (auto *shape = dynamic_cast<const AbstractShape *>(item)) {
        f(shape);
        return true;
    }
    if (auto *group = dynamic_cast<const AbstractGroupShape *>(item)) {
        f(group);
        return true;
    }
    return false;
}

// ---------------------------------------------------------------------------

template <typename BaseType>
AbstractShapeType<BaseType>::AbstractShapeType(QGraphicsItem *parent) : BaseType(parent)
{
    // Every new shape gets its own fill colour, each component a multiple of 8.
    const int blue = std::rand() % 32 * 8;
    const int green = std::rand() % 32 * 8;
    const int red = std::rand() % 32 * 8;
    brush = QBrush(QColor(red, green, blue, 255));
    Tbrush = brush;
    Kbrush = QBrush(QColor(255, 255, 255, 255));
}

template <typename BaseType> QPointF AbstractShapeType<BaseType>::handlePosition(int number) const
{
    for (int i = handles.size() - 1; i >= 0; --i) {
        if (handles.at(i)->number == number)
            return handles.at(i)->pos();
    }
    return QPointF(0, 0);
}

template <typename BaseType>
QPointF AbstractShapeType<BaseType>::oppositeHandlePos(int handle) const
{
    if (handle < 1 || handle > 8)
        return QPointF(0, 0);
    const int opposite = (handle + 3) % 8 + 1; // 1<->5, 2<->6, 3<->7, 4<->8
    if (opposite > handles.size())
        return QPointF(0, 0);
    return handles.at(opposite - 1)->pos();
}

template <typename BaseType>
int AbstractShapeType<BaseType>::handleAt(const QPointF &scenePos) const
{
    for (int i = handles.size() - 1; i >= 0; --i) {
        const SizeHandleRect *h = handles.at(i);
        if (h->rect().contains(h->mapFromScene(scenePos)))
            return h->number;
    }
    return 0;
}

template <typename BaseType> void AbstractShapeType<BaseType>::setPenColor(const QColor &color)
{
    pen = QPen(QBrush(color), 1, Qt::SolidLine);
    this->update();
}

template <typename BaseType> void AbstractShapeType<BaseType>::setBrushColor(const QColor &color)
{
    brush.setColor(color);
    this->update();
}

template <typename BaseType> void AbstractShapeType<BaseType>::setWidth(double w)
{
    width = w;
    commitGeometry();
}

template <typename BaseType> void AbstractShapeType<BaseType>::setHeight(double h)
{
    height = h;
    commitGeometry();
}

template <typename BaseType>
bool AbstractShapeType<BaseType>::adjustScaleFactors(int handle, double &sx, double &sy)
{
    if (handle == 2 || handle == 6)
        sx = 1;
    else if (handle == 4 || handle == 8)
        sy = 1;
    return std::isfinite(sx) && std::isfinite(sy);
}

template <typename BaseType>
void AbstractShapeType<BaseType>::copyCommonTo(AbstractShapeType *copy) const
{
    copy->width = width;
    copy->height = height;
    // The exact rectangle, not the whole-number one the copy was built
    // from: re-centring an odd-sized copy would otherwise move it by half a
    // unit at every copy.
    copy->m_localRect = m_localRect;
    copy->setPos(this->pos());
    copy->pen = pen;
    copy->brush = brush;
    copy->setTransform(this->transform());
    copy->setTransformOriginPoint(this->transformOriginPoint());
    copy->setRotation(this->rotation());
    static_cast<BarcodeSettings &>(*copy) = static_cast<const BarcodeSettings &>(*this);
    copy->setZValue(this->zValue() + 0.1);
    copy->shapeKind = shapeKind;
}

template <typename BaseType>
void AbstractShapeType<BaseType>::writeCommonXml(QXmlStreamWriter *xml) const
{
    xml->writeAttribute(QStringLiteral("rotate"), DesignFormat::real(this->rotation()));
    xml->writeAttribute(QStringLiteral("x"), DesignFormat::real(this->pos().x()));
    xml->writeAttribute(QStringLiteral("y"), DesignFormat::real(this->pos().y()));
    xml->writeAttribute(QStringLiteral("z"), DesignFormat::real(this->zValue()));
    xml->writeAttribute(QStringLiteral("width"), DesignFormat::real(width));
    xml->writeAttribute(QStringLiteral("height"), DesignFormat::real(height));
}

template <typename BaseType>
void AbstractShapeType<BaseType>::readCommonXml(const QXmlStreamReader *xml)
{
    const QXmlStreamAttributes attrs = xml->attributes();
    const double x = readFiniteReal(attrs, QStringLiteral("x"));
    const double y = readFiniteReal(attrs, QStringLiteral("y"));
    width = readFiniteReal(attrs, QStringLiteral("width"));
    height = readFiniteReal(attrs, QStringLiteral("height"));
    this->setZValue(readFiniteReal(attrs, QStringLiteral("z")));
    this->setRotation(readFiniteReal(attrs, QStringLiteral("rotate")));
    this->setPos(x, y);
}

template <typename BaseType>
void AbstractShapeType<BaseType>::writeOptionalXml(QXmlStreamWriter *xml,
                                                   ItemAttributes::Family family)
{
    ItemAttributes::write(*xml, family, ItemAttributes::ItemState{pen, brush, *this});
}

template <typename BaseType>
void AbstractShapeType<BaseType>::readOptionalXml(const QXmlStreamAttributes &attrs,
                                                  ItemAttributes::Family family)
{
    ItemAttributes::ItemState state{pen, brush, *this};
    ItemAttributes::read(attrs, family, state);
}

template <typename BaseType>
double AbstractShapeType<BaseType>::readFiniteReal(const QXmlStreamAttributes &attrs,
                                                   const QString &name)
{
    const double value = DesignFormat::readReal(attrs, name);
    return std::isfinite(value) ? value : 0.0;
}

template <typename BaseType> bool AbstractShapeType<BaseType>::applySelection(bool selected)
{
    if (dynamic_cast<QGraphicsItemGroup *>(this->parentItem())) {
        this->setSelected(false);
        return false;
    }
    // Selecting makes the handle items; deselecting needs only those made.
    const HandleList::Items &items = selected ? handles.items() : handles.existing();
    for (SizeHandleRect *h : items)
        h->setState(selected ? HandleActive : HandleOff);
    return true;
}

template <typename BaseType>
QPointF AbstractShapeType<BaseType>::sizeHandlePlace(int number, const QRectF &r)
{
    switch (number) {
    case 1:
        return QPointF(r.x(), r.y());
    case 2:
        return QPointF(r.x() + r.width() / 2, r.y());
    case 3:
        return QPointF(r.x() + r.width(), r.y());
    case 4:
        return QPointF(r.x() + r.width(), r.y() + r.height() / 2);
    case 5:
        return QPointF(r.x() + r.width(), r.y() + r.height());
    case 6:
        return QPointF(r.x() + r.width() / 2, r.y() + r.height());
    case 7:
        return QPointF(r.x(), r.y() + r.height());
    case 8:
        return QPointF(r.x(), r.y() + r.height() / 2);
    default:
        return QPointF(0, 0);
    }
}

template <typename BaseType> void AbstractShapeType<BaseType>::placeSizeHandles(const QRectF &r)
{
    for (SizeHandleRect *h : handles.existing()) {
        if (h->number >= 1 && h->number <= 8)
            h->setPos(sizeHandlePlace(h->number, r));
    }
}

template <typename BaseType> void AbstractShapeType<BaseType>::createSizeHandles()
{
    for (int number = 1; number <= 8; ++number)
        handles.append(number, false);
}

template <typename BaseType>
SizeHandleRect *AbstractShapeType<BaseType>::addControlHandle(int number, bool controlStyle)
{
    return handles.append(number, controlStyle);
}
