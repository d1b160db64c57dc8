/*
 * Tests the drawing scene: arrow-key nudging of selected items and the itemMoved signal, dispatch
 * of mouse events to the tool built for the current shape kind, the scene's view pointer, its
 * point comparison, and how it paints the white label, grid and border behind the items. Every
 * test starts from init, which gives it a new LabelDocument whose scene holds one ProbeItem
 * covering (100,100) to (150,140). DrawTool::currentShape is static and shared by all tests, so
 * both init and cleanup reset it to the selection kind. The file-scope RecordingTool is the one
 * tool the dispatch tests select, and init clears its log. The rendering tests take the probe item
 * out of the scene while drawing, so only the background is painted.
 */
#include "canvas/drawscene.h"
#include "canvas/drawtool.h"
#include "canvas/scenegrid.h"
#include "document/labeldocument.h"
#include "support/testmain.h"
#include "view/drawview.h"

#include <QGraphicsRectItem>
#include <QGraphicsSceneMouseEvent>
#include <QImage>
#include <QPainter>

namespace
{

// Kinds no real tool serves, so that the tests own their dispatch.
const ShapeKind recordedKind = static_cast<ShapeKind>(100);
// No tool is constructed with this kind, so findTool returns null for it and the scene drops mouse
// events while it is current.
const ShapeKind unservedKind = static_cast<ShapeKind>(101);

// Records what the scene hands it and passes presses, moves, releases and
// double clicks on to the scene's default handling, like the selection tool.
class RecordingTool : public DrawTool
{
public:
    // Passing recordedKind to the base constructor is what lets DrawTool::findTool(recordedKind)
    // return this instance, as findToolReturnsTheRegisteredToolOfTheKind checks.
    RecordingTool() : DrawTool(recordedKind) {}

    // Each handler calls the base handler first, then logs, then passes the event to
    // scene->mouseEvent; that last call lets the default press handling select the item under the
    // pointer, which mouseEventsGoToTheToolOfTheCurrentKind relies on.
    void mousePressEvent(QGraphicsSceneMouseEvent *event, DrawScene *scene) override
    {
        DrawTool::mousePressEvent(event, scene);
        calls << QStringLiteral("press");
        scene->mouseEvent(event);
    }
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event, DrawScene *scene) override
    {
        DrawTool::mouseMoveEvent(event, scene);
        calls << QStringLiteral("move");
        scene->mouseEvent(event);
    }
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event, DrawScene *scene) override
    {
        DrawTool::mouseReleaseEvent(event, scene);
        calls << QStringLiteral("release");
        scene->mouseEvent(event);
    }
    // No base call here: the event goes straight to scene->mouseEvent, which drops double clicks,
    // so items never receive them (see doubleClicksNeverReachItems).
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event, DrawScene *scene) override
    {
        calls << QStringLiteral("doubleclick");
        scene->mouseEvent(event);
    }

    // Ordered log of handler names, compared as a whole list in the dispatch tests.
    QStringList calls;
};

// A single instance that lives for the whole run, so its address can be compared with what
// findTool returns.
RecordingTool recordingTool;

// A selectable rectangle that notes the mouse events it receives.
class ProbeItem : public QGraphicsRectItem
{
public:
    // Selectable so that setSelected and click selection take effect on it.
    explicit ProbeItem(const QRectF &rect) : QGraphicsRectItem(rect)
    {
        setFlags(ItemIsSelectable | ItemIsMovable);
    }
    // Counters that show whether the scene forwarded a press or double click to the item.
    int presses = 0;
    int doubleClicks = 0;

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override
    {
        ++presses;
        QGraphicsRectItem::mousePressEvent(event);
    }
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event) override
    {
        ++doubleClicks;
        QGraphicsRectItem::mouseDoubleClickEvent(event);
    }
};

// sendEvent delivers synchronously, so the item's position and any itemMoved emissions can be
// checked on the very next line.
void sendKey(QGraphicsScene *scene, QEvent::Type type, int key)
{
    QKeyEvent event(type, key, Qt::NoModifier);
    QCoreApplication::sendEvent(scene, &event);
}

// One press followed by its release makes one nudge; the held-key test shows the release is where
// itemMoved is emitted.
void tapKey(QGraphicsScene *scene, int key)
{
    sendKey(scene, QEvent::KeyPress, key);
    sendKey(scene, QEvent::KeyRelease, key);
}

} // namespace

class TestDrawScene : public QObject
{
    Q_OBJECT
private slots:
    // Registering the pointer type lets QSignalSpy store itemMoved's first argument and lets
    // value<QGraphicsItem *>() read it back.
    void initTestCase() { qRegisterMetaType<QGraphicsItem *>(); }

    void init()
    {
        document = new LabelDocument;
        scene = document->scene();
        item = new ProbeItem(QRectF(0, 0, 50, 40));
        item->setPos(100, 100);
        scene->addItem(item);
        recordingTool.calls.clear();
        DrawTool::currentShape = ShapeKind::selection;
    }
    void cleanup()
    {
        delete document;
        DrawTool::currentShape = ShapeKind::selection;
    }

    // A bare DrawScene has a single item, a hover-accepting rect item, and no view until setView
    // is called.
    void constructorAddsOnePlainMarkerItem()
    {
        DrawScene fresh;
        const QList<QGraphicsItem *> items = fresh.items();
        QCOMPARE(items.size(), 1);
        QCOMPARE(items.first()->type(), int(QGraphicsRectItem::Type));
        QCOMPARE(items.first()->boundingRect().size(), QSizeF(1, 1)); // empty rect, pen width 1
        QVERIFY(items.first()->acceptHoverEvents());
        QVERIFY(fresh.view() == nullptr);
    }

    void findToolReturnsTheRegisteredToolOfTheKind()
    {
        QCOMPARE(DrawTool::findTool(recordedKind), &recordingTool);
        QVERIFY(DrawTool::findTool(unservedKind) == nullptr);
        QVERIFY(DrawTool::tools().contains(&recordingTool));
    }

    // Three taps move the item from x=100 to 97, and each release emits its own itemMoved with a
    // null item and an offset of (-1,0).
    void threeLeftTapsMoveAndAnnounceEachNudge()
    {
        item->setSelected(true);
        QSignalSpy moved(scene, &DrawScene::itemMoved);
        for (int i = 0; i < 3; ++i)
            tapKey(scene, Qt::Key_Left);
        QCOMPARE(item->pos(), QPointF(97, 100));
        QCOMPARE(moved.size(), 3);
        for (const QList<QVariant> &signal : moved) {
            QVERIFY(signal.at(0).value<QGraphicsItem *>() == nullptr);
            QCOMPARE(signal.at(1).toPointF(), QPointF(-1, 0));
        }
    }

    // Each row pairs an arrow key with the one-unit offset that a single tap should apply and
    // announce.
    void arrowKeysNudgeByOneUnit_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QPointF>("offset");
        QTest::newRow("left") << int(Qt::Key_Left) << QPointF(-1, 0);
        QTest::newRow("up") << int(Qt::Key_Up) << QPointF(0, -1);
        QTest::newRow("right") << int(Qt::Key_Right) << QPointF(1, 0);
        QTest::newRow("down") << int(Qt::Key_Down) << QPointF(0, 1);
    }
    void arrowKeysNudgeByOneUnit()
    {
        QFETCH(int, key);
        QFETCH(QPointF, offset);
        item->setSelected(true);
        QSignalSpy moved(scene, &DrawScene::itemMoved);
        tapKey(scene, key);
        QCOMPARE(item->pos(), QPointF(100, 100) + offset);
        QCOMPARE(moved.size(), 1);
        QCOMPARE(moved.first().at(1).toPointF(), offset);
    }

    // The four presses move the item 100→104 one unit at a time, but only the release emits,
    // carrying the summed (0,4).
    void heldArrowKeyAnnouncesTheWholeNudgeAtRelease()
    {
        item->setSelected(true);
        QSignalSpy moved(scene, &DrawScene::itemMoved);
        // Auto-repeat delivers several presses before one release.
        for (int i = 0; i < 4; ++i)
            sendKey(scene, QEvent::KeyPress, Qt::Key_Down);
        sendKey(scene, QEvent::KeyRelease, Qt::Key_Down);
        QCOMPARE(item->pos(), QPointF(100, 104));
        QCOMPARE(moved.size(), 1);
        QCOMPARE(moved.first().at(1).toPointF(), QPointF(0, 4));
    }

    // With nothing selected, the first tap moves nothing. If its (-1,0) had been kept, the later
    // right tap would announce (0,0) instead of (1,0).
    void arrowKeyWithoutSelectionMovesAndAnnouncesNothing()
    {
        QSignalSpy moved(scene, &DrawScene::itemMoved);
        tapKey(scene, Qt::Key_Left);
        QCOMPARE(item->pos(), QPointF(100, 100));
        QCOMPARE(moved.size(), 0);

        // The dropped offset does not leak into the next nudge.
        item->setSelected(true);
        tapKey(scene, Qt::Key_Right);
        QCOMPARE(moved.size(), 1);
        QCOMPARE(moved.first().at(1).toPointF(), QPointF(1, 0));
    }

    // The item has moved, so the move is announced (and can be undone)
    // even when another key came between the arrow and its release.
    void otherKeyBeforeReleaseStillAnnouncesTheMove()
    {
        // The Key_A press falls between the arrow's press and its release, yet the release still
        // announces the move already made.
        item->setSelected(true);
        QSignalSpy moved(scene, &DrawScene::itemMoved);
        sendKey(scene, QEvent::KeyPress, Qt::Key_Left);
        sendKey(scene, QEvent::KeyPress, Qt::Key_A);
        sendKey(scene, QEvent::KeyRelease, Qt::Key_Left);
        QCOMPARE(item->pos(), QPointF(99, 100));
        QCOMPARE(moved.size(), 1);
        QCOMPARE(moved.first().at(1).toPointF(), QPointF(-1, 0));
    }

    // Mouse dispatch is driven through a shown view's viewport; waiting for exposure ensures the
    // view is mapped before events are sent.
    void mouseEventsGoToTheToolOfTheCurrentKind()
    {
        DrawView view(document);
        view.resize(400, 300);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        DrawTool::currentShape = recordedKind;

        // Scene point (120,120) lies inside the probe item's rectangle (100,100)-(150,140).
        const QPoint inside = view.mapFromScene(QPointF(120, 120));
        QTest::mousePress(view.viewport(), Qt::LeftButton, Qt::NoModifier, inside);
        // Checked between press and release: the press alone has set downPos to the scene position
        // of the click.
        QCOMPARE(DrawTool::downPos, QPointF(120, 120));
        QTest::mouseRelease(view.viewport(), Qt::LeftButton, Qt::NoModifier, inside);
        QCOMPARE(recordingTool.calls, QStringList({"press", "release"}));
        // The tool passed the press on, so the default click selection ran.
        QVERIFY(item->isSelected());
        QCOMPARE(item->presses, 1);
        // A click without a drag returns to the selection kind.
        QCOMPARE(DrawTool::currentShape, ShapeKind::selection);
    }

    // With no tool for the kind, neither the click nor the double click reaches the tool or the
    // item, and the kind stays unserved instead of falling back to selection.
    void mouseEventsAreDroppedWhenNoToolServesTheKind()
    {
        DrawView view(document);
        view.resize(400, 300);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        DrawTool::currentShape = unservedKind;

        const QPoint inside = view.mapFromScene(QPointF(120, 120));
        QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, inside);
        QTest::mouseDClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, inside);
        QVERIFY(recordingTool.calls.isEmpty());
        QCOMPARE(item->presses, 0);
        QCOMPARE(item->doubleClicks, 0);
        QVERIFY(!item->isSelected());
        QCOMPARE(DrawTool::currentShape, unservedKind);
    }

    void doubleClicksNeverReachItems()
    {
        DrawView view(document);
        view.resize(400, 300);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        DrawTool::currentShape = recordedKind;

        const QPoint inside = view.mapFromScene(QPointF(120, 120));
        QTest::mouseDClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, inside);
        QVERIFY(recordingTool.calls.contains(QStringLiteral("doubleclick")));
        QCOMPARE(item->doubleClicks, 0);
    }

    // Calls scene->mouseEvent directly, with no view: a double-click event changes nothing, while
    // a press at the same point reaches the item and selects it.
    void mouseEventIgnoresEventTypesOtherThanPressMoveRelease()
    {
        item->setSelected(false);
        QGraphicsSceneMouseEvent doubleClick(QEvent::GraphicsSceneMouseDoubleClick);
        doubleClick.setScenePos(QPointF(120, 120));
        doubleClick.setButton(Qt::LeftButton);
        doubleClick.setButtons(Qt::LeftButton);
        scene->mouseEvent(&doubleClick);
        QCOMPARE(item->doubleClicks, 0);
        QCOMPARE(item->presses, 0);

        QGraphicsSceneMouseEvent press(QEvent::GraphicsSceneMousePress);
        press.setScenePos(QPointF(120, 120));
        press.setButton(Qt::LeftButton);
        press.setButtons(Qt::LeftButton);
        scene->mouseEvent(&press);
        QCOMPARE(item->presses, 1);
        QVERIFY(item->isSelected());
    }

    // setView stores the view; deleting the view must reset the pointer, or later cursor changes
    // would use a dangling view.
    void viewPointerIsClearedWhenTheViewGoes()
    {
        auto *view = new DrawView(document);
        scene->setView(view);
        QCOMPARE(scene->view(), static_cast<QGraphicsView *>(view));
        // From here on view() is null, and the setViewCursor call that follows must do nothing
        // rather than touch the deleted view.
        delete view;
        QVERIFY(scene->view() == nullptr);
        // Setting a cursor without a view is skipped, not a crash.
        DrawTool::setViewCursor(scene, Qt::CrossCursor);
    }

    // A difference of 1e-13 per axis counts as equal and 1e-9 does not, so the tolerance lies
    // between the two.
    void pointsEqualWithinTolerance_data()
    {
        QTest::addColumn<QPointF>("a");
        QTest::addColumn<QPointF>("b");
        QTest::addColumn<bool>("equal");
        QTest::newRow("same") << QPointF(3, 4) << QPointF(3, 4) << true;
        QTest::newRow("within") << QPointF(3, 4) << QPointF(3 + 1e-13, 4 - 1e-13) << true;
        QTest::newRow("x off") << QPointF(3, 4) << QPointF(3 + 1e-9, 4) << false;
        QTest::newRow("y off") << QPointF(3, 4) << QPointF(3, 4.5) << false;
    }
    void pointsEqualWithinTolerance()
    {
        QFETCH(QPointF, a);
        QFETCH(QPointF, b);
        QFETCH(bool, equal);
        QCOMPARE(pointsEqual(a, b), equal);
    }

    // Renders the scene rect into 800x600 over magenta, so any pixel left unpainted would stand
    // out. Grid lines fall on every 20th column and row, and the border falls on column 799 and
    // row 599.
    void backgroundPaintsWhiteLabelGridAndBorder()
    {
        QImage image(800, 600, QImage::Format_RGB32);
        image.fill(Qt::magenta);
        {
            QPainter painter(&image);
            // The item is taken out only while rendering and is put back before the block ends.
            scene->removeItem(item); // only the background
            scene->render(&painter, QRectF(0, 0, 800, 600), scene->sceneRect());
            scene->addItem(item);
        }

        // The thin pens blend into the white: grid pixels are cyan tinted
        // (less red than green), border pixels grey.
        const auto isGrid = [&image](int x, int y) {
            const QColor c = image.pixelColor(x, y);
            return c.red() < c.green();
        };
        // Grey means the three channels are equal and below 255, which tells a border pixel apart
        // from the white label and from the cyan-tinted grid.
        const auto isBorder = [&image](int x, int y) {
            const QColor c = image.pixelColor(x, y);
            return c.red() < 255 && c.red() == c.green() && c.green() == c.blue();
        };

        // A column holds grid pixels off the horizontal lines exactly when it
        // is a multiple of 20 left of the border; the same for rows.
        for (int x = 0; x < 800; ++x) {
            // Rows that are multiples of 20 are skipped because the horizontal lines cross every
            // column there. For example, x=40 must hold grid pixels, x=41 none, and x=799, the
            // border column, none.
            bool hasGrid = false;
            for (int y = 1; y < 599 && !hasGrid; ++y)
                hasGrid = y % 20 != 0 && isGrid(x, y);
            QVERIFY2(hasGrid == (x % 20 == 0 && x < 799), qPrintable(QString::number(x)));
        }
        for (int y = 0; y < 600; ++y) {
            bool hasGrid = false;
            for (int x = 1; x < 799 && !hasGrid; ++x)
                hasGrid = x % 20 != 0 && isGrid(x, y);
            QVERIFY2(hasGrid == (y % 20 == 0 && y < 599), qPrintable(QString::number(y)));
        }
        // The border column is grey in every row except where a horizontal grid line crosses it at
        // a multiple of 20.
        for (int y = 1; y < 599; ++y)
            QVERIFY2(y % 20 == 0 || isBorder(799, y), qPrintable(QString::number(y)));
        for (int x = 1; x < 799; ++x)
            QVERIFY2(x % 20 == 0 || isBorder(x, 599), qPrintable(QString::number(x)));
        // Between the lines the label is white.
        QCOMPARE(image.pixel(10, 10), qRgb(255, 255, 255));
        QCOMPARE(image.pixel(790, 590), qRgb(255, 255, 255));
        // Pixel (798,598), just inside the border, is white, so the border is exactly one pixel
        // wide.
        QCOMPARE(image.pixel(798, 598), qRgb(255, 255, 255));
    }

    // A view repaints the part that changed: the grid painted in pieces is
    // the grid painted whole, dashes included.
    void backgroundPaintedInPiecesIsPaintedWhole()
    {
        // The item is removed so that both images contain only the background.
        scene->removeItem(item);
        QImage whole(800, 600, QImage::Format_RGB32);
        {
            QPainter painter(&whole);
            scene->render(&painter, QRectF(0, 0, 800, 600), scene->sceneRect());
        }
        QImage pieces(800, 600, QImage::Format_RGB32);
        pieces.fill(Qt::magenta);
        // The split points 333, 250 and 41 are not multiples of 20, so the piece edges cut through
        // cells and lines must join across them.
        for (const QRect &piece : {QRect(0, 0, 333, 250), QRect(333, 0, 467, 250),
                                   QRect(0, 250, 41, 350), QRect(41, 250, 759, 350)}) {
            QPainter painter(&pieces);
            // The source and target rects are the same, so each piece is painted at 1:1 in its own
            // place.
            scene->render(&painter, QRectF(piece), QRectF(piece));
        }
        scene->addItem(item);
        // The comparison is exact, pixel for pixel.
        QCOMPARE(pieces, whole);
    }

    // Cells smaller than a pixel are not drawn one by one: a label of the
    // largest size shrunk into a small picture is white with its border.
    void gridOfSubPixelCellsIsLeftOut()
    {
        // Rendering 100000 units into 100 pixels scales by 0.001, so a 20-unit cell becomes 0.02
        // pixels. The image must come out white in the middle and at (1,1), with no grid drawn.
        DrawScene large;
        large.setSceneRect(0, 0, 100000, 100000);
        QImage image(100, 100, QImage::Format_RGB32);
        {
            QPainter painter(&image);
            large.render(&painter, QRectF(image.rect()), large.sceneRect());
        }
        QCOMPARE(image.pixel(50, 50), qRgb(255, 255, 255));
        QCOMPARE(image.pixel(1, 1), qRgb(255, 255, 255));
    }

    // The grid copied from its picture has the pixels stroking it gives, at
    // every zoom and wherever the label's corner falls within a pixel; so
    // does the second paint, which finds the picture made already. The grid
    // pen is thinner than a pixel and so drawn translucent: where a line
    // passes just outside the white label, over what lies around it, the
    // picture's own blending may round a colour the other way by one level.
    void gridFromItsPictureEqualsTheStrokedGrid_data()
    {
        // Rows mix scale with sub-pixel offsets; the last row's negative x places the label's
        // corner left of the image.
        QTest::addColumn<qreal>("scale");
        QTest::addColumn<QPointF>("offset");
        QTest::newRow("1:1") << 1.0 << QPointF(0, 0);
        QTest::newRow("1:1, off the pixels") << 1.0 << QPointF(0.3, 0.7);
        QTest::newRow("zoomed out") << 0.5 << QPointF(3.25, 1.5);
        QTest::newRow("zoomed in") << 1.44 << QPointF(7.6, 2.2);
        QTest::newRow("zoomed in far") << 4.3 << QPointF(10.4, 6.9);
        QTest::newRow("scrolled past the corner") << 1.44 << QPointF(-7.6, 2.2);
    }
    void gridFromItsPictureEqualsTheStrokedGrid()
    {
        QFETCH(qreal, scale);
        QFETCH(QPointF, offset);
        // paintGrid and paintGridDirectly are compared on the same grid object, so the picture
        // built on the first paintGrid call is kept for the second.
        SceneGrid grid;
        // 237x151 is not a multiple of 20, so the last column and row of cells are partial.
        const QRect label(0, 0, 237, 151);
        // The darkGray fill stands for what lies around the label. exposed is the whole image
        // mapped back into scene units through the inverted painter transform.
        const auto paint = [&](bool cached) {
            QImage image(1100, 700, QImage::Format_RGB32);
            image.fill(Qt::darkGray);
            QPainter painter(&image);
            painter.translate(offset);
            painter.scale(scale, scale);
            const QRectF exposed = painter.transform().inverted().mapRect(QRectF(image.rect()));
            if (cached)
                grid.paintGrid(&painter, label, exposed);
            else
                grid.paintGridDirectly(&painter, label, exposed);
            return image;
        };
        const QImage stroked = paint(false);
        // The label's pixel rect, aligned outward and then shrunk by one on each side, so it
        // contains only pixels that lie wholly inside the label. At scale 1 and offset 0 this
        // gives columns 1..235 and rows 1..149.
        const QRect white = QTransform::fromTranslate(offset.x(), offset.y())
                                .scale(scale, scale)
                                .mapRect(QRectF(label))
                                .toAlignedRect()
                                .adjusted(1, 1, -1, -1);
        // Both rounds compare against the same stroked image.
        for (int round = 0; round < 2; ++round) {
            const QImage copied = paint(true);
            for (int y = 0; y < stroked.height(); ++y) {
                for (int x = 0; x < stroked.width(); ++x) {
                    const QRgb a = stroked.pixel(x, y);
                    const QRgb b = copied.pixel(x, y);
                    // Exact match is required inside the label; one colour level of difference is
                    // allowed on every other pixel.
                    const int most = white.contains(x, y) ? 0 : 1;
                    if (std::abs(qRed(a) - qRed(b)) > most ||
                        std::abs(qGreen(a) - qGreen(b)) > most ||
                        std::abs(qBlue(a) - qBlue(b)) > most)
                        QFAIL(qPrintable(QStringLiteral("pixel %1,%2: %3 instead of %4")
                                             .arg(x)
                                             .arg(y)
                                             .arg(b, 8, 16)
                                             .arg(a, 8, 16)));
                }
            }
        }
    }

    void backgroundOutsideTheLabelIsTheSceneBrush()
    {
        // The source rect 700..900 × 500..700 straddles the label's corner. Target pixel (150,150)
        // maps to scene (850,650), outside the label, and shows the brush; (50,50) maps to
        // (750,550), inside, and is white.
        scene->setBackgroundBrush(Qt::darkGray);
        QImage image(200, 200, QImage::Format_RGB32);
        {
            QPainter painter(&image);
            scene->render(&painter, QRectF(0, 0, 200, 200), QRectF(700, 500, 200, 200));
        }
        QCOMPARE(image.pixel(150, 150), QColor(Qt::darkGray).rgb());
        QCOMPARE(image.pixel(50, 50), qRgb(255, 255, 255));
    }

private:
    // Fields are set up fresh in init for every test.
    LabelDocument *document = nullptr;
    DrawScene *scene = nullptr;
    ProbeItem *item = nullptr;
};

MARQUETTA_TEST_MAIN(TestDrawScene)
#include "tst_drawscene.moc"
