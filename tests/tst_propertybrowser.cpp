/*
 * Checks that property rows keep their declared types, emit a change only for real changes, and
 * that a PropertyBrowser tree keeps up with rows added, removed or deleted after it shows them.
 * Editors come from a factory set per manager; without one, a row shows only its value as text.
 * The enum editor is rebuilt whenever the names change.
 */
#include "support/testmain.h"

#include "properties/propertybrowser.h"
#include "properties/propertyeditors.h"
#include "properties/propertymanager.h"
#include "properties/propertyrow.h"

#include <QComboBox>
#include <QPen>
#include <QSignalSpy>
#include <QTreeWidget>

// The property tree follows changes made to rows after they are shown.
class TestPropertyBrowser : public QObject
{
    Q_OBJECT

    static QStringList childTexts(QTreeWidgetItem *item)
    {
        // Text in column 0 of each direct child, in tree order.
        QStringList texts;
        for (int i = 0; i < item->childCount(); ++i)
            texts << item->child(i)->text(0);
        return texts;
    }

private slots:
    void rowsAreTypedAndConverted()
    {
        PropertyManager manager;
        // No row is created for a pen-typed property.
        QVERIFY(!manager.addProperty(qMetaTypeId<QPen>(), "pen"));
        PropertyRow *width = manager.addProperty(QMetaType::Double, "width");
        QSignalSpy changes(&manager, &PropertyManager::valueChanged);
        // An int is stored converted to the row's double type; setting the same value again emits
        // no second change.
        width->setValue(12);
        QCOMPARE(width->value().userType(), int(QMetaType::Double));
        QCOMPARE(width->value().toDouble(), 12.0);
        width->setValue(12.0);
        QCOMPARE(changes.count(), 1);
        // A value that does not convert is refused, not turned into zero.
        width->setValue(QVariant::fromValue(QPen(Qt::red)));
        QCOMPARE(width->value().toDouble(), 12.0);
        QCOMPARE(changes.count(), 1);
    }

    void treeFollowsChildrenAddedAndRemovedLater()
    {
        PropertyManager manager;
        PropertyRow *group = manager.addProperty(PropertyManager::groupTypeId(), "Group");
        PropertyRow *first = manager.addProperty(QMetaType::Int, "first");
        PropertyRow *last = manager.addProperty(QMetaType::Int, "last");
        group->addSubProperty(first);
        PropertyEditorFactory factory;
        PropertyBrowser browser;
        browser.setFactoryForManager(&manager, &factory);
        browser.addProperty(group);
        // Added after the group is already shown, yet it appears, and it gets an editor from the
        // factory.
        group->addSubProperty(last);
        QTreeWidgetItem *groupItem = browser.itemForRow(group);
        QCOMPARE(childTexts(groupItem), QStringList({"first", "last"}));
        QVERIFY(qobject_cast<IntPropertyEditor *>(browser.editorForRow(last)));

        group->removeSubProperty(first);
        QCOMPARE(childTexts(groupItem), QStringList({"last"}));
        // A removed row loses its tree item.
        QVERIFY(!browser.itemForRow(first));

        browser.removeProperty(group);
        QCOMPARE(browser.treeWidget()->topLevelItemCount(), 0);
        // Adding the group again builds its items from its current children.
        browser.addProperty(group);
        QCOMPARE(childTexts(browser.itemForRow(group)), QStringList({"last"}));
    }

    // Rows of a manager that goes away leave the tree with it.
    void deletedManagerTakesItsRowsOutOfTheTree()
    {
        PropertyManager groups;
        PropertyRow *group = groups.addProperty(PropertyManager::groupTypeId(), "Group");
        // Deleting this manager removes its row both from the group and from the tree.
        auto *readOnly = new PropertyManager;
        PropertyRow *row = readOnly->addProperty(QMetaType::QString, "note");
        row->setValue(QStringLiteral("text"));
        group->addSubProperty(row);
        PropertyBrowser browser;
        browser.addProperty(group);
        // Column 1 shows the row's value.
        QCOMPARE(browser.itemForRow(row)->text(1), QString("text"));
        delete readOnly;
        QCOMPARE(browser.itemForRow(group)->childCount(), 0);
        QVERIFY(group->subProperties().isEmpty());
    }

    void rowsWithoutAFactoryShowTextAndTheirState()
    {
        PropertyManager manager;
        PropertyRow *row = manager.addProperty(QMetaType::QColor, "colour");
        row->setValue(QColor(255, 0, 0, 128));
        PropertyBrowser browser;
        browser.addProperty(row);
        QTreeWidgetItem *item = browser.itemForRow(row);
        QVERIFY(!browser.editorForRow(row));
        // With no factory there is no editor; the colour shows as hex with alpha first.
        QCOMPARE(item->text(1), QString("#80ff0000"));
        row->setEnabled(false);
        // The item's disabled state follows the row.
        QVERIFY(item->isDisabled());
    }

    void enumEditorFollowsItsNames()
    {
        PropertyManager manager;
        PropertyRow *row = manager.addProperty(PropertyManager::enumTypeId(), "shade");
        row->setAttribute("enumNames", QStringList({"Light", "Dark"}));
        row->setValue(1);
        PropertyEditorFactory factory;
        PropertyBrowser browser;
        browser.setFactoryForManager(&manager, &factory);
        browser.addProperty(row);
        QComboBox *combo =
            qobject_cast<EnumPropertyEditor *>(browser.editorForRow(row))->comboBox();
        // Value 1 selects the second name.
        QCOMPARE(combo->currentText(), QString("Dark"));
        row->setAttribute("enumNames", QStringList({"A", "B", "C"}));
        QCOMPARE(combo->count(), 3);
        // New names rebuild the combo and keep the index.
        QCOMPARE(combo->currentText(), QString("B"));
        // Filling the editor from the row is no edit.
        QSignalSpy changes(&manager, &PropertyManager::valueChanged);
        row->setAttribute("enumNames", QStringList({"X", "Y"}));
        // Index 1 is still within the two new names, so the value stays 1 and no change is
        // emitted.
        QCOMPARE(changes.count(), 0);
        QCOMPARE(row->value().toInt(), 1);
    }
};

MARQUETTA_TEST_MAIN(TestPropertyBrowser)
#include "tst_propertybrowser.moc"
