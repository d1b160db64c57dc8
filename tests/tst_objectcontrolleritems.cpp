#include "support/testmain.h"

#include "items/graphicsrectitem.h"
#include "properties/objectcontroller.h"
#include "properties/propertybrowser.h"
#include "properties/propertyeditors.h"
#include "properties/propertyrow.h"

#include <QDoubleSpinBox>
#include <QGraphicsScene>
#include <QLineEdit>
#include <QTreeWidget>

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
