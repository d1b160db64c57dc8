#pragma once

#include <QHash>
#include <QSet>
#include <QWidget>

class PropertyEditor;
class PropertyEditorFactory;
class PropertyManager;
class PropertyRow;
class QTreeWidget;
class QTreeWidgetItem;

// A two-column tree of property rows: the name, and either the row's editor
// (rows of a manager that has an editor factory) or its value as text.
// The tree follows the rows' managers, so changed values, attributes and
// children show at once. The browser never owns rows.
class PropertyBrowser : public QWidget
{
    Q_OBJECT
public:
    explicit PropertyBrowser(QWidget *parent = nullptr);
    ~PropertyBrowser() override;

    // Appends a top-level row with its children; a row already shown stays.
    void addProperty(PropertyRow *row);
    // Takes a top-level row out of the tree; the row itself lives on.
    void removeProperty(PropertyRow *row);
    QList<PropertyRow *> properties() const { return topLevelRows; }

    void setRootIsDecorated(bool decorated);
    bool rootIsDecorated() const;

    // Rows of this manager get editors made by the factory (not owned).
    void setFactoryForManager(PropertyManager *manager, PropertyEditorFactory *factory);

    QTreeWidget *treeWidget() const { return tree; }
    QTreeWidgetItem *itemForRow(PropertyRow *row) const { return items.value(row); }
    PropertyEditor *editorForRow(PropertyRow *row) const;

private:
    void insertRow(PropertyRow *row, QTreeWidgetItem *parentItem, int index);
    void forgetRow(PropertyRow *row);
    void showValue(PropertyRow *row);
    void follow(PropertyManager *manager);

    void rowChanged(PropertyRow *row);
    void subPropertyAdded(PropertyRow *parentRow, PropertyRow *child);
    void subPropertyRemoved(PropertyRow *parentRow, PropertyRow *child);
    void rowAboutToBeDeleted(PropertyRow *row);

    QTreeWidget *tree;
    QList<PropertyRow *> topLevelRows;
    QHash<PropertyRow *, QTreeWidgetItem *> items;
    QHash<PropertyManager *, PropertyEditorFactory *> factories;
    QSet<PropertyManager *> followed;
};
