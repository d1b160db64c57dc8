#pragma once

#include <QObject>
#include <QVariant>

class PropertyRow;

// Makes and owns property rows of the value types the editors know, and
// announces every change of their values, attributes and children so that
// browsers showing them can follow.
class PropertyManager : public QObject
{
    Q_OBJECT
public:
    explicit PropertyManager(QObject *parent = nullptr);
    ~PropertyManager() override;

    // Type ids of rows that are not plain values: a heading that only holds
    // children, a choice from the "enumNames" attribute (the value is the
    // index) and a set of the "flagNames" attribute (the value is a bit mask).
    static int groupTypeId();
    static int enumTypeId();
    static int flagTypeId();

    // bool, int, double, QString, QColor, QPointF, QFont and the three above.
    static bool isPropertyTypeSupported(int typeId);

    // Null for a type that is not supported.
    PropertyRow *addProperty(int typeId, const QString &name);
    QList<PropertyRow *> properties() const { return rows; }
    // Deletes one row made here; its children stay, without a parent.
    void deleteProperty(PropertyRow *row);

signals:
    // Every change of a row's value, whoever made it.
    void valueChanged(PropertyRow *row, const QVariant &value);
    // A row's value, attributes or enabled state changed.
    void rowChanged(PropertyRow *row);
    void subPropertyAdded(PropertyRow *parentRow, PropertyRow *child);
    void subPropertyRemoved(PropertyRow *parentRow, PropertyRow *child);
    void rowAboutToBeDeleted(PropertyRow *row);

private:
    friend class PropertyRow;
    QList<PropertyRow *> rows;
};
