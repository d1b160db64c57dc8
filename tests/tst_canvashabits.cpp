#include "support/testmain.h"
#include "support/viewdriver.h"

#include "app/mainwindow.h"
#include "canvas/drawscene.h"
#include "canvas/drawtool.h"
#include "document/labeldocument.h"
#include "items/graphicsrectitem.h"
#include "view/drawview.h"
#include "view/viewnavigator.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QWheelEvent>

#include <cmath>
#include <memory>

// A label window as the main window makes it, at a known size, with the
// navigator installed.
class NavigatedView
{
public:
    NavigatedView() : document(new LabelDocument), scene(document->scene())
    {
        view = std::make_unique<DrawView>(document);
        scene->setView(view.get());
        view->setTransformationAnchor(QGraphicsView::AnchorUnderMouse);
        new ViewNavigator(view.get());
        view->resize(500, 400);
        view->show();
        DrawTool::currentShape = ShapeKind::selection;
    }
    ~NavigatedView()
    {
        view.reset();
        delete document;
        DrawTool::currentShape = ShapeKind::selection;
        DrawTool::selectMode = idle;
    }

    void wheel(const QPoint &at, int delta, Qt::KeyboardModifiers modifiers)
    {
        QWidget *viewport = view->viewport();
        QWheelEvent event(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                          modifiers, Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewport, &event);
    }
    void mouse(QEvent::Type type, const QPoint &at, Qt::MouseButton button, Qt::MouseButtons held)
    {
        QWidget *viewport = view->viewport();
        QMouseEvent event(type, at, viewport->mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(viewport, &event);
    }
    void key(QEvent::Type type, Qt::Key key)
    {
        QKeyEvent event(type, key, Qt::NoModifier);
        QApplication::sendEvent(view.get(), &event);
    }
    void drag(const QPoint &from, const QPoint &to, Qt::MouseButton button)
    {
        mouse(QEvent::MouseButtonPress, from, button, button);
        mouse(QEvent::MouseMove, (from + to) / 2, Qt::NoButton, button);
        mouse(QEvent::MouseMove, to, Qt::NoButton, button);
        mouse(QEvent::MouseButtonRelease, to, button, Qt::NoButton);
    }
    double zoom() const { return view->transform().m11(); }
    QPoint scroll() const
    {
        return QPoint(view->horizontalScrollBar()->value(), view->verticalScrollBar()->value());
    }

    LabelDocument *document;
    DrawScene *scene;
    std::unique_ptr<DrawView> view;
};

class TestCanvasHabits : public QObject
{
    Q_OBJECT

private slots:
    void ctrlWheelZoomsAboutThePointer_data()
    {
        QTest::addColumn<QPoint>("pointer");
        QTest::addColumn<int>("delta");
        QTest::addColumn<double>("factor");
        QTest::newRow("one notch in, middle") << QPoint(240, 190) << 120 << 1.2;
        QTest::newRow("one notch out, corner") << QPoint(30, 20) << -120 << 1 / 1.2;
        QTest::newRow("two notches in, right") << QPoint(450, 300) << 240 << 1.44;
        QTest::newRow("half notch (touchpad)") << QPoint(100, 300) << 60 << std::sqrt(1.2);
    }
    void ctrlWheelZoomsAboutThePointer()
    {
        QFETCH(QPoint, pointer);
        QFETCH(int, delta);
        QFETCH(double, factor);
        NavigatedView nav;
        // Start zoomed in, so that the label is larger than the window and
        // scrolling can keep the point in place in every direction.
        ViewNavigator::zoomAbout(nav.view.get(), 2.0, QPoint(250, 200));
        const double before = nav.zoom();
        const QPointF under = nav.view->mapToScene(pointer);
        nav.wheel(pointer, delta, Qt::ControlModifier);
        QVERIFY(qAbs(nav.zoom() / before - factor) < 1e-9);
        const QPointF after = nav.view->mapFromScene(under);
        QVERIFY2((after - QPointF(pointer)).manhattanLength() <= 2.0,
                 qPrintable(QStringLiteral("%1,%2").arg(after.x()).arg(after.y())));
    }

    void plainWheelScrollsWithoutZooming()
    {
        NavigatedView nav;
        ViewNavigator::zoomAbout(nav.view.get(), 3.0, QPoint(0, 0));
        const double zoom = nav.zoom();
        const QPoint scroll = nav.scroll();
        nav.wheel(QPoint(200, 200), -120, Qt::NoModifier);
        QCOMPARE(nav.zoom(), zoom);
        QVERIFY(nav.scroll().y() > scroll.y());
    }

    void zoomStaysWithinItsLimits()
    {
        NavigatedView nav;
        for (int i = 0; i < 60; ++i)
            nav.wheel(QPoint(100, 100), 120, Qt::ControlModifier);
        QVERIFY(qFuzzyCompare(nav.zoom(), ViewNavigator::MaximumZoom));
        for (int i = 0; i < 120; ++i)
            nav.wheel(QPoint(100, 100), -120, Qt::ControlModifier);
        QVERIFY(qFuzzyCompare(nav.zoom(), ViewNavigator::MinimumZoom));
    }

    // Panning moves the view and nothing else: no rubber band selection,
    // no item moved, no shape drawn by the current tool.
    void dragsPanTheLabel_data()
    {
        QTest::addColumn<bool>("withSpace");
        QTest::addColumn<int>("tool");
        QTest::newRow("middle button, select tool") << false << int(ShapeKind::selection);
        QTest::newRow("middle button, rectangle tool") << false << int(ShapeKind::rectangle);
        QTest::newRow("space and left button, select tool") << true << int(ShapeKind::selection);
        QTest::newRow("space and left button, rectangle tool") << true << int(ShapeKind::rectangle);
    }
    void dragsPanTheLabel()
    {
        QFETCH(bool, withSpace);
        QFETCH(int, tool);
        NavigatedView nav;
        auto *rect = new GraphicsRectItem(QRect(0, 0, 100, 60), false);
        nav.scene->addItem(rect);
        rect->setPos(300, 300);
        ViewNavigator::zoomAbout(nav.view.get(), 2.0, QPoint(250, 200));
        DrawTool::currentShape = static_cast<ShapeKind>(tool);
        const QPoint start = nav.view->mapFromScene(QPointF(300, 300));
        const QPoint scroll = nav.scroll();
        const int itemCount = nav.scene->items().size();

        if (withSpace)
            nav.key(QEvent::KeyPress, Qt::Key_Space);
        nav.drag(start, start + QPoint(-60, -40), withSpace ? Qt::LeftButton : Qt::MiddleButton);
        if (withSpace)
            nav.key(QEvent::KeyRelease, Qt::Key_Space);

        QCOMPARE(nav.scroll(), scroll + QPoint(60, 40));
        QCOMPARE(rect->pos(), QPointF(300, 300));
        QCOMPARE(nav.scene->items().size(), itemCount);
        QVERIFY(nav.scene->selectedItems().isEmpty());

        // Without Space the left button is the tool's again.
        DrawTool::currentShape = ShapeKind::selection;
        const QPoint onItem = nav.view->mapFromScene(QPointF(320, 320));
        nav.mouse(QEvent::MouseButtonPress, onItem, Qt::LeftButton, Qt::LeftButton);
        nav.mouse(QEvent::MouseButtonRelease, onItem, Qt::LeftButton, Qt::NoButton);
        QVERIFY(rect->isSelected());
    }

    void keysZoomAndFitTheLabel()
    {
        MainWindow window;
        window.resize(1000, 800);
        window.show();
        QApplication::setActiveWindow(&window);
        auto *view =
            qobject_cast<DrawView *>(window.findChild<QMdiArea *>()->activeSubWindow()->widget());
        QVERIFY(view);
        view->setFocus();
        window.updateActions();
        const double start = view->transform().m11();

        QTest::keyClick(view, Qt::Key_Equal, Qt::ControlModifier);
        QVERIFY(qFuzzyCompare(view->transform().m11(), start * 1.2));
        QTest::keyClick(view, Qt::Key_Minus, Qt::ControlModifier);
        QTest::keyClick(view, Qt::Key_Minus, Qt::ControlModifier);
        QVERIFY(qFuzzyCompare(view->transform().m11(), start / 1.2));

        QTest::keyClick(view, Qt::Key_0, Qt::ControlModifier);
        // The whole label shows, and it fills the window in one direction.
        const QRect label = view->mapFromScene(view->sceneRect()).boundingRect();
        const QRect viewport = view->viewport()->rect();
        QVERIFY2(viewport.adjusted(-2, -2, 2, 2).contains(label),
                 qPrintable(QStringLiteral("%1x%2").arg(label.width()).arg(label.height())));
        QVERIFY(qAbs(label.width() - viewport.width()) <= 4 ||
                qAbs(label.height() - viewport.height()) <= 4);
    }
};

MARQUETTA_TEST_MAIN(TestCanvasHabits)
#include "tst_canvashabits.moc"
