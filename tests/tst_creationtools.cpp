/*
 * Drives the creation tools with mouse events sent to a ToolCanvas view and checks what ends up in
 * its DrawScene. DrawTool keeps its state in statics (the current shape, select mode and drag
 * handle), so init and cleanup reset them and the dialog hooks around every test. Most tests then
 * read the statics to see the tool return to selection and idle. Rectangle-like kinds are drawn by
 * a press, moves and a release, while path kinds are drawn by clicks ending in a double click.
 * ModalDialogs hooks answer the file dialog that the image tool opens. Item classes are compared
 * by typeid name, so a GraphicsBezier does not pass for its GraphicsPolygonItem base.
 */
#include "support/testmain.h"
#include "support/viewdriver.h"

#include "base/fontsetup.h"
#include "canvas/drawtool.h"
#include "items/graphicsbezier.h"
#include "items/graphicsellipseitem.h"
#include "items/graphicsimgitem.h"
#include "items/graphicsjpitem.h"
#include "items/graphicslineitem.h"
#include "items/graphicsoneditem.h"
#include "items/graphicspolygonitem.h"
#include "items/graphicsrectitem.h"
#include "items/graphicstextitem.h"
#include "items/graphicstwoditem.h"
#include "items/labelcheck.h"
#include "items/shapeops.h"
#include "ui/modaldialogs.h"

#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>
#include <typeinfo>

using namespace ViewDriver;

namespace
{

// Keeps only items that ShapeOps counts as shapes and that have no parent item, so a count of one
// means one top-level shape.
QList<QGraphicsItem *> shapesIn(QGraphicsScene &scene)
{
    QList<QGraphicsItem *> shapes;
    for (QGraphicsItem *item : scene.items()) {
        if (ShapeOps::isShape(item) && !item->parentItem())
            shapes << item;
    }
    return shapes;
}

QRectF sceneRectOf(const QGraphicsItem *item)
{
    // Maps ShapeOps' local rectangle into the scene, giving the bounding rectangle of the item's
    // transformed box.
    return item->mapRectToScene(ShapeOps::localRect(item));
}

QPolygonF vertices(std::initializer_list<QPointF> points)
{
    return QPolygonF(QVector<QPointF>(points));
}

QPolygonF sceneVertices(const GraphicsPolygonItem *item)
{
    return item->mapToScene(item->points);
}

// Notes the order of the scene's add and resize announcements.
QStringList *recordSignals(DrawScene &scene, QObject *context)
{
    // The log lives on the heap and is deleted when context is destroyed. Both signal connections
    // use context as receiver, so they end together with it and never write to a deleted list.
    // Each resize is logged with its handle number, and each add as "added".
    auto *log = new QStringList;
    QObject::connect(&scene, &DrawScene::itemResize, context,
                     [log](QGraphicsItem *, int handle, const QPointF &) {
                         *log << QStringLiteral("resize %1").arg(handle);
                     });
    QObject::connect(&scene, &DrawScene::itemAdded, context,
                     [log](QGraphicsItem *) { *log << QStringLiteral("added"); });
    QObject::connect(context, &QObject::destroyed, [log] { delete log; });
    return log;
}

QString classOf(const QGraphicsItem *item)
{
    // typeid of the dereferenced item yields the dynamic type. The name is only compared with
    // className's result, never read as text.
    return QString::fromLatin1(typeid(*item).name());
}

template <typename T> QString className()
{
    return QString::fromLatin1(typeid(T).name());
}

} // namespace

class TestCreationTools : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { qRegisterMetaType<QGraphicsItem *>(); }

    void init()
    {
        // These statics persist between tests; resetting them keeps a test that stopped midway
        // from leaving a tool chosen for the next one.
        DrawTool::currentShape = ShapeKind::selection;
        DrawTool::selectMode = idle;
        DrawTool::dragHandle = 0;
        // Clears hooks left by an earlier test before the default open-file hook is installed.
        ModalDialogs::resetHooks();
        // The image tool asks for a picture after every drag.
        ModalDialogs::setOpenFileHook([this](QWidget *, const QString &, const QString &,
                                             const QString &) { return picture(); });
    }
    void cleanup()
    {
        DrawTool::currentShape = ShapeKind::selection;
        DrawTool::selectMode = idle;
        DrawTool::dragHandle = 0;
        ModalDialogs::resetHooks();
    }

    void registryHoldsOneToolPerKind()
    {
        QMap<int, int> perKind;
        for (DrawTool *tool : DrawTool::tools())
            ++perKind[toInt(tool->kind)];
        // The registry must hold 14 tools, with exactly one for each kind from selection through
        // jp. findTool must return the tool of the kind asked for.
        QCOMPARE(DrawTool::tools().size(), 14);
        for (int kind = toInt(ShapeKind::selection); kind <= toInt(ShapeKind::jp); ++kind) {
            QCOMPARE(perKind.value(kind), 1);
            QCOMPARE(toInt(DrawTool::findTool(static_cast<ShapeKind>(kind))->kind), kind);
        }
    }

    void dragCreates_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("itemClass");
        QTest::addColumn<bool>("rounded");
        // storedKind is -1 for the geometric rows and 9 to 13 for the content rows; dragCreates
        // compares it with ShapeOps::shapeKind.
        QTest::addColumn<int>("storedKind");
        QTest::newRow("rectangle")
            << int(ShapeKind::rectangle) << className<GraphicsRectItem>() << false << -1;
        QTest::newRow("roundrect")
            << int(ShapeKind::roundrect) << className<GraphicsRectItem>() << true << -1;
        QTest::newRow("ellipse") << int(ShapeKind::ellipse) << className<GraphicsEllipseItem>()
                                 << false << -1;
        QTest::newRow("text") << int(ShapeKind::text) << className<GraphicsTextItem>() << true << 9;
        QTest::newRow("img") << int(ShapeKind::img) << className<GraphicsImgItem>() << true << 10;
        QTest::newRow("oned") << int(ShapeKind::oned) << className<GraphicsOnedItem>() << true
                              << 11;
        QTest::newRow("twod") << int(ShapeKind::twod) << className<GraphicsTwodItem>() << true
                              << 12;
        QTest::newRow("jp") << int(ShapeKind::jp) << className<GraphicsJpItem>() << true << 13;
    }

    void dragCreates()
    {
        QFETCH(int, kind);
        QFETCH(QString, itemClass);
        QFETCH(bool, rounded);
        QFETCH(int, storedKind);
        ToolCanvas canvas;
        QObject context;
        QStringList *log = recordSignals(canvas.scene, &context);
        QSignalSpy added(&canvas.scene, &DrawScene::itemAdded);
        DrawTool::currentShape = static_cast<ShapeKind>(kind);

        // The press alone puts the tool into sizing with drag handle 5, before any move.
        press(canvas.view, QPointF(100, 100));
        QCOMPARE(DrawTool::selectMode, sizing);
        QCOMPARE(DrawTool::dragHandle, 5);
        // Four moves of (25, 15) each end at (200, 160), the release point. Each move logs one
        // "resize 5", and the add comes only after all of them.
        for (int step = 1; step <= 4; ++step)
            move(canvas.view, QPointF(100 + 25 * step, 100 + 15 * step));
        QCOMPARE(canvas.view->cursor().shape(), Qt::CrossCursor);
        release(canvas.view, QPointF(200, 160));

        const QStringList expected{QStringLiteral("resize 5"), QStringLiteral("resize 5"),
                                   QStringLiteral("resize 5"), QStringLiteral("resize 5"),
                                   QStringLiteral("added")};
        QCOMPARE(*log, expected);
        const QList<QGraphicsItem *> shapes = shapesIn(canvas.scene);
        QCOMPARE(shapes.size(), 1);
        QGraphicsItem *item = shapes.first();
        // The item passed with itemAdded is the same item left in the scene.
        QCOMPARE(added.first().first().value<QGraphicsItem *>(), item);
        QCOMPARE(classOf(item), itemClass);
        // Every row's class is read through RectLikeItem here; only the rectangle and ellipse rows
        // expect rounded false.
        QCOMPARE(static_cast<RectLikeItem *>(item)->rounded, rounded);
        QCOMPARE(ShapeOps::shapeKind(item), storedKind);
        // The corner follows the pointer from one unit beside the press. A
        // barcode's box is its symbol: the width sets the magnification in
        // whole percent, the height the bar height, and a QR Code stays
        // square. A retail symbol drawn lower than its standard's bar height
        // grows down to that height.
        const QRectF box = sceneRectOf(item);
        // Rows below 11 (-1, 9 and 10) keep the dragged box exactly. Press (100, 100) and release
        // (200, 160), with the corner one unit in, give (101, 101) at 99 x 59.
        if (storedKind < 11) {
            QCOMPARE(box, QRectF(101, 101, 99, 59));
        } else {
            QCOMPARE(box.topLeft(), QPointF(101, 101));
            QVERIFY2(qAbs(box.width() - 99) <= 1, qPrintable(QString::number(box.width())));
            // The twod row (12) expects height equal to width, and the jp row (13) only needs a
            // height above 59. The oned row must be within half a unit of 59.
            const qreal height = storedKind == 12 ? box.width() : 59;
            if (storedKind == 13)
                QVERIFY2(box.height() > height, qPrintable(QString::number(box.height())));
            else
                QVERIFY2(qAbs(box.height() - height) <= 0.5,
                         qPrintable(QString::number(box.height())));
        }
        // A finished drag leaves the new item selected and hands control back to the selection
        // tool in idle.
        QVERIFY(item->isSelected());
        QCOMPARE(DrawTool::currentShape, ShapeKind::selection);
        QCOMPARE(DrawTool::selectMode, idle);
    }

    void dragUpAndLeftMirrors()
    {
        ToolCanvas canvas;
        QSignalSpy resized(&canvas.scene, &DrawScene::itemResize);
        DrawTool::currentShape = ShapeKind::rectangle;
        drag(canvas.view, QPointF(200, 200), QPointF(150, 170));
        // The third argument of the last itemResize carries the scale; both parts negative shows
        // the drag was mirrored in x and y.
        const QPointF scale = resized.last().at(2).toPointF();
        QVERIFY(scale.x() < 0 && scale.y() < 0);
        // A press at (200, 200) and a release at (150, 170) give a box from the release point to
        // one past the press: 51 x 31.
        QCOMPARE(sceneRectOf(shapesIn(canvas.scene).first()), QRectF(150, 170, 51, 31));
    }

    void clickWithoutDragCreatesNothing_data()
    {
        QTest::addColumn<int>("kind");
        for (ShapeKind shape :
             {ShapeKind::rectangle, ShapeKind::roundrect, ShapeKind::ellipse, ShapeKind::text,
              ShapeKind::img, ShapeKind::oned, ShapeKind::twod, ShapeKind::jp}) {
            const int kind = toInt(shape);
            QTest::newRow(qPrintable(QString::number(kind))) << kind;
        }
    }

    void clickWithoutDragCreatesNothing()
    {
        QFETCH(int, kind);
        ToolCanvas canvas;
        QSignalSpy added(&canvas.scene, &DrawScene::itemAdded);
        // The hook counts calls and returns an empty path; the test expects it never to run,
        // because a bare click must end before the image tool asks for a file.
        int fileDialogs = 0;
        ModalDialogs::setOpenFileHook([&](QWidget *, const QString &, const QString &,
                                          const QString &) { return ++fileDialogs, QString(); });
        DrawTool::currentShape = static_cast<ShapeKind>(kind);
        // Press and release at one point, with no move between them.
        click(canvas.view, QPointF(300, 300));
        QVERIFY(shapesIn(canvas.scene).isEmpty());
        QCOMPARE(added.count(), 0);
        QCOMPARE(fileDialogs, 0);
        QCOMPARE(DrawTool::currentShape, ShapeKind::selection);
        QCOMPARE(DrawTool::selectMode, idle);
    }

    void rightButtonDrawsNothing()
    {
        ToolCanvas canvas;
        QSignalSpy added(&canvas.scene, &DrawScene::itemAdded);
        DrawTool::currentShape = ShapeKind::rectangle;
        // The right button is used for the press, the move and the release alike.
        press(canvas.view, QPointF(100, 100), Qt::RightButton);
        move(canvas.view, QPointF(150, 150), Qt::RightButton);
        release(canvas.view, QPointF(150, 150), Qt::RightButton);
        QVERIFY(shapesIn(canvas.scene).isEmpty());
        QCOMPARE(added.count(), 0);
    }

    void contentFonts_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("ocrb");
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<QString>("family");
        const QString ocrb = QStringLiteral("OCRB");
        // New text starts in a face that has Chinese; barcodes in OCR-B.
        QTest::newRow("text") << int(ShapeKind::text) << true << 20 << defaultTextFamily();
        QTest::newRow("oned") << int(ShapeKind::oned) << true << 20 << ocrb;
        QTest::newRow("jp") << int(ShapeKind::jp) << true << 19 << ocrb;
        QTest::newRow("twod") << int(ShapeKind::twod) << false << 0 << QString();
    }

    void contentFonts()
    {
        QFETCH(int, kind);
        QFETCH(bool, ocrb);
        QFETCH(int, pixelSize);
        QFETCH(QString, family);
        ToolCanvas canvas;
        DrawTool::currentShape = static_cast<ShapeKind>(kind);
        drag(canvas.view, QPointF(100, 100), QPointF(300, 200));
        QGraphicsItem *item = shapesIn(canvas.scene).first();
        // barcodeSettings also yields the font of text items, not only of barcodes.
        const QFont font = ShapeOps::barcodeSettings(item)->font;
        if (ocrb) {
            QCOMPARE(font.family(), family);
            // The weight is 75, and the pixel size is 20 for text and oned and 19 for jp.
            QCOMPARE(font.weight(), 75);
            QCOMPARE(font.pixelSize(), pixelSize);
        } else {
            // twod gets no font of its own from the drag; it must equal the font of a freshly
            // constructed GraphicsTwodItem.
            QCOMPARE(font, GraphicsTwodItem(QRect(1, 1, 1, 1), true).font);
        }
    }

    // A barcode just drawn prints within its standard's limits: no warning
    // greets the first print of a new label.
    void newBarcodesPrintWithinTheirLimits_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("oned") << int(ShapeKind::oned);
        QTest::newRow("jp") << int(ShapeKind::jp);
        QTest::newRow("twod") << int(ShapeKind::twod);
    }

    void newBarcodesPrintWithinTheirLimits()
    {
        QFETCH(int, kind);
        ToolCanvas canvas;
        DrawTool::currentShape = static_cast<ShapeKind>(kind);
        drag(canvas.view, QPointF(100, 100), QPointF(300, 200));
        auto *barcode = dynamic_cast<BarcodeItem *>(shapesIn(canvas.scene).first());
        QVERIFY(barcode);
        // Any warnings, joined one per line, become the failure message.
        const QStringList warnings = LabelCheck::barcodeWarnings(barcode, nullptr, 300);
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
    }

    // A cancelled dialog places nothing; a picked picture is kept by its
    // absolute path.
    void imageToolAsksForTheFile_data()
    {
        QTest::addColumn<bool>("pick");
        QTest::newRow("cancelled") << false;
        QTest::newRow("picked") << true;
    }

    void imageToolAsksForTheFile()
    {
        QFETCH(bool, pick);
        QTemporaryDir dir;
        QImage picture(4, 4, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        const QString chosen = pick ? dir.filePath(QStringLiteral("logo.png")) : QString();
        // The picture is written only in the picked row. In the cancelled row chosen stays empty,
        // and the hook returns it as the dialog's answer.
        QVERIFY(!pick || picture.save(chosen));
        ToolCanvas canvas;
        QSignalSpy added(&canvas.scene, &DrawScene::itemAdded);
        QStringList asked;
        ModalDialogs::setOpenFileHook(
            [&](QWidget *parent, const QString &, const QString &dir, const QString &) {
                // Records whether a parent widget was passed, plus the start directory; the test
                // expects a single call with no parent and an empty directory.
                asked << QStringLiteral("%1|%2").arg(parent ? "parent" : "none", dir);
                return chosen;
            });
        DrawTool::currentShape = ShapeKind::img;
        drag(canvas.view, QPointF(100, 100), QPointF(300, 200));
        QCOMPARE(asked, QStringList{QStringLiteral("none|")});
        // A picked file adds one item and an empty answer adds none; in both rows the tool returns
        // to selection.
        QCOMPARE(added.count(), pick ? 1 : 0);
        QCOMPARE(shapesIn(canvas.scene).size(), pick ? 1 : 0);
        if (pick) {
            auto *image = dynamic_cast<GraphicsImgItem *>(shapesIn(canvas.scene).first());
            QVERIFY(image);
            QCOMPARE(image->filepath, chosen);
        }
        QCOMPARE(DrawTool::currentShape, ShapeKind::selection);
    }

    // The file dialog runs a nested event loop; the label may be closed
    // meanwhile, taking the new item with it.
    void imageToolSurvivesItsLabelClosingDuringTheDialog()
    {
        auto canvas = std::make_unique<ToolCanvas>();
        bool closed = false;
        ModalDialogs::setOpenFileHook(
            [&](QWidget *, const QString &, const QString &, const QString &) {
                // Destroys the view and scene while the tool is still handling the release that
                // opened this dialog. The test passes if nothing crashes and the tool still
                // resets.
                canvas.reset();
                closed = true;
                return QStringLiteral("/labels/logo.png");
            });
        DrawTool::currentShape = ShapeKind::img;
        // canvas is gone after the release; keep what the driver needs.
        QGraphicsView *view = canvas->view;
        press(view, QPointF(100, 100));
        move(view, QPointF(200, 200));
        // The hook runs during this release.
        release(view, QPointF(200, 200));
        QVERIFY(closed);
        QCOMPARE(DrawTool::currentShape, ShapeKind::selection);
    }

    // --- path items

    void lineByDrag()
    {
        ToolCanvas canvas;
        QSignalSpy added(&canvas.scene, &DrawScene::itemAdded);
        DrawTool::currentShape = ShapeKind::line;
        drag(canvas.view, QPointF(100, 100), QPointF(200, 150));
        QCOMPARE(added.count(), 1);
        auto *item =
            dynamic_cast<GraphicsLineItem *>(added.first().first().value<QGraphicsItem *>());
        QVERIFY(item);
        // A drag gives a two-vertex line from the press point to the release point.
        QCOMPARE(sceneVertices(item), vertices({QPointF(100, 100), QPointF(200, 150)}));
        QCOMPARE(DrawTool::currentShape, ShapeKind::selection);
        QCOMPARE(DrawTool::selectMode, idle);
    }

    void lineByClickIsOneUnitLong()
    {
        ToolCanvas canvas;
        QSignalSpy added(&canvas.scene, &DrawScene::itemAdded);
        DrawTool::currentShape = ShapeKind::line;
        click(canvas.view, QPointF(100, 100));
        QCOMPARE(added.count(), 1);
        auto *item = dynamic_cast<GraphicsLineItem *>(shapesIn(canvas.scene).first());
        QVERIFY(item);
        // With no movement, the second vertex sits one unit right of the click: (100, 100) to
        // (101, 100).
        QCOMPARE(sceneVertices(item), vertices({QPointF(100, 100), QPointF(101, 100)}));
    }

    void pointByPoint_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("itemClass");
        QTest::newRow("polygon") << int(ShapeKind::polygon) << className<GraphicsPolygonItem>();
        QTest::newRow("polyline") << int(ShapeKind::polyline) << className<GraphicsBezier>();
        QTest::newRow("bezier") << int(ShapeKind::bezier) << className<GraphicsBezier>();
    }

    void pointByPoint()
    {
        QFETCH(int, kind);
        QFETCH(QString, itemClass);
        ToolCanvas canvas;
        QSignalSpy added(&canvas.scene, &DrawScene::itemAdded);
        DrawTool::currentShape = static_cast<ShapeKind>(kind);
        const QPolygonF clicks =
            vertices({QPointF(100, 100), QPointF(200, 100), QPointF(220, 180), QPointF(150, 200)});

        // The first click starts the item. Each middle vertex is a button-less move followed by a
        // click, and the last vertex is only a move before the double click.
        click(canvas.view, clicks.at(0));
        for (int i = 1; i < clicks.size() - 1; ++i) {
            move(canvas.view, clicks.at(i), Qt::NoButton);
            click(canvas.view, clicks.at(i));
        }
        move(canvas.view, clicks.last(), Qt::NoButton);
        // Until the double click nothing is announced and the tool keeps its kind.
        QCOMPARE(added.count(), 0);
        QCOMPARE(DrawTool::currentShape, static_cast<ShapeKind>(kind));
        doubleClick(canvas.view, clicks.last());

        QCOMPARE(added.count(), 1);
        auto *item = dynamic_cast<GraphicsPolygonItem *>(shapesIn(canvas.scene).first());
        QVERIFY(item);
        QCOMPARE(classOf(item), itemClass);
        if (kind != toInt(ShapeKind::polygon))
            QCOMPARE(static_cast<GraphicsBezier *>(item)->curved, kind == toInt(ShapeKind::bezier));
        // The double click's own press added a spare vertex; it is gone.
        QCOMPARE(sceneVertices(item), clicks);
        // Eight handles plus one per vertex, so four clicks give 12.
        QCOMPARE(item->handleCount(), 8 + clicks.size());
        // After finishing, the stored initial points match the final points.
        QCOMPARE(item->initialPoints, item->points);
        QCOMPARE(DrawTool::currentShape, ShapeKind::selection);
        QCOMPARE(DrawTool::selectMode, idle);
        QCOMPARE(DrawTool::dragHandle, 0);
    }

    void rightButtonNeitherAddsNorFinishes()
    {
        ToolCanvas canvas;
        QSignalSpy added(&canvas.scene, &DrawScene::itemAdded);
        DrawTool::currentShape = ShapeKind::polygon;
        click(canvas.view, QPointF(100, 100));
        move(canvas.view, QPointF(200, 100), Qt::NoButton);
        auto *item = dynamic_cast<GraphicsPolygonItem *>(shapesIn(canvas.scene).first());
        QVERIFY(item);
        // One click and one move leave two points: the clicked one and one trailing the pointer.
        QCOMPARE(item->points.size(), 2);

        click(canvas.view, QPointF(200, 100), Qt::RightButton);
        doubleClick(canvas.view, QPointF(200, 100), Qt::RightButton);
        // Right clicks and right double clicks neither add a point nor finish the item.
        QCOMPARE(item->points.size(), 2);
        QCOMPARE(added.count(), 0);
        QCOMPARE(DrawTool::currentShape, ShapeKind::polygon);

        move(canvas.view, QPointF(150, 180), Qt::NoButton);
        // The trailing vertex follows button-less moves.
        QCOMPARE(sceneVertices(item).last(), QPointF(150, 180));
        doubleClick(canvas.view, QPointF(150, 180));
        QCOMPARE(added.count(), 1);
        // Only two vertices remain, because the trailing point was moved rather than added and the
        // right clicks left nothing behind.
        QCOMPARE(sceneVertices(item), vertices({QPointF(100, 100), QPointF(150, 180)}));
    }

    void anotherToolLeavesThePolygonUnfinished()
    {
        ToolCanvas canvas;
        QSignalSpy added(&canvas.scene, &DrawScene::itemAdded);
        DrawTool::currentShape = ShapeKind::polygon;
        click(canvas.view, QPointF(100, 100));
        move(canvas.view, QPointF(200, 100), Qt::NoButton);
        auto *unfinished = dynamic_cast<GraphicsPolygonItem *>(shapesIn(canvas.scene).first());
        QVERIFY(unfinished);

        // What picking a tool in the tool bar does.
        canvas.scene.clearSelection();
        DrawTool::currentShape = ShapeKind::rectangle;
        drag(canvas.view, QPointF(300, 300), QPointF(400, 400));
        QCOMPARE(added.count(), 1);

        DrawTool::currentShape = ShapeKind::polygon;
        click(canvas.view, QPointF(500, 100));
        // Three shapes: the abandoned polygon, the rectangle and the new polygon's start. The
        // abandoned one keeps its two points, with its last vertex where the pointer left it.
        QCOMPARE(shapesIn(canvas.scene).size(), 3);
        QCOMPARE(unfinished->points.size(), 2);
        QCOMPARE(sceneVertices(unfinished).last(), QPointF(200, 100));
    }

    // The selection tool picked while a polygon is unfinished inherits a
    // vertex drag state; moves without a button must not act on it.
    void selectionToolIgnoresALeftoverVertexDrag()
    {
        ToolCanvas canvas;
        QSignalSpy resized(&canvas.scene, &DrawScene::itemResize);
        QSignalSpy control(&canvas.scene, &DrawScene::itemControl);
        DrawTool::currentShape = ShapeKind::polygon;
        click(canvas.view, QPointF(100, 100));
        move(canvas.view, QPointF(200, 100), Qt::NoButton);
        auto *unfinished = dynamic_cast<GraphicsPolygonItem *>(shapesIn(canvas.scene).first());
        QVERIFY(unfinished && unfinished->isSelected());
        const QPolygonF before = sceneVertices(unfinished);

        DrawTool::currentShape = ShapeKind::selection; // the selection tool keeps the selection
        // The unfinished polygon would follow these button-less moves; here its vertices stay put
        // and no resize or control signal fires.
        move(canvas.view, QPointF(260, 180), Qt::NoButton);
        move(canvas.view, QPointF(300, 220), Qt::NoButton);
        QCOMPARE(sceneVertices(unfinished), before);
        QCOMPARE(resized.count(), 0);
        QCOMPARE(control.count(), 0);
    }

    void closedLabelOrDeletedItemIsNotContinued_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("label and its scene gone") << QStringLiteral("scene");
        QTest::newRow("label window closed") << QStringLiteral("view");
        QTest::newRow("item deleted") << QStringLiteral("item");
    }

    void closedLabelOrDeletedItemIsNotContinued()
    {
        QFETCH(QString, how);
        auto first = std::make_unique<ToolCanvas>();
        DrawTool::currentShape = ShapeKind::polygon;
        click(first->view, QPointF(100, 100));
        move(first->view, QPointF(200, 100), Qt::NoButton);
        // QPointer turns null once the item is deleted, which the checks below read.
        QPointer<GraphicsPolygonItem> unfinished =
            dynamic_cast<GraphicsPolygonItem *>(shapesIn(first->scene).first());
        QVERIFY(unfinished);

        std::unique_ptr<ToolCanvas> second;
        // "scene" destroys the whole canvas. "view" closes the window and flushes deferred
        // deletes, leaving the scene and item alive. "item" deletes only the polygon and keeps
        // drawing on the same canvas.
        if (how == QLatin1String("scene")) {
            first.reset();
            second = std::make_unique<ToolCanvas>();
        } else if (how == QLatin1String("view")) {
            first->view->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QVERIFY(!first->view);
            second = std::make_unique<ToolCanvas>();
        } else {
            first->scene.removeItem(unfinished);
            delete unfinished.data();
            second = std::move(first);
        }
        // Only the closed-window case may leave the unfinished item alive.
        QVERIFY(!unfinished || how == QLatin1String("view"));

        QSignalSpy added(&second->scene, &DrawScene::itemAdded);
        click(second->view, QPointF(300, 300));
        move(second->view, QPointF(400, 300), Qt::NoButton);
        click(second->view, QPointF(400, 300));
        move(second->view, QPointF(350, 380), Qt::NoButton);
        doubleClick(second->view, QPointF(350, 380));
        // The new polygon has exactly the three clicked vertices, with nothing carried over. An
        // unfinished item that is still alive keeps its two points.
        QCOMPARE(added.count(), 1);
        auto *drawn = dynamic_cast<GraphicsPolygonItem *>(shapesIn(second->scene).first());
        QVERIFY(drawn);
        QCOMPARE(sceneVertices(drawn),
                 vertices({QPointF(300, 300), QPointF(400, 300), QPointF(350, 380)}));
        if (unfinished)
            QCOMPARE(unfinished->points.size(), 2);
    }

private:
    // A small picture the file dialog stand-in picks.
    QString picture()
    {
        // Writes a 4 x 4 blue PNG into the temporary directory on first use, then returns the same
        // path on every later call.
        const QString path = pictures.filePath(QStringLiteral("picked.png"));
        if (!QFile::exists(path)) {
            QImage image(4, 4, QImage::Format_RGB32);
            image.fill(Qt::blue);
            image.save(path);
        }
        return path;
    }
    // Lives as long as the test object, so one picture serves every test.
    QTemporaryDir pictures;
};

MARQUETTA_TEST_MAIN(TestCreationTools)
#include "tst_creationtools.moc"
