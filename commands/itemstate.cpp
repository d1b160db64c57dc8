#include "commands/itemstate.h"

#include "items/barcodeitem.h"
#include "items/shapeops.h"

#include <QDataStream>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QMetaProperty>

namespace
{

QObject *objectOf(QGraphicsItem *item)
{
    return dynamic_cast<QObject *>(item);
}

QVariantMap readProperties(const QObject *object)
{
    QVariantMap values;
    if (!object)
        return values;
    const QMetaObject *meta = object->metaObject();
    // objectName is no property of the design.
    for (int i = QObject::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (property.isReadable() && property.isWritable())
            values.insert(QString::fromLatin1(property.name()), property.read(object));
    }
    return values;
}

// What the user set; the size of the symbol last painted is the renderer's
// record and changes with every paint, so it is left out.
QByteArray serialisedSettings(const BarcodeSettings &s)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << s.value << s.barcode_type << s.font << s.Tbrush << s.Kbrush << s.showText << s.cmyk
        << s.borderType << s.borderWidth << s.whitespace << s.vwhitespace << s.quietZones
        << s.noQuietZones << s.compliantHeight << s.gs1Parens << s.gs1NoCheck << s.dotty << s.scale
        << s.bwr << s.dotSize << s.option2 << s.inputMode << s.primary << s.fitToBox << s.barHeight
        << s.padZeros << s.application << s.utf8Bytes;
    return bytes;
}

} // namespace

ItemState ItemState::capture(QGraphicsItem *item)
{
    ItemState state;
    state.properties = readProperties(objectOf(item));
    if (const BarcodeSettings *settings = ShapeOps::barcodeSettings(item)) {
        state.settings = *settings;
        state.settingsBytes = serialisedSettings(*settings);
    }
    state.pos = item->pos();
    state.rotation = item->rotation();
    state.z = item->zValue();
    return state;
}

void ItemState::apply(QGraphicsItem *item) const
{
    if (settings) {
        if (BarcodeSettings *now = ShapeOps::barcodeSettings(item)) {
            const float paintedWidth = now->vectorWidth;
            const float paintedHeight = now->vectorHeight;
            *now = *settings;
            now->vectorWidth = paintedWidth;
            now->vectorHeight = paintedHeight;
        }
    }
    if (QObject *object = objectOf(item)) {
        for (auto it = properties.cbegin(); it != properties.cend(); ++it) {
            const QByteArray name = it.key().toLatin1();
            if (object->property(name.constData()) != it.value())
                object->setProperty(name.constData(), it.value());
        }
    }
    item->setPos(pos);
    item->setRotation(rotation);
    item->setZValue(z);
    // The box of a barcode follows its settings; putting them back puts the
    // box back at once, not at the next paint.
    if (auto *barcode = dynamic_cast<BarcodeItem *>(objectOf(item)))
        barcode->followSymbol();
    item->update();
    if (item->scene())
        item->scene()->update();
}

bool ItemState::operator==(const ItemState &other) const
{
    return properties == other.properties && settingsBytes == other.settingsBytes &&
           pos == other.pos && rotation == other.rotation && z == other.z;
}
