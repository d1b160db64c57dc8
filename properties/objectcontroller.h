#pragma once

#include <QVariant>
#include <QWidget>

#include <memory>

class PropertyRow;

// The property panel: lists the Qt properties of one object in a tree, one
// group per class of its class chain (base classes first), and writes what
// the user edits straight back through the object's property setters.
class ObjectController : public QWidget
{
    Q_OBJECT
public:
    explicit ObjectController(QWidget *parent = nullptr);
    ~ObjectController() override;

    // Shows another object (null clears the tree); the object shown already
    // is left as it is, without re-reading its values.
    void setEditedObject(QObject *object);
    QObject *editedObject() const;
    // Reads every shown value from the object again.
    void refresh();

signals:
    // A value typed into the panel was written to the object's `property`.
    void objectEdited(QObject *object, const QString &property);

private slots:
    void slotValueChanged(PropertyRow *row, const QVariant &value);

private:
    struct Private;
    std::unique_ptr<Private> d;
};
