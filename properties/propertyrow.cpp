/*
 * Stores one property row's value, display attributes, enabled state and place in a tree, and
 * reports each change through the owning manager's signals so browsers can follow. Enumeration and
 * flag rows keep an int (an index or a bit mask) and are turned into text through the "enumNames"
 * and "flagNames" attributes. Parent and child links are always kept on both sides: addSubProperty
 * and removeSubProperty update the child's parent and the parent's list together, and the
 * destructor undoes both before the row goes away.
 */
#include "properties/propertyrow.h"

#include "properties/propertymanager.h"

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QStringList>

PropertyRow::PropertyRow(PropertyManager *manager, int valueType, const QString &name)
    : owner(manager), rowName(name), type(valueType)
{
    // Enumeration and flag rows start at index or mask 0, groups hold no value at all, and every
    // other row starts with an empty value of its own type.
    if (type == PropertyManager::enumTypeId() || type == PropertyManager::flagTypeId())
        current = 0;
    else if (type != PropertyManager::groupTypeId())
        current = QVariant(QVariant::Type(type));
}

PropertyRow::~PropertyRow()
{
    if (parent)
        parent->removeSubProperty(this);
    // The list is copied because removeSubProperty takes each child out of the list being walked;
    // afterwards no child still points at the deleted row.
    const QList<PropertyRow *> orphans = children;
    for (PropertyRow *child : orphans)
        removeSubProperty(child);
}

// The row only changes when the value can be converted; setValue on a group, or with text that
// does not convert, does nothing and sends no signal.
void PropertyRow::setValue(const QVariant &value)
{
    if (type == PropertyManager::groupTypeId())
        return;
    // Enumerations and flags are stored as int, so an index or a mask given as a string such as
    // "2" is converted to 2.
    const int storedType =
        type == PropertyManager::enumTypeId() || type == PropertyManager::flagTypeId()
            ? int(QMetaType::Int)
            : type;
    QVariant converted = value;
    if (converted.userType() != storedType && !converted.convert(storedType))
        return;
    // Setting the value it already has sends nothing; otherwise valueChanged goes out before
    // rowChanged.
    if (converted == current && converted.userType() == current.userType())
        return;
    current = converted;
    emit owner->valueChanged(this, current);
    emit owner->rowChanged(this);
}

// Joins the names of the set bits in order, for example mask 5 with names a, b, c gives "a|c".
// Bits with no name, and bits from 31 up, are left out.
static QString flagText(int mask, const QStringList &names)
{
    QStringList set;
    for (int bit = 0; bit < names.size() && bit < 31; ++bit) {
        if (mask & (1 << bit))
            set << names.at(bit);
    }
    return set.join(QStringLiteral("|"));
}

QString PropertyRow::valueText() const
{
    if (type == PropertyManager::groupTypeId())
        return QString();
    // An index with no name, such as one past the list's end, shows as empty text.
    if (type == PropertyManager::enumTypeId())
        return attribute(QStringLiteral("enumNames")).toStringList().value(current.toInt());
    if (type == PropertyManager::flagTypeId())
        return flagText(current.toInt(), attribute(QStringLiteral("flagNames")).toStringList());
    switch (type) {
    case QMetaType::Bool:
        return current.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    // Shown with the "decimals" attribute's number of places, 2 when it is unset: 1.5 shows as
    // "1.50".
    case QMetaType::Double:
        return QString::number(current.toDouble(), 'f',
                               attribute(QStringLiteral("decimals")).isValid()
                                   ? attribute(QStringLiteral("decimals")).toInt()
                                   : 2);
    // An opaque colour shows as #rrggbb; any other shows with its alpha first as #aarrggbb.
    case QMetaType::QColor: {
        const QColor colour = current.value<QColor>();
        return colour.alpha() == 255 ? colour.name(QColor::HexRgb) : colour.name(QColor::HexArgb);
    }
    case QMetaType::QPointF: {
        const QPointF point = current.toPointF();
        return QStringLiteral("(%1, %2)").arg(point.x()).arg(point.y());
    }
    // A font with no point size set shows its pixel size in its place.
    case QMetaType::QFont: {
        const QFont font = current.value<QFont>();
        const qreal size = font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize();
        return QStringLiteral("%1, %2").arg(font.family()).arg(size);
    }
    default:
        return current.toString();
    }
}

QVariant PropertyRow::attribute(const QString &attributeName) const
{
    return attributeValues.value(attributeName);
}

void PropertyRow::setAttribute(const QString &attributeName, const QVariant &attributeValue)
{
    // The contains check is needed because a missing attribute reads as an invalid QVariant, so
    // setting one to an invalid value would otherwise be mistaken for no change and never stored.
    if (attributeValues.value(attributeName) == attributeValue &&
        attributeValues.contains(attributeName))
        return;
    attributeValues.insert(attributeName, attributeValue);
    emit owner->rowChanged(this);
}

void PropertyRow::setEnabled(bool on)
{
    if (enabled == on)
        return;
    enabled = on;
    emit owner->rowChanged(this);
}

void PropertyRow::addSubProperty(PropertyRow *child)
{
    if (!child || child == this || child->parent == this)
        return;
    // Walking up from this row stops a cycle: if the child is this row's parent or any row above
    // it, nothing changes.
    for (PropertyRow *above = parent; above; above = above->parent) {
        if (above == child)
            return; // a row cannot hold one of its own ancestors
    }
    // A child that is moved is first taken from its old parent, so subPropertyRemoved for that
    // parent comes before subPropertyAdded here.
    if (child->parent)
        child->parent->removeSubProperty(child);
    child->parent = this;
    children.append(child);
    emit owner->subPropertyAdded(this, child);
}

void PropertyRow::removeSubProperty(PropertyRow *child)
{
    // Only a real child of this row is taken; anything else is ignored without a signal.
    if (!child || child->parent != this)
        return;
    children.removeOne(child);
    child->parent = nullptr;
    emit owner->subPropertyRemoved(this, child);
}
