/*
 * Builds a tree view of PropertyRow hierarchies and keeps it in step with the rows' managers.
 * addProperty records a top-level row, and insertRow creates one tree item per row, recursively.
 * For each row, insertRow stores the item in items and either attaches an editor from the factory
 * registered for the row's manager or shows the value as text. follow connects each manager once,
 * so its rowChanged, subPropertyAdded, subPropertyRemoved and rowAboutToBeDeleted signals reach
 * showValue, insertRow and forgetRow. forgetRow detaches editors and erases map entries for a
 * whole subtree before the caller deletes the item, which also deletes its child items.
 */
#include "properties/propertybrowser.h"

#include "properties/propertyeditors.h"
#include "properties/propertymanager.h"
#include "properties/propertyrow.h"

#include <QHeaderView>
#include <QTreeWidget>
#include <QVBoxLayout>

PropertyBrowser::PropertyBrowser(QWidget *parent) : QWidget(parent), tree(new QTreeWidget(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(tree);
    tree->setColumnCount(2);
    tree->setHeaderLabels({tr("Property"), tr("Value")});
    tree->setAlternatingRowColors(true);
    tree->setSelectionMode(QAbstractItemView::SingleSelection);
    tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Names take what their texts need; values the rest, and never less than
    // their editors need: a narrow panel scrolls rather than cuts them.
    tree->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    tree->header()->setStretchLastSection(true);
}

PropertyBrowser::~PropertyBrowser()
{
    // Editors point at rows that may outlive the tree; cut them loose first.
    for (auto it = items.cbegin(); it != items.cend(); ++it) {
        if (PropertyEditor *editor = editorForRow(it.key()))
            editor->detach();
    }
}

void PropertyBrowser::addProperty(PropertyRow *row)
{
    // Null, and any row already shown at top level or as a child, are ignored, so a row never gets
    // two items.
    if (!row || items.contains(row))
        return;
    topLevelRows.append(row);
    // The current top-level count is the index, so the row is appended at the end.
    insertRow(row, nullptr, tree->topLevelItemCount());
}

void PropertyBrowser::removeProperty(PropertyRow *row)
{
    // Only top-level rows can be removed here; a child row, or a row not shown, returns without
    // any change.
    if (!topLevelRows.removeOne(row))
        return;
    // The item is fetched before forgetRow erases its map entry; deleting it last also deletes the
    // child items whose rows forgetRow has already dropped.
    QTreeWidgetItem *item = items.value(row);
    forgetRow(row);
    delete item;
}

void PropertyBrowser::setRootIsDecorated(bool decorated)
{
    tree->setRootIsDecorated(decorated);
}

bool PropertyBrowser::rootIsDecorated() const
{
    return tree->rootIsDecorated();
}

void PropertyBrowser::setFactoryForManager(PropertyManager *manager, PropertyEditorFactory *factory)
{
    if (!manager)
        return;
    // A null factory is stored too, and later rows of that manager then show text; rows already in
    // the tree keep the editors they have.
    factories.insert(manager, factory);
    // Following starts here, so the manager's signals reach the tree even before any of its rows
    // is added.
    follow(manager);
}

PropertyEditor *PropertyBrowser::editorForRow(PropertyRow *row) const
{
    QTreeWidgetItem *item = items.value(row);
    return item ? qobject_cast<PropertyEditor *>(tree->itemWidget(item, 1)) : nullptr;
}

void PropertyBrowser::follow(PropertyManager *manager)
{
    // insertRow calls this for every row, and a second set of connections would repeat each
    // update.
    if (followed.contains(manager))
        return;
    followed.insert(manager);
    connect(manager, &PropertyManager::rowChanged, this, &PropertyBrowser::rowChanged);
    connect(manager, &PropertyManager::subPropertyAdded, this, &PropertyBrowser::subPropertyAdded);
    connect(manager, &PropertyManager::subPropertyRemoved, this,
            &PropertyBrowser::subPropertyRemoved);
    connect(manager, &PropertyManager::rowAboutToBeDeleted, this,
            &PropertyBrowser::rowAboutToBeDeleted);
    // The pointer is used only as a key once the object is gone; without this, a new manager at
    // the same address would count as followed and never be connected.
    connect(manager, &QObject::destroyed, this, [this, manager] {
        followed.remove(manager);
        factories.remove(manager);
    });
}

void PropertyBrowser::insertRow(PropertyRow *row, QTreeWidgetItem *parentItem, int index)
{
    follow(row->manager());
    auto *item = new QTreeWidgetItem;
    item->setText(0, row->displayName());
    // The tip names the property itself, as scripts and the design file do.
    item->setToolTip(0, row->name());
    if (parentItem)
        parentItem->insertChild(index, item);
    else
        tree->insertTopLevelItem(index, item);
    // The row is registered before showValue and the child recursion run, because both look it up
    // in items.
    items.insert(row, item);

    // Group rows get a bold heading across both columns and never an editor.
    if (row->valueType() == PropertyManager::groupTypeId()) {
        QFont bold = item->font(0);
        bold.setBold(true);
        item->setFont(0, bold);
        item->setFirstColumnSpanned(true);
    } else if (PropertyEditorFactory *factory = factories.value(row->manager())) {
        // A null editor leaves the row to showValue, which then writes its value as text.
        if (PropertyEditor *editor = factory->createEditor(row, tree))
            tree->setItemWidget(item, 1, editor);
    }
    showValue(row);
    const QList<PropertyRow *> children = row->subProperties();
    // Each child goes in at its own index under the new item, depth first.
    for (int i = 0; i < children.size(); ++i)
        insertRow(children.at(i), item, i);
    item->setExpanded(true);
}

void PropertyBrowser::forgetRow(PropertyRow *row)
{
    // The editor widget may stay alive with the tree, so it is detached before its row can be
    // deleted.
    if (PropertyEditor *editor = editorForRow(row))
        editor->detach();
    items.remove(row);
    for (PropertyRow *child : row->subProperties())
        forgetRow(child);
}

void PropertyBrowser::showValue(PropertyRow *row)
{
    QTreeWidgetItem *item = items.value(row);
    if (!item)
        return;
    // A disabled row greys out both its name and its editor.
    item->setDisabled(!row->isEnabled());
    if (PropertyEditor *editor = editorForRow(row)) {
        editor->refresh();
        QHeaderView *header = tree->header();
        // The minimum section width only ever grows, to the widest editor hint seen. For example,
        // hints of 80, 120 and then 60 give minimums of 80, 120 and 120.
        header->setMinimumSectionSize(
            qMax(header->minimumSectionSize(), editor->sizeHint().width()));
        return;
    }
    // The tip repeats the full value text.
    item->setText(1, row->valueText());
    item->setToolTip(1, row->valueText());
}

void PropertyBrowser::rowChanged(PropertyRow *row)
{
    showValue(row);
}

void PropertyBrowser::subPropertyAdded(PropertyRow *parentRow, PropertyRow *child)
{
    QTreeWidgetItem *parentItem = items.value(parentRow);
    // Nothing happens if the parent is not shown or the child already is. The index comes from the
    // parent's own list, so the item lands where the row sits among its siblings.
    if (parentItem && !items.contains(child))
        insertRow(child, parentItem, parentRow->subProperties().indexOf(child));
}

void PropertyBrowser::subPropertyRemoved(PropertyRow *, PropertyRow *child)
{
    QTreeWidgetItem *item = items.value(child);
    // Rows not in the tree are ignored; the parent argument is not needed because the child's own
    // item is found directly.
    if (!item)
        return;
    forgetRow(child);
    delete item;
}

void PropertyBrowser::rowAboutToBeDeleted(PropertyRow *row)
{
    // A top-level row must also leave topLevelRows, so it goes through removeProperty; any other
    // row is handled like a removed child.
    if (topLevelRows.contains(row))
        removeProperty(row);
    else
        subPropertyRemoved(nullptr, row);
}
