#include "support/shapestate.h"

#include "file/itemattributes.h"
#include "items/barcodeitem.h"
#include "items/graphicsbezier.h"
#include "items/graphicsellipseitem.h"
#include "items/graphicsimgitem.h"
#include "items/graphicsitemgroup.h"
#include "items/graphicspolygonitem.h"
#include "items/graphicstextitem.h"
#include "items/shapeops.h"

#include <QDebug>
#include <QGraphicsScene>
#include <QMetaProperty>
#include <QPainter>

#include <cmath>
#include <type_traits>

namespace ShapeState
{

namespace
{

// A number with two decimals, exactly as the design file writes it.
double twoDecimals(QRandomGenerator &random, double low, double high)
{
    const int steps = int((high - low) * 100);
    return low + random.bounded(steps + 1) / 100.0;
}

QColor randomColour(QRandomGenerator &random)
{
    static const int alphas[] = {0, 1, 128, 255, 255};
    return QColor(random.bounded(256), random.bounded(256), random.bounded(256),
                  alphas[random.bounded(5)]);
}

QFont randomFont(QFont font, QRandomGenerator &random)
{
    static const char *const families[] = {"DejaVu Sans", "DejaVu Serif", "Liberation Mono",
                                           "Noto Sans"};
    font.setFamily(QString::fromLatin1(families[random.bounded(4)]));
    if (random.bounded(2))
        font.setPixelSize(8 + random.bounded(40));
    else
        font.setPointSize(6 + random.bounded(30));
    font.setBold(random.bounded(2));
    font.setItalic(random.bounded(2));
    font.setUnderline(random.bounded(2));
    font.setStrikeOut(random.bounded(2));
    return font;
}

QString randomDigits(QRandomGenerator &random)
{
    QString digits;
    for (int i = 0; i < 12; ++i)
        digits += QChar('0' + random.bounded(10));
    return digits;
}

// Symbologies every kind paints from twelve digits.
int randomSymbology(const QGraphicsItem *item, QRandomGenerator &random)
{
    const auto *barcode = dynamic_cast<const BarcodeItem *>(item);
    if (barcode && barcode->barcodeKind() == BarcodeItemKind::Twod) {
        static const int twod[] = {58, 71, 92, 97};
        return twod[random.bounded(4)];
    }
    if (barcode && barcode->barcodeKind() == BarcodeItemKind::Jp) {
        static const int jp[] = {13, 34};
        return jp[random.bounded(2)];
    }
    static const int oned[] = {8, 20, 3, 9};
    return oned[random.bounded(4)];
}

QVariant randomPropertyValue(const QGraphicsItem *item, const QMetaProperty &property,
                             const QVariant &current, QRandomGenerator &random)
{
    const QByteArray name = property.name();
    switch (int(current.type())) {
    case QVariant::Color:
        return randomColour(random);
    case QVariant::Double:
        return twoDecimals(random, 20, 220);
    case QVariant::PointF:
        return QPointF(twoDecimals(random, 100, 500), twoDecimals(random, 80, 400));
    case QVariant::Font:
        return randomFont(current.value<QFont>(), random);
    case QVariant::String:
        return randomDigits(random);
    case QVariant::Int:
        return name == "barcode_type" ? randomSymbology(item, random) : random.bounded(1, 10);
    default:
        return current;
    }
}

// A different value of the attribute, within its range.
QVariant randomAttributeValue(const ItemAttributes::Attribute &attribute, const QVariant &current,
                              QRandomGenerator &random)
{
    using ItemAttributes::Type;
    switch (attribute.type) {
    case Type::Colour:
        return randomColour(random);
    case Type::Real:
    case Type::OnlyReal:
        return twoDecimals(random, attribute.minimum, std::min(attribute.maximum, 10.0));
    case Type::Integer:
    case Type::OnlyInteger:
        // Random contents are no GS1 data; GS1 mode would paint only errors.
        if (QByteArray(attribute.name) == "input_mode")
            return random.bounded(2);
        return int(attribute.minimum) +
               random.bounded(int(std::min(attribute.maximum, 20.0) - attribute.minimum) + 1);
    case Type::Flag:
        return !current.toBool();
    case Type::String:
        return randomDigits(random);
    case Type::Font: // the Qt property "font" covers these
    case Type::PixelSize:
        return current;
    }
    return current;
}

ItemAttributes::Family familyOf(const QGraphicsItem *item)
{
    const auto *rectLike = dynamic_cast<const RectLikeItem *>(item);
    if (rectLike && rectLike->rounded && dynamic_cast<const GraphicsTextItem *>(item))
        return ItemAttributes::Text;
    if (rectLike && rectLike->rounded && dynamic_cast<const BarcodeItem *>(item))
        return ItemAttributes::Barcode;
    return ItemAttributes::Shape;
}

template <typename Shape> ItemAttributes::ItemState stateOf(Shape *shape)
{
    return ItemAttributes::ItemState{shape->pen, shape->brush, *shape};
}

void randomiseProperties(QObject *object, QGraphicsItem *item, QRandomGenerator &random)
{
    const QMetaObject *meta = object->metaObject();
    for (int i = QObject::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (!property.isWritable())
            continue;
        const QVariant current = property.read(object);
        QVariant next = current;
        for (int attempt = 0; attempt < 20 && next == current; ++attempt)
            next = randomPropertyValue(item, property, current, random);
        property.write(object, next);
    }
}

template <typename Shape> void randomiseAttributes(Shape *shape, QRandomGenerator &random)
{
    ItemAttributes::ItemState state = stateOf(shape);
    for (const ItemAttributes::Attribute &attribute : ItemAttributes::table()) {
        if (!(attribute.families & familyOf(shape)))
            continue;
        const QVariant current = attribute.get(state);
        QVariant next = current;
        for (int attempt = 0; attempt < 20 && next == current; ++attempt)
            next = randomAttributeValue(attribute, current, random);
        attribute.set(state, next);
    }
}

void randomiseKindState(QGraphicsItem *item, QRandomGenerator &random)
{
    if (auto *ellipse = dynamic_cast<GraphicsEllipseItem *>(item)) {
        ellipse->startAngle = random.bounded(-180, 180);
        ellipse->endAngle = ellipse->startAngle + random.bounded(10, 350);
    } else if (auto *rectLike = dynamic_cast<RectLikeItem *>(item)) {
        if (rectLike->rounded) {
            rectLike->rx = twoDecimals(random, 0.01, 0.5);
            rectLike->ry = twoDecimals(random, 0.01, 0.5);
        }
    }
}

} // namespace

void randomise(QGraphicsItem *item, QRandomGenerator &random)
{
    if (auto *group = dynamic_cast<GraphicsItemGroup *>(item)) {
        randomiseProperties(group, item, random);
        randomiseAttributes(group, random);
        group->commitGeometry();
    } else if (auto *shape = dynamic_cast<GraphicsItem *>(item)) {
        randomiseProperties(shape, item, random);
        randomiseAttributes(shape, random);
        randomiseKindState(item, random);
        ShapeOps::commitGeometry(item);
    }
    item->setRotation(twoDecimals(random, -180, 180));
    item->setZValue(random.bounded(3));
    ShapeOps::commitGeometry(item);
}

namespace
{

template <typename Shape> void addAttributes(QVariantMap &map, Shape *shape)
{
    // Reading through the table needs the item's members by reference.
    const ItemAttributes::ItemState state =
        stateOf(const_cast<std::remove_const_t<Shape> *>(shape));
    for (const ItemAttributes::Attribute &attribute : ItemAttributes::table())
        map.insert(QStringLiteral("attribute ") + attribute.name, attribute.get(state));
    map.insert(QStringLiteral("shapeKind"), shape->shapeKind);
}

void addProperties(QVariantMap &map, const QObject *object, const QGraphicsItem *item,
                   bool withPlacement)
{
    // A grouped shape's position is relative to a group the reader rebuilds
    // around it; its place on the label is compared as its scene rectangle.
    const bool positionCounts = withPlacement && !item->parentItem();
    const QMetaObject *meta = object->metaObject();
    for (int i = QObject::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (!positionCounts && QByteArray(property.name()) == "position")
            continue;
        map.insert(QString::fromLatin1(property.name()), property.read(object));
    }
}

void addKindState(QVariantMap &map, const QGraphicsItem *item, bool withPlacement)
{
    if (const auto *ellipse = dynamic_cast<const GraphicsEllipseItem *>(item)) {
        map.insert(QStringLiteral("startAngle"), ellipse->startAngle);
        map.insert(QStringLiteral("endAngle"), ellipse->endAngle);
    }
    if (const auto *rectLike = dynamic_cast<const RectLikeItem *>(item)) {
        map.insert(QStringLiteral("rounded"), rectLike->rounded);
        map.insert(QStringLiteral("rx"), rectLike->rx);
        map.insert(QStringLiteral("ry"), rectLike->ry);
        map.insert(QStringLiteral("localRect"), rectLike->localRect());
    }
    if (const auto *image = dynamic_cast<const GraphicsImgItem *>(item))
        map.insert(QStringLiteral("filepath"), image->filepath);
    if (const auto *polygon = dynamic_cast<const GraphicsPolygonItem *>(item)) {
        QVariantList points;
        for (const QPointF &p : polygon->points)
            points << (withPlacement ? polygon->mapToScene(p) : p);
        map.insert(QStringLiteral("points"), points);
    }
    if (const auto *bezier = dynamic_cast<const GraphicsBezier *>(item))
        map.insert(QStringLiteral("curved"), bezier->curved);
}

} // namespace

QVariantMap snapshot(const QGraphicsItem *item, bool withPlacement)
{
    QVariantMap map;
    map.insert(QStringLiteral("rotation"), item->rotation());
    if (withPlacement) {
        map.insert(QStringLiteral("z"), item->zValue());
        map.insert(QStringLiteral("scene rect"), item->sceneBoundingRect());
    }
    if (const auto *group = dynamic_cast<const GraphicsItemGroup *>(item)) {
        map.insert(QStringLiteral("class"), QStringLiteral("GraphicsItemGroup"));
        addProperties(map, group, item, withPlacement);
        addAttributes(map, group);
        QVariantList children;
        for (QGraphicsItem *child : group->childItems()) {
            if (ShapeOps::isShape(child))
                children << snapshot(child, withPlacement);
        }
        map.insert(QStringLiteral("children"), children);
    } else if (const auto *shape = dynamic_cast<const GraphicsItem *>(item)) {
        map.insert(QStringLiteral("class"), QString::fromLatin1(shape->metaObject()->className()));
        addProperties(map, shape, item, withPlacement);
        addAttributes(map, shape);
        addKindState(map, item, withPlacement);
    }
    return map;
}

namespace
{

// The design file keeps six significant digits, so a computed position
// such as a grouped shape's comes back within half a unit of the sixth.
bool closeEnough(double a, double b)
{
    return std::fabs(a - b) <= std::max(1e-3, 6e-6 * std::fabs(a));
}

QString describe(const QVariant &value)
{
    if (value.type() == QVariant::Color)
        return value.value<QColor>().name(QColor::HexArgb);
    if (value.type() == QVariant::Font)
        return value.value<QFont>().toString();
    QString text;
    QDebug(&text) << value;
    return text;
}

} // namespace

QString difference(const QVariant &expected, const QVariant &actual, const QString &path)
{
    const auto mismatch = [&] {
        return path + QStringLiteral(": expected ") + describe(expected) +
               QStringLiteral(", got ") + describe(actual);
    };
    if (expected.type() != actual.type())
        return mismatch();
    switch (int(expected.type())) {
    case QVariant::Map: {
        const QVariantMap a = expected.toMap();
        const QVariantMap b = actual.toMap();
        if (a.keys() != b.keys())
            return mismatch();
        for (auto it = a.cbegin(); it != a.cend(); ++it) {
            const QString d = difference(it.value(), b.value(it.key()), path + '/' + it.key());
            if (!d.isEmpty())
                return d;
        }
        return QString();
    }
    case QVariant::List: {
        const QVariantList a = expected.toList();
        const QVariantList b = actual.toList();
        if (a.size() != b.size())
            return mismatch();
        for (int i = 0; i < a.size(); ++i) {
            const QString d = difference(a.at(i), b.at(i), path + '[' + QString::number(i) + ']');
            if (!d.isEmpty())
                return d;
        }
        return QString();
    }
    case QMetaType::Float:
    case QVariant::Double:
        return closeEnough(expected.toDouble(), actual.toDouble()) ? QString() : mismatch();
    case QVariant::PointF: {
        const QPointF a = expected.toPointF(), b = actual.toPointF();
        return closeEnough(a.x(), b.x()) && closeEnough(a.y(), b.y()) ? QString() : mismatch();
    }
    case QVariant::RectF: {
        const QRectF a = expected.toRectF(), b = actual.toRectF();
        return closeEnough(a.x(), b.x()) && closeEnough(a.y(), b.y()) &&
                       closeEnough(a.width(), b.width()) && closeEnough(a.height(), b.height())
                   ? QString()
                   : mismatch();
    }
    case QVariant::Color:
        return expected.value<QColor>().rgba() == actual.value<QColor>().rgba() ? QString()
                                                                                : mismatch();
    default:
        return expected == actual ? QString() : mismatch();
    }
}

QImage render(QGraphicsScene &scene)
{
    scene.clearSelection();
    const QRectF source = scene.sceneRect();
    QImage image(source.size().toSize(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    scene.render(&painter, QRectF(QPointF(0, 0), source.size()), source);
    return image;
}

} // namespace ShapeState
