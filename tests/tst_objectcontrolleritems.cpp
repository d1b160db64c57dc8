#include "support/testmain.h"

#include "items/graphicsimgitem.h"
#include "items/graphicsoneditem.h"
#include "items/graphicsrectitem.h"
#include "items/graphicstextitem.h"
#include "properties/objectcontroller.h"
#include "properties/propertybrowser.h"
#include "properties/propertyeditors.h"
#include "properties/propertyrow.h"

#include <QDoubleSpinBox>
#include <QGraphicsScene>
#include <QLineEdit>
#include <QTreeWidget>

#include <functional>

using ItemMaker = std::function<GraphicsItem *()>;
Q_DECLARE_METATYPE(ItemMaker)

// The property panel over real shape items on a scene.
class TestObjectControllerItems : public QObject
{
    Q_OBJECT

    static PropertyBrowser *browserOf(ObjectController &panel)
    {
        return panel.findChild<PropertyBrowser *>();
    }

    static QStringList groupNames(ObjectController &panel)
    {
        QStringList names;
        for (PropertyRow *group : browserOf(panel)->properties())
            names << group->name();
        return names;
    }

    static PropertyRow *rowNamed(ObjectController &panel, const QString &name)
    {
        for (PropertyRow *group : browserOf(panel)->properties()) {
            for (PropertyRow *row : group->subProperties()) {
                if (row->name() == name)
                    return row;
            }
        }
        return nullptr;
    }

    static QDoubleSpinBox *doubleSpinBox(ObjectController &panel, const QString &name)
    {
        auto *editor = qobject_cast<DoublePropertyEditor *>(
            browserOf(panel)->editorForRow(rowNamed(panel, name)));
        return editor ? editor->spinBox() : nullptr;
    }

    // Types a number into a spin box and presses Enter, as a user would.
    static void typeNumber(QDoubleSpinBox *spin, const QString &text)
    {
        QLineEdit *edit = spin->findChild<QLineEdit *>();
        edit->selectAll();
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
    }

private slots:
    void rectangleShowsTheCommonGroups()
    {
        QGraphicsScene scene;
        auto *rect = new GraphicsRectItem(QRect(0, 0, 100, 50), false);
        scene.addItem(rect);
        ObjectController panel;
        panel.setEditedObject(rect);
        QCOMPARE(groupNames(panel), QStringList({"QObject", "GraphicsItem"}));
        QStringList rows;
        for (PropertyRow *row : browserOf(panel)->properties().at(1)->subProperties())
            rows << row->name();
        QCOMPARE(rows, QStringList({"pen", "brush", "width", "height", "position"}));
    }

    // Each kind with properties of its own adds a group named after its class.
    void contentItemsShowTheirOwnGroupLast_data()
    {
        QTest::addColumn<ItemMaker>("make");
        QTest::addColumn<QStringList>("groups");
        QTest::addColumn<QStringList>("ownRows");
        const QRect rect(0, 0, 120, 40);
        QTest::newRow("text") << ItemMaker([rect] { return new GraphicsTextItem(rect, false); })
                              << QStringList({"QObject", "GraphicsItem", "GraphicsTextItem"})
                              << QStringList({"font", "value", "shrinkToFit"});
        QTest::newRow("image") << ItemMaker([rect] { return new GraphicsImgItem(rect, false); })
                               << QStringList({"QObject", "GraphicsItem", "GraphicsImgItem"})
                               << QStringList({"filepath"});
        QTest::newRow("1D barcode")
            << ItemMaker([rect] { return new GraphicsOnedItem(rect, false); })
            << QStringList({"QObject", "GraphicsItem", "GraphicsOnedItem"})
            << QStringList({"font", "value", "barcode_type", "Tbrush", "Kbrush"});
    }
    void contentItemsShowTheirOwnGroupLast()
    {
        QFETCH(ItemMaker, make);
        QFETCH(QStringList, groups);
        QFETCH(QStringList, ownRows);
        QGraphicsScene scene;
        GraphicsItem *item = make();
        scene.addItem(item);
        ObjectController panel;
        panel.setEditedObject(item);
        QCOMPARE(groupNames(panel), groups);
        QStringList rows;
        for (PropertyRow *row : browserOf(panel)->properties().last()->subProperties()) {
            rows << row->name();
            QVERIFY2(browserOf(panel)->editorForRow(row), qPrintable(row->name()));
        }
        QCOMPARE(rows, ownRows);
    }

    void typedTextReachesTheTextItem()
    {
        QGraphicsScene scene;
        auto *text = new GraphicsTextItem(QRect(0, 0, 120, 40), false);
        scene.addItem(text);
        ObjectController panel;
        panel.show();
        panel.setEditedObject(text);
        auto *editor = qobject_cast<StringPropertyEditor *>(
            browserOf(panel)->editorForRow(rowNamed(panel, "value")));
        QVERIFY(editor);
        editor->lineEdit()->selectAll();
        QTest::keyClicks(editor->lineEdit(), "Batch 42");
        QTest::keyClick(editor->lineEdit(), Qt::Key_Return);
        QCOMPARE(text->getValue(), QString("Batch 42"));
    }

    void typedWidthResizesTheRectangleAtOnce()
    {
        QGraphicsScene scene;
        auto *rect = new GraphicsRectItem(QRect(0, 0, 100, 50), false);
        scene.addItem(rect);
        rect->commitGeometry();
        rect->setPos(30, 40);
        ObjectController panel;
        panel.show();
        panel.setEditedObject(rect);
        QCOMPARE(doubleSpinBox(panel, "width")->value(), 100.0);

        typeNumber(doubleSpinBox(panel, "width"), "150");
        QCOMPARE(rect->getWidth(), 150.0);
        QCOMPARE(rect->boundingRect().width(), 150.0);
        QCOMPARE(rect->getHeight(), 50.0);
        QCOMPARE(rect->pos(), QPointF(30, 40));
        QCOMPARE(rowNamed(panel, "width")->value().toDouble(), 150.0);
        QCOMPARE(rowNamed(panel, "height")->value().toDouble(), 50.0);

        typeNumber(doubleSpinBox(panel, "height"), "20.5");
        QCOMPARE(rect->boundingRect().height(), 20.5);
    }

    void secondRectangleReusesTheGroupsWithItsValues()
    {
        QGraphicsScene scene;
        auto *first = new GraphicsRectItem(QRect(0, 0, 100, 50), false);
        auto *second = new GraphicsRectItem(QRect(0, 0, 70, 20), true);
        for (GraphicsRectItem *item : {first, second}) {
            scene.addItem(item);
            item->commitGeometry();
        }
        second->setPos(5, 6);
        ObjectController panel;
        panel.setEditedObject(first);
        const QList<PropertyRow *> groups = browserOf(panel)->properties();
        panel.setEditedObject(second);
        QCOMPARE(browserOf(panel)->properties(), groups);
        QCOMPARE(rowNamed(panel, "width")->value().toDouble(), 70.0);
        QCOMPARE(rowNamed(panel, "position")->value().toPointF(), QPointF(5, 6));
    }

    // Writing the pen colour replaces the whole pen, so showing an item must
    // never write its values back.
    void showingAnItemLeavesItsPenAlone()
    {
        QGraphicsScene scene;
        auto *first = new GraphicsRectItem(QRect(0, 0, 100, 50), false);
        auto *second = new GraphicsRectItem(QRect(0, 0, 70, 20), false);
        scene.addItem(first);
        scene.addItem(second);
        first->pen = QPen(Qt::green, 3, Qt::DashLine);
        ObjectController panel;
        panel.setEditedObject(first);
        panel.setEditedObject(second);
        panel.setEditedObject(first);
        QCOMPARE(first->pen.width(), 3);
        QCOMPARE(first->pen.style(), Qt::DashLine);
        QCOMPARE(rowNamed(panel, "pen")->value().value<QColor>(), QColor(Qt::green));
    }

    // Dragging elsewhere is shown only when another item is selected.
    void movedItemKeepsTheOldPositionRowUntilReselected()
    {
        QGraphicsScene scene;
        auto *rect = new GraphicsRectItem(QRect(0, 0, 100, 50), false);
        scene.addItem(rect);
        ObjectController panel;
        panel.setEditedObject(rect);
        rect->setPos(200, 100);
        panel.setEditedObject(rect);
        QCOMPARE(rowNamed(panel, "position")->value().toPointF(), QPointF(0, 0));
    }
};

MARQUETTA_TEST_MAIN(TestObjectControllerItems)
#include "tst_objectcontrolleritems.moc"
