/*
 * Tests DrawView, the scrolling and zooming view of a label document, together with its two
 * rulers. Before each test, init builds a document, shows a 416x316 view on it, waits until it is
 * exposed and finds the horizontal and vertical QtRuleBar children. cleanup deletes the view
 * before the document. The tests check how the rulers and corner box are laid out, that each
 * ruler's lower and upper bounds follow scrolling and zoom, the zoom step, truncation of the
 * reported pointer position, ruler label texts, tick layout and how a ruler with an empty range
 * paints.
 */
#include "canvas/drawscene.h"
#include "document/labeldocument.h"
#include "support/testmain.h"
#include "view/drawview.h"
#include "view/qtrulebar.h"

#include <QImage>
#include <QMouseEvent>
#include <QScrollBar>

namespace
{

// Returns the first child ruler whose orientation matches, or null if there is none; init checks
// that both are found.
QtRuleBar *ruler(DrawView *view, int orientation)
{
    const QList<QtRuleBar *> rulers = view->findChildren<QtRuleBar *>();
    for (QtRuleBar *bar : rulers) {
        if (bar->orientation == orientation)
            return bar;
    }
    return nullptr;
}

// Collects the texts of the labelled ticks in the order ticks() returns them.
QStringList labels(const QtRuleBar *bar)
{
    QStringList texts;
    const QVector<QtRuleBar::Tick> ticks = bar->ticks();
    for (const QtRuleBar::Tick &tick : ticks) {
        if (tick.labelled)
            texts << QtRuleBar::labelText(tick.value);
    }
    return texts;
}

// Converting to RGB32 lets pixels be compared directly with qRgb values.
QImage grab(QWidget *widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

class TestDrawView : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        document = new LabelDocument;
        scene = document->scene();
        view = new DrawView(document);
        view->resize(416, 316);
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view));
        horizontal = ruler(view, Qt::Horizontal);
        vertical = ruler(view, Qt::Vertical);
        QVERIFY(horizontal && vertical);
    }
    void cleanup()
    {
        // The view is deleted first because it was built on the document.
        delete view;
        delete document;
    }

    void constructionGivesAnUntitledUnmodifiedLabel()
    {
        QVERIFY(view->document()->isUntitled());
        QVERIFY(!view->document()->isModified());
        QVERIFY(view->document()->fileName().isEmpty());
        // The view is marked to delete itself on close; the tests delete it explicitly instead.
        QVERIFY(view->testAttribute(Qt::WA_DeleteOnClose));
        QCOMPARE(view->drawScene(), scene);
    }

    void rulersAndCornerBoxFrameTheViewport()
    {
        // Each ruler starts 16 pixels in, past the corner box, and spans 399 of the view's 416 (or
        // 299 of 316) pixels.
        QCOMPARE(horizontal->geometry(), QRect(16, 0, 416 - 17, 16));
        QCOMPARE(vertical->geometry(), QRect(0, 16, 16, 316 - 17));
        auto *corner = view->findChild<QtCornerBox *>();
        QVERIFY(corner);
        QCOMPARE(corner->geometry(), QRect(0, 0, 16, 16));
        // The frame's one pixel plus the 15-pixel margin: the viewport begins
        // right after the rulers.
        QCOMPARE(view->viewport()->geometry().topLeft(), QPoint(16, 16));
    }

    // With both scroll bars at their minimum the scene origin is at viewport pixel 0, so the
    // horizontal range is 0..400 (416 minus the 16-pixel ruler) and the vertical range is 0..300.
    void rangeStartsAtZeroWhenTheLabelCornerIsAtTheViewportCorner()
    {
        view->horizontalScrollBar()->setValue(view->horizontalScrollBar()->minimum());
        view->verticalScrollBar()->setValue(view->verticalScrollBar()->minimum());
        QCOMPARE(view->mapFromScene(QPointF(0, 0)), QPoint(0, 0));
        QCOMPARE(horizontal->lower, 0.0);
        QCOMPARE(horizontal->upper, 416.0 - 16);
        QCOMPARE(horizontal->maxSize, 416.0 - 16);
        QCOMPARE(vertical->lower, 0.0);
        QCOMPARE(vertical->upper, 316.0 - 16);
        // The vertical span is negated.
        QCOMPARE(vertical->maxSize, -(316.0 - 16));
        QCOMPARE(labels(horizontal), QStringList({"0", "100", "200", "300", "400"}));
    }

    // At scale 1, scrolling by 150 and 40 shifts both bounds by the same amounts, and the spans
    // stay 400 and 300.
    void rangeFollowsScrolling()
    {
        view->horizontalScrollBar()->setValue(view->horizontalScrollBar()->minimum() + 150);
        view->verticalScrollBar()->setValue(view->verticalScrollBar()->minimum() + 40);
        QCOMPARE(horizontal->lower, 150.0);
        QCOMPARE(horizontal->upper, 150.0 + 400);
        QCOMPARE(vertical->lower, 40.0);
        QCOMPARE(vertical->upper, 40.0 + 300);
    }

    // Bounds are viewport pixels mapped back to scene units: lower is -origin.x/m11. With m11 at
    // 1.2 the span becomes 400/1.2 ≈ 333.
    void rangeFollowsZoom()
    {
        view->zoomIn();
        view->horizontalScrollBar()->setValue(view->horizontalScrollBar()->minimum());
        const double m11 = view->transform().m11();
        const QPoint origin = view->mapFromScene(QPointF(0, 0));
        QCOMPARE(horizontal->lower, (0 - origin.x()) / m11);
        QCOMPARE(horizontal->upper, (400 - origin.x()) / m11);
        QVERIFY(horizontal->upper - horizontal->lower < 400);
    }

    // Each step multiplies by 1.2, so three steps give 1.728; three zoom-outs bring the scale back
    // to 1 within fuzzy compare.
    void zoomMultipliesByOnePointTwo()
    {
        view->zoomIn();
        view->zoomIn();
        view->zoomIn();
        QVERIFY(qFuzzyCompare(view->transform().m11(), 1.728));
        QVERIFY(qFuzzyCompare(view->transform().m22(), 1.728));
        view->zoomOut();
        view->zoomOut();
        view->zoomOut();
        QVERIFY(qFuzzyCompare(view->transform().m11(), 1.0));
    }

    void pointerPositionIsTruncatedTowardZero()
    {
        // At 20 pixels per unit a pixel lands within 0.05 of the target.
        view->setSceneRect(-100, -100, 1000, 800);
        view->scale(20, 20);
        view->centerOn(12.9, -3.7);
        const QPoint pixel = view->mapFromScene(QPointF(12.9, -3.7));
        const QPointF scenePos = view->mapToScene(pixel);
        QVERIFY(scenePos.x() > 12.85 && scenePos.x() < 12.95);
        QVERIFY(scenePos.y() > -3.75 && scenePos.y() < -3.65);

        // A synthetic move on the viewport. 12.9 and -3.7 are reported as 12 and -3, where
        // rounding down would give -4. The rulers receive the viewport pixel, not the scene point.
        QSignalSpy position(view, &DrawView::positionChanged);
        QMouseEvent move(QEvent::MouseMove, pixel, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(view->viewport(), &move);
        QCOMPARE(position.size(), 1);
        QCOMPARE(position.first().at(0).toInt(), 12);
        QCOMPARE(position.first().at(1).toInt(), -3);
        QCOMPARE(horizontal->cursorPos, pixel);
        QCOMPARE(vertical->cursorPos, pixel);
    }

    // Whole thousands from 2000 up become "k"; 1000 and -1000 keep their digits; fractions are cut
    // off; 1e12 saturates at the int maximum.
    void labelTexts_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << 0.0 << "0";
        QTest::newRow("hundred") << 100.0 << "100";
        QTest::newRow("thousand keeps digits") << 1000.0 << "1000";
        QTest::newRow("two thousand") << 2000.0 << "2k";
        QTest::newRow("not whole thousands") << 2500.0 << "2500";
        QTest::newRow("negative thousands") << -3000.0 << "-3k";
        QTest::newRow("negative below 2000") << -1000.0 << "-1000";
        QTest::newRow("fraction truncated") << 1999.7 << "1999";
        QTest::newRow("huge saturates") << 1e12 << "2147483647";
    }
    void labelTexts()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(QtRuleBar::labelText(value), text);
    }

    // Twenty zoom-outs give a scale of 1/1.2^20, about 0.026. The forced 0..20000 range must then
    // be labelled in thousands, apart from the few plain forms allowed.
    void zoomedFarOutLabelsThousands()
    {
        for (int i = 0; i < 20; ++i)
            view->zoomOut();
        view->horizontalScrollBar()->setValue(view->horizontalScrollBar()->minimum());
        horizontal->setRange(0, 20000, 20000);
        const QStringList texts = labels(horizontal);
        QVERIFY2(texts.contains("2k") || texts.contains("5k") || texts.contains("10k"),
                 qPrintable(texts.join(' ')));
        for (const QString &text : texts)
            QVERIFY2(text == "0" || text.endsWith('k') || text == "1000" || text == "2500",
                     qPrintable(text));
    }

    // majorLength ends up as the length of the last labelled tick, and no tick may be longer than
    // it.
    void ticksAreSortedByLevelAndLongestAtMajorTicks()
    {
        horizontal->setRange(0, 400, 400);
        const QVector<QtRuleBar::Tick> ticks = horizontal->ticks();
        QVERIFY(!ticks.isEmpty());
        int majorLength = 0;
        for (const QtRuleBar::Tick &tick : ticks) {
            if (tick.labelled)
                majorLength = tick.length;
        }
        for (const QtRuleBar::Tick &tick : ticks)
            QVERIFY(tick.length <= majorLength);
        // Every tick lies on the ruler or just beyond its ends.
        for (const QtRuleBar::Tick &tick : ticks)
            QVERIFY(tick.position > -50 && tick.position < horizontal->width() + 50);
    }

    // setRange(50,50,0) gives an empty range, so there are no ticks. The grabbed ruler must be
    // white everywhere except column 30, where the pointer is marked, and the bottom row.
    void emptyRangeDrawsNoTicks()
    {
        horizontal->setRange(50, 50, 0);
        horizontal->updatePosition(QPoint(30, 5));
        QVERIFY(horizontal->ticks().isEmpty());
        const QImage image = grab(horizontal);
        const int bottom = image.height() - 1;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const bool white = image.pixel(x, y) == qRgb(255, 255, 255);
                const bool expectedMark = x == 30 || y == bottom;
                QVERIFY2(white != expectedMark, qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
            }
        }
    }

    // On the vertical ruler the pointer at y=40 marks the whole row short of the right edge, and
    // the right column is drawn in every row.
    void verticalRulerMarksThePointerRow()
    {
        vertical->setRange(50, 50, 0);
        vertical->updatePosition(QPoint(5, 40));
        const QImage image = grab(vertical);
        const int right = image.width() - 1;
        for (int x = 0; x < right; ++x)
            QVERIFY(image.pixel(x, 40) != qRgb(255, 255, 255));
        QVERIFY(image.pixel(3, 20) == qRgb(255, 255, 255));
        QVERIFY(image.pixel(right, 20) != qRgb(255, 255, 255));
    }

private:
    // Set up in init and released in cleanup for every test.
    LabelDocument *document = nullptr;
    DrawScene *scene = nullptr;
    DrawView *view = nullptr;
    QtRuleBar *horizontal = nullptr;
    QtRuleBar *vertical = nullptr;
};

MARQUETTA_TEST_MAIN(TestDrawView)
#include "tst_drawview.moc"
