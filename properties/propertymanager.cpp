/*
 * Creates and owns PropertyRow objects for a fixed set of value types, plus three empty tag types
 * whose meta-type ids mark group, enum and flag rows. addProperty returns null for any other type.
 * deleteProperty emits rowAboutToBeDeleted before it removes and deletes a row, so listeners can
 * drop their references first.
 */
#include "properties/propertymanager.h"

#include "properties/propertyrow.h"

namespace
{
// Tag types whose meta-type ids name the rows that are not plain values.
struct GroupRowTag {
};
struct EnumRowTag {
};
struct FlagRowTag {
};
} // namespace

Q_DECLARE_METATYPE(GroupRowTag)
Q_DECLARE_METATYPE(EnumRowTag)
Q_DECLARE_METATYPE(FlagRowTag)

PropertyManager::PropertyManager(QObject *parent) : QObject(parent)
{
}

PropertyManager::~PropertyManager()
{
    // Deleting from the end one row at a time sends rowAboutToBeDeleted for every remaining row
    // while browsers are still connected.
    while (!rows.isEmpty())
        deleteProperty(rows.last());
}

int PropertyManager::groupTypeId()
{
    return qMetaTypeId<GroupRowTag>();
}

int PropertyManager::enumTypeId()
{
    return qMetaTypeId<EnumRowTag>();
}

int PropertyManager::flagTypeId()
{
    return qMetaTypeId<FlagRowTag>();
}

bool PropertyManager::isPropertyTypeSupported(int typeId)
{
    switch (typeId) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::Double:
    case QMetaType::QString:
    case QMetaType::QColor:
    case QMetaType::QPointF:
    case QMetaType::QFont:
        return true;
    default:
        // The tag ids come from qMetaTypeId at run time and are not constants, so they are checked
        // outside the case labels.
        return typeId == groupTypeId() || typeId == enumTypeId() || typeId == flagTypeId();
    }
}

PropertyRow *PropertyManager::addProperty(int typeId, const QString &name)
{
    if (!isPropertyTypeSupported(typeId))
        return nullptr;
    auto *row = new PropertyRow(this, typeId, name);
    rows.append(row);
    return row;
}

void PropertyManager::deleteProperty(PropertyRow *row)
{
    // Null, and rows whose owner is another manager, are ignored, so a manager only deletes rows
    // it created.
    if (!row || row->owner != this)
        return;
    emit rowAboutToBeDeleted(row);
    rows.removeOne(row);
    delete row;
}
