#include "properties/objectcontroller.h"

#include "properties/metaenumconversion.h"
#include "properties/propertybrowser.h"
#include "properties/propertydisplaynames.h"
#include "properties/propertyeditors.h"
#include "properties/propertymanager.h"
#include "properties/propertyrow.h"

#include <QMap>
#include <QMetaProperty>
#include <QPointer>
#include <QVBoxLayout>

#include <cstring>

namespace
{

// The integer behind an enumeration or flag value, whichever way the
// property hands it over: as an int, or as the registered enum or QFlags
// type, which plain conversion to int does not always cover.
int enumInteger(const QVariant &value)
{
    const int type = value.userType();
    if (type != QMetaType::Int && (QMetaType::typeFlags(type) & QMetaType::IsEnumeration) &&
        value.constData()) {
        switch (QMetaType::sizeOf(type)) {
        case 1: {
            qint8 raw;
            std::memcpy(&raw, value.constData(), 1);
            return raw;
        }
        case 2: {
            qint16 raw;
            std::memcpy(&raw, value.constData(), 2);
            return raw;
        }
        case 8: {
            qint64 raw;
            std::memcpy(&raw, value.constData(), 8);
            return int(raw);
        }
        default: {
            qint32 raw;
            std::memcpy(&raw, value.constData(), 4);
            return raw;
        }
        }
    }
    return value.toInt();
}

const QString kNonReadable = QStringLiteral("< Non Readable >");
const QString kUnknownType = QStringLiteral("< Unknown Type >");

} // namespace

struct ObjectController::Private {
    ObjectController *panel = nullptr;
    QPointer<QObject> editedObject;
    QMetaObject::Connection objectGone;
    PropertyBrowser *browser = nullptr;
    PropertyManager *editableManager = nullptr;
    PropertyManager *readOnlyManager = nullptr;
    PropertyEditorFactory *editorFactory = nullptr;

    QMap<const QMetaObject *, PropertyRow *> groupForClass;
    QMap<PropertyRow *, const QMetaObject *> classForGroup;
    QMap<PropertyRow *, int> indexForProperty;
    QMap<const QMetaObject *, QMap<int, PropertyRow *>> propertyForIndex;
    QList<PropertyRow *> shownGroups;
    // Set while rows are filled from the object: those changes are not edits.
    bool readingObject = false;

    void hideGroups();
    void buildGroups(const QMetaObject *metaObject);
    PropertyRow *makeRow(const QMetaProperty &property);
    void showValue(PropertyRow *row, const QMetaProperty &property);
    void refreshClass(const QMetaObject *metaObject, bool withSuperClasses);
    bool writeEdit(const QMetaProperty &property, const QVariant &value);
};

ObjectController::ObjectController(QWidget *parent) : QWidget(parent), d(new Private)
{
    d->panel = this;
    d->browser = new PropertyBrowser(this);
    d->browser->setRootIsDecorated(false);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(d->browser);

    d->editableManager = new PropertyManager(this);
    d->readOnlyManager = new PropertyManager(this);
    d->editorFactory = new PropertyEditorFactory(this);
    d->browser->setFactoryForManager(d->editableManager, d->editorFactory);
    connect(d->editableManager, &PropertyManager::valueChanged, this,
            &ObjectController::slotValueChanged);
}

ObjectController::~ObjectController()
{
    // The rows go with their managers; the tree must not show them meanwhile.
    d->hideGroups();
    disconnect(d->objectGone);
}

QObject *ObjectController::editedObject() const
{
    return d->editedObject;
}

void ObjectController::setEditedObject(QObject *object)
{
    if (object && object == d->editedObject)
        return;
    d->hideGroups();
    disconnect(d->objectGone);
    d->editedObject = object;
    if (!object)
        return;
    // An object deleted while shown (an item removed for good) must not be
    // written to by a later edit: the tree empties with it.
    d->objectGone = connect(object, &QObject::destroyed, this, [this] {
        d->hideGroups();
        d->editedObject = nullptr;
    });
    d->buildGroups(object->metaObject());
}

void ObjectController::Private::hideGroups()
{
    for (PropertyRow *group : qAsConst(shownGroups))
        browser->removeProperty(group);
    shownGroups.clear();
}

void ObjectController::Private::buildGroups(const QMetaObject *metaObject)
{
    if (!metaObject)
        return;
    buildGroups(metaObject->superClass());

    PropertyRow *group = groupForClass.value(metaObject);
    if (group) {
        refreshClass(metaObject, false);
    } else {
        group = editableManager->addProperty(PropertyManager::groupTypeId(),
                                             QString::fromLatin1(metaObject->className()));
        group->setDisplayName(PropertyDisplayNames::forClass(metaObject->className()));
        groupForClass.insert(metaObject, group);
        classForGroup.insert(group, metaObject);
        readingObject = true;
        for (int i = metaObject->propertyOffset(); i < metaObject->propertyCount(); ++i) {
            const QMetaProperty property = metaObject->property(i);
            PropertyRow *row = makeRow(property);
            // Rows marked as not editable keep their marked name.
            if (row->name() == QLatin1String(property.name()))
                row->setDisplayName(PropertyDisplayNames::forProperty(property.name()));
            group->addSubProperty(row);
            indexForProperty.insert(row, i);
            propertyForIndex[metaObject].insert(i, row);
        }
        readingObject = false;
    }
    shownGroups.append(group);
    browser->addProperty(group);
}

PropertyRow *ObjectController::Private::makeRow(const QMetaProperty &property)
{
    const QString name = QString::fromLatin1(property.name());
    PropertyRow *row = nullptr;
    if (!property.isReadable()) {
        row = readOnlyManager->addProperty(QMetaType::QString, name);
        row->setValue(kNonReadable);
        return row;
    }
    if (property.isFlagType()) {
        row = editableManager->addProperty(PropertyManager::flagTypeId(), name);
        row->setAttribute(QStringLiteral("flagNames"),
                          MetaEnumConversion::flagNames(property.enumerator()));
    } else if (property.isEnumType()) {
        row = editableManager->addProperty(PropertyManager::enumTypeId(), name);
        row->setAttribute(QStringLiteral("enumNames"),
                          MetaEnumConversion::enumNames(property.enumerator()));
    } else if (PropertyManager::isPropertyTypeSupported(property.userType())) {
        if (!property.isDesignable(editedObject))
            row = readOnlyManager->addProperty(property.userType(),
                                               name + QStringLiteral(" (Non Designable)"));
        else if (!property.isWritable())
            row = readOnlyManager->addProperty(property.userType(),
                                               name + QStringLiteral(" (Non Writable)"));
        else
            row = editableManager->addProperty(property.userType(), name);
    } else {
        row = readOnlyManager->addProperty(QMetaType::QString, name);
        row->setValue(kUnknownType);
        row->setEnabled(false);
        return row;
    }
    showValue(row, property);
    return row;
}

void ObjectController::Private::showValue(PropertyRow *row, const QMetaProperty &property)
{
    const QVariant value = property.read(editedObject);
    if (property.isFlagType())
        row->setValue(
            MetaEnumConversion::flagValueToMask(property.enumerator(), enumInteger(value)));
    else if (property.isEnumType())
        row->setValue(
            MetaEnumConversion::enumValueToIndex(property.enumerator(), enumInteger(value)));
    else
        // A value the row cannot hold (the text of an unknown type) is left.
        row->setValue(value);
}

void ObjectController::Private::refreshClass(const QMetaObject *metaObject, bool withSuperClasses)
{
    if (!metaObject || !editedObject)
        return;
    if (withSuperClasses)
        refreshClass(metaObject->superClass(), true);
    if (!groupForClass.contains(metaObject))
        return;
    const QMap<int, PropertyRow *> rows = propertyForIndex.value(metaObject);
    readingObject = true;
    for (int i = metaObject->propertyOffset(); i < metaObject->propertyCount(); ++i) {
        const QMetaProperty property = metaObject->property(i);
        if (property.isReadable() && rows.contains(i))
            showValue(rows.value(i), property);
    }
    readingObject = false;
}

void ObjectController::slotValueChanged(PropertyRow *row, const QVariant &value)
{
    if (d->readingObject || !d->editedObject || !d->indexForProperty.contains(row))
        return;
    const QMetaObject *metaObject = d->editedObject->metaObject();
    // Only rows of the classes shown stand for properties of this object.
    const QMetaObject *rowClass = d->classForGroup.value(row->parentRow());
    if (!rowClass || !metaObject->inherits(rowClass))
        return;
    const QMetaProperty property = metaObject->property(d->indexForProperty.value(row));
    QObject *const target = d->editedObject;
    const bool written = d->writeEdit(property, value);
    // The setter may have changed other properties too (a new width moves
    // handles, a pen colour resets the pen): show them all again, unless the
    // write led to another object being shown meanwhile.
    if (d->editedObject == target)
        d->refreshClass(metaObject, true);
    if (written && d->editedObject == target)
        emit objectEdited(target, QString::fromLatin1(property.name()));
}

void ObjectController::refresh()
{
    if (d->editedObject)
        d->refreshClass(d->editedObject->metaObject(), true);
}

bool ObjectController::Private::writeEdit(const QMetaProperty &property, const QVariant &value)
{
    if (property.isFlagType())
        return property.write(editedObject, MetaEnumConversion::flagMaskToValue(
                                                property.enumerator(), value.toInt()));
    if (property.isEnumType()) {
        int enumValue = 0;
        if (!MetaEnumConversion::enumIndexToValue(property.enumerator(), value.toInt(), &enumValue))
            return false;
        return property.write(editedObject, enumValue);
    }
    return property.write(editedObject, value);
}
