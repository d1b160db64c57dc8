#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QVariant>

class PropertyManager;

// One row of a property tree: a name, a typed value, display attributes and
// child rows. Rows are made and owned by a PropertyManager; a row may be the
// child of one other row at a time, whichever manager made either of them.
class PropertyRow
{
public:
    PropertyRow(const PropertyRow &) = delete;
    PropertyRow &operator=(const PropertyRow &) = delete;

    PropertyManager *manager() const { return owner; }
    QString name() const { return rowName; }
    // What the tree shows for the row: a display name in the interface's
    // language where one is set, the name otherwise.
    QString displayName() const { return shownName.isEmpty() ? rowName : shownName; }
    void setDisplayName(const QString &text) { shownName = text; }
    // A QMetaType id, or one of the manager's group, enumeration and flag ids.
    int valueType() const { return type; }

    QVariant value() const { return current; }
    // Converts to the row's type; a value that does not convert is ignored.
    void setValue(const QVariant &value);
    // The value as the tree shows it when no editor is present.
    QString valueText() const;

    QVariant attribute(const QString &attributeName) const;
    void setAttribute(const QString &attributeName, const QVariant &attributeValue);
    QMap<QString, QVariant> attributes() const { return attributeValues; }

    bool isEnabled() const { return enabled; }
    void setEnabled(bool on);

    // Appends a child; a row that already has a parent is moved.
    void addSubProperty(PropertyRow *child);
    void removeSubProperty(PropertyRow *child);
    QList<PropertyRow *> subProperties() const { return children; }
    PropertyRow *parentRow() const { return parent; }

private:
    friend class PropertyManager;
    PropertyRow(PropertyManager *manager, int valueType, const QString &name);
    ~PropertyRow();

    PropertyManager *owner;
    QString rowName;
    QString shownName;
    int type;
    QVariant current;
    QMap<QString, QVariant> attributeValues;
    bool enabled = true;
    PropertyRow *parent = nullptr;
    QList<PropertyRow *> children;
};
