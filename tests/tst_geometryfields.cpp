// The geometry fields (place, size and turn in millimetres or inches) and
// snapping with guides while dragging.
#include "support/editwindow.h"
#include "support/testmain.h"
#include "support/viewdriver.h"

#include "canvas/snapping.h"
#include "commands/itemstate.h"
#include "items/graphicsellipseitem.h"
#include "items/graphicsoneditem.h"
#include "items/graphicstextitem.h"
#include "items/itemgeometry.h"
#include "items/shapekind.h"
#include "tools/dashedoutline.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGraphicsPathItem>
#include <QSignalSpy>
#include <QToolBar>

namespace
{

constexpr double PointsPerMillimetre = 72.0 / 25.4;

QDoubleSpinBox *field(EditWindow &w, const char *name)
{
    return w.window->findChild<QDoubleSpinBox *>(QLatin1String(name));
}

// Types `text` into a field and confirms it with Enter, as a user does.
void typeInto(QDoubleSpinBox *box, const QString &text)
{
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Return);
}

void selectOnly(EditWindow &w, QGraphicsItem *item)
{
    w.scene->clearSelection();
    item->setSelected(true);
}

bool near(double a, double b, double within = 0.01)
{
    return std::abs(a - b) <= within;
}

} // namespace

class TestGeometryFields : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { QSettings().clear(); }

    // The corner and size read back as given, for every kind of box and
    // whatever its turn: applying what was read moves nothing.
    void geometryRoundTrips_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<double>("angle");
        for (const char *kind : {"rectangle", "ellipse", "text"}) {
            for (double angle : {0.0, 30.0, 90.0, -135.0})
                QTest::newRow(qPrintable(QStringLiteral("%1 at %2°").arg(kind).arg(angle)))
                    << QString::fromLatin1(kind) << angle;
        }
    }
    void geometryRoundTrips()
    {
        QFETCH(QString, kind);
        QFETCH(double, angle);
        EditWindow w;
        QGraphicsItem *item = nullptr;
        if (kind == QLatin1String("rectangle")) {
            item = w.addRect(QRectF(100, 80, 60, 40));
        } else {
            auto *box =
                kind == QLatin1String("ellipse")
                    ? static_cast<RectLikeItem *>(new GraphicsEllipseItem(QRect(0, 0, 60, 40)))
                    : new GraphicsTextItem(QRect(0, 0, 60, 40), false);
            box->commitGeometry();
            box->setPos(130, 100);
            w.scene->addItem(box);
            item = box;
        }
        item->setRotation(angle);
        const ItemGeometry before = ItemGeometry::of(item);
        QVERIFY(near(before.width, 60) && near(before.height, 40));
        const ItemState state = ItemState::capture(item);
        before.applyTo(item);
        QVERIFY(ItemState::capture(item) == state);

        ItemGeometry moved = before;
        moved.x += 10;
        moved.y -= 5;
        moved.width = 90;
        moved.angle = angle + 15;
        moved.applyTo(item);
        const ItemGeometry after = ItemGeometry::of(item);
        QVERIFY2(near(after.x, moved.x) && near(after.y, moved.y),
                 qPrintable(QStringLiteral("%1,%2").arg(after.x).arg(after.y)));
        QVERIFY(near(after.width, 90) && near(after.height, 40));
        QVERIFY(near(after.angle, angle + 15));
    }

    void fieldsFollowTheSelection()
    {
        EditWindow w;
        QVERIFY(w.exposed);
        GraphicsRectItem *rect = w.addRect(QRectF(100, 80, 60, 40));
        auto *barcode = new GraphicsOnedItem(QRect(0, 0, 100, 50), false);
        barcode->shapeKind = toInt(ShapeKind::oned);
        barcode->commitGeometry();
        barcode->setPos(300, 200);
        w.scene->addItem(barcode);
        const char *all[] = {"geometryX", "geometryY", "geometryWidth", "geometryHeight",
                             "geometryAngle"};

        for (const char *name : all)
            QVERIFY2(!field(w, name)->isEnabled(), name);
        selectOnly(w, rect);
        for (const char *name : all)
            QVERIFY2(field(w, name)->isEnabled(), name);
        QVERIFY(near(field(w, "geometryX")->value(), 100 / PointsPerMillimetre, 0.006));
        QVERIFY(near(field(w, "geometryWidth")->value(), 60 / PointsPerMillimetre, 0.006));
        // A barcode's size comes from its magnification.
        selectOnly(w, barcode);
        QVERIFY(field(w, "geometryX")->isEnabled());
        QVERIFY(!field(w, "geometryWidth")->isEnabled());
        QVERIFY(!field(w, "geometryHeight")->isEnabled());
        // Several items: no single place to show.
        rect->setSelected(true);
        for (const char *name : all)
            QVERIFY2(!field(w, name)->isEnabled(), name);
        // A move by mouse shows on the panels' refresh.
        selectOnly(w, rect);
        rect->moveBy(PointsPerMillimetre * 10, 0);
        QTRY_VERIFY(near(field(w, "geometryX")->value(), 100 / PointsPerMillimetre + 10, 0.006));
    }

    void typedValuesAreStepsInTheUnitChosen_data()
    {
        QTest::addColumn<QString>("unit");
        QTest::addColumn<double>("pointsPerUnit");
        QTest::newRow("mm") << "毫米" << PointsPerMillimetre;
        QTest::newRow("inch") << "英寸" << 72.0;
    }
    void typedValuesAreStepsInTheUnitChosen()
    {
        QFETCH(QString, unit);
        QFETCH(double, pointsPerUnit);
        EditWindow w;
        QVERIFY(w.exposed);
        GraphicsRectItem *rect = w.addRect(QRectF(100, 80, 60, 40));
        selectOnly(w, rect);
        auto *units = w.window->findChild<QComboBox *>(QStringLiteral("geometryUnit"));
        units->setCurrentIndex(units->findText(unit));
        w.stack->clear();
        const ItemState start = ItemState::capture(rect);

        typeInto(field(w, "geometryX"), QStringLiteral("2"));
        typeInto(field(w, "geometryWidth"), QStringLiteral("1"));
        typeInto(field(w, "geometryAngle"), QStringLiteral("90"));
        const ItemGeometry now = ItemGeometry::of(rect);
        QVERIFY(near(now.x, 2 * pointsPerUnit));
        QVERIFY(near(now.y, 80));
        QVERIFY(near(now.width, pointsPerUnit));
        QVERIFY(near(rect->rotation(), 90));
        QCOMPARE(w.stack->count(), 3);
        w.stack->undo();
        w.stack->undo();
        w.stack->undo();
        QVERIFY(ItemState::capture(rect) == start);
    }

    void boxesSnapToLinesInReach_data()
    {
        QTest::addColumn<QRectF>("moving");
        QTest::addColumn<QPointF>("offset");
        QTest::addColumn<int>("guides");
        // Another item at (200, 100)-(260, 140), the label 400 × 300, grid 20.
        QTest::newRow("left edge to its left edge")
            << QRectF(203, 250, 30, 30) << QPointF(-3, 0) << 1;
        QTest::newRow("right edge to its left edge")
            << QRectF(165.5, 250, 30, 30) << QPointF(4.5, 0) << 1;
        QTest::newRow("centres, both ways") << QRectF(216, 106, 30, 30) << QPointF(-1, -1) << 2;
        QTest::newRow("label centre") << QRectF(183, 250, 30, 20) << QPointF(2, 0) << 1;
        QTest::newRow("grid only, no guide") << QRectF(42, 251.5, 11, 11) << QPointF(-2, -2.5) << 0;
        QTest::newRow("out of reach") << QRectF(47, 287, 6, 6) << QPointF(0, 0) << 0;
    }
    void boxesSnapToLinesInReach()
    {
        QFETCH(QRectF, moving);
        QFETCH(QPointF, offset);
        QFETCH(int, guides);
        SnapTargets targets;
        targets.items << QRectF(200, 100, 60, 40);
        targets.label = QRectF(0, 0, 400, 300);
        targets.gridStep = 20;
        const SnapResult result = snapBox(moving, targets, 5);
        QCOMPARE(result.offset, offset);
        QCOMPARE(result.guides.size(), guides);
    }

    // The outline standing in for a dragged item has the canvas painted
    // again where it was, so no piece of it stays behind as a trail.
    void theDragOutlineLeavesNoTrail()
    {
        EditWindow w;
        GraphicsRectItem *rect = w.addRect(QRectF(100, 80, 60, 40));
        DashedOutline outline;
        outline.showOver(rect, w.scene);
        QCoreApplication::processEvents();
        const QRectF was = outline.pathItem()->sceneBoundingRect();
        QSignalSpy changed(w.scene, &QGraphicsScene::changed);
        outline.setPos(rect->pos() + QPointF(200, 150));
        QTRY_VERIFY(!changed.isEmpty());
        QRectF repainted;
        for (const QList<QVariant> &signal : changed) {
            for (const QRectF &r : signal.first().value<QList<QRectF>>())
                repainted |= r;
        }
        QVERIFY(repainted.contains(was));
        QVERIFY(repainted.contains(outline.pathItem()->sceneBoundingRect()));
        outline.clear();
    }

    // A drag by mouse in the window: the item lands on the other item's edge
    // with a guide shown while dragging; Alt drags freely; the View menu
    // turns snapping off.
    void draggingSnapsWithGuides_data()
    {
        QTest::addColumn<bool>("alt");
        QTest::addColumn<bool>("snappingOn");
        QTest::addColumn<double>("expectedLeft");
        QTest::newRow("snaps") << false << true << 300.0;
        QTest::newRow("Alt held") << true << true << 302.0;
        QTest::newRow("turned off") << false << false << 302.0;
    }
    void draggingSnapsWithGuides()
    {
        QFETCH(bool, alt);
        QFETCH(bool, snappingOn);
        QFETCH(double, expectedLeft);
        EditWindow w;
        QVERIFY(w.exposed);
        QAction *snapping = w.action("snappingAct");
        QVERIFY(snapping && snapping->isChecked());
        snapping->setChecked(snappingOn);
        w.addRect(QRectF(300, 50, 50, 40));
        GraphicsRectItem *dragged = w.addRect(QRectF(101, 201, 30, 30));
        selectOnly(w, dragged);
        w.stack->clear();

        const QPointF grab(116, 216);
        const Qt::KeyboardModifiers modifiers = alt ? Qt::AltModifier : Qt::NoModifier;
        ViewDriver::press(w.view, grab);
        ViewDriver::send(w.view, QEvent::MouseMove, grab + QPointF(100, 0), Qt::NoButton,
                         Qt::LeftButton, modifiers);
        ViewDriver::send(w.view, QEvent::MouseMove, grab + QPointF(201, 0), Qt::NoButton,
                         Qt::LeftButton, modifiers);
        QCOMPARE(w.scene->guides().isEmpty(), !(snappingOn && !alt));
        ViewDriver::send(w.view, QEvent::MouseButtonRelease, grab + QPointF(201, 0), Qt::LeftButton,
                         Qt::NoButton, modifiers);
        QVERIFY(w.scene->guides().isEmpty());
        const QRectF box = DrawScene::boxOf(dragged);
        QVERIFY2(near(box.left(), expectedLeft, 1.01), qPrintable(QString::number(box.left())));
        QCOMPARE(w.stack->count(), 1);
        w.stack->undo();
        QVERIFY(near(DrawScene::boxOf(dragged).left(), 101, 0.01));
    }
};

MARQUETTA_TEST_MAIN(TestGeometryFields)
#include "tst_geometryfields.moc"
