#include "support/testmain.h"

#include "dialogs/textdialog.h"
#include "items/graphicstextitem.h"
#include "properties/objectcontroller.h"
#include "properties/propertybrowser.h"
#include "properties/propertyeditors.h"
#include "properties/propertyrow.h"

#include <QCheckBox>
#include <QGraphicsScene>
#include <QPainter>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace
{

const QRectF scenePart(0, 0, 400, 200);

// A text item in black, its box `size` centred at (200, 100).
GraphicsTextItem *addText(QGraphicsScene &scene, const QString &text, int pixelSize,
                          const QSizeF &size, bool shrink)
{
    auto *item = new GraphicsTextItem(QRect(QPoint(0, 0), size.toSize()), true);
    item->value = text;
    item->brush = QBrush(Qt::black);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixelSize);
    item->font = font;
    item->setShrinkToFit(shrink);
    scene.addItem(item);
    item->commitGeometry();
    item->setPos(200, 100);
    return item;
}

QRectF inkOf(const QImage &image, double scale)
{
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = line[x];
            if (qRed(p) < 110 && qGreen(p) < 110 && qBlue(p) < 110)
                ink |= QRect(x, y, 1, 1);
        }
    }
    return QRectF(ink.x() / scale, ink.y() / scale, ink.width() / scale, ink.height() / scale);
}

QImage blank(double scale)
{
    QImage image((scenePart.size() * scale).toSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// The bounding box, in scene units, of the black ink of the scene painted at
// `scale` pixels a unit (the canvas's crosses are blue and left out).
QRectF inkBox(QGraphicsScene &scene, double scale)
{
    QImage image = blank(scale);
    {
        QPainter painter(&image);
        scene.render(&painter, QRectF(QPointF(0, 0), scenePart.size() * scale), scenePart);
    }
    return inkOf(image, scale);
}

// The ink of the item's text painted whole, nothing cut at its box, in
// `font` or, when shrinking, in the font fitted to the box.
QRectF wholeTextInk(GraphicsTextItem &item, double scale, bool fitted)
{
    QImage image = blank(scale);
    {
        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        painter.scale(scale, scale);
        painter.translate(item.pos());
        const QRectF box = item.localRect();
        painter.setFont(fitted ? GraphicsTextItem::fittedFont(&painter, item.font, box, item.value)
                               : item.font);
        painter.setPen(Qt::black);
        painter.drawText(box, Qt::AlignCenter | Qt::TextDontClip, item.value);
    }
    return inkOf(image, scale);
}

QString describe(const QRectF &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

QString elementOf(GraphicsTextItem &item)
{
    QString text;
    QXmlStreamWriter xml(&text);
    item.writeXml(&xml);
    return text;
}

} // namespace

class TestShrinkText : public QObject
{
    Q_OBJECT

private slots:
    void paintedTextStaysInsideItsBox_data();
    void paintedTextStaysInsideItsBox();
    void textThatFitsIsPaintedAsBefore();
    void designStoresTheOptionOnlyWhenOn_data();
    void designStoresTheOptionOnlyWhenOn();
    void copiesKeepTheOption();
    void textDialogAndPropertyPanelSwitchIt();
};

void TestShrinkText::paintedTextStaysInsideItsBox_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<QSizeF>("box");
    QTest::addColumn<double>("scale");
    QTest::newRow("too wide") << "WH-0101 六角螺栓 M8 不锈钢" << 40 << QSizeF(160, 60) << 1.0;
    QTest::newRow("too high") << "M8" << 80 << QSizeF(300, 30) << 1.0;
    QTest::newRow("two lines") << "六角螺栓\n不锈钢 A2-70" << 40 << QSizeF(200, 50) << 1.0;
    QTest::newRow("printed at 4 dots a unit")
        << "WH-0101 六角螺栓 M8" << 36 << QSizeF(150, 40) << 4.0;
    QTest::newRow("tiny box") << "ABCDEFGHIJKLMNOPQRSTUVWXYZ" << 30 << QSizeF(60, 20) << 2.0;
}

void TestShrinkText::paintedTextStaysInsideItsBox()
{
    QFETCH(QString, text);
    QFETCH(int, pixelSize);
    QFETCH(QSizeF, box);
    QFETCH(double, scale);
    QGraphicsScene scene;
    GraphicsTextItem *item = addText(scene, text, pixelSize, box, false);
    const QRectF itemBox = item->mapRectToScene(item->localRect());
    // Without the option the text is cut at its box: the case is worth testing.
    const QRectF whole = wholeTextInk(*item, scale, false);
    QVERIFY2(!itemBox.contains(whole), qPrintable(describe(whole)));
    QVERIFY(inkBox(scene, scale).width() < whole.width() - 2 ||
            inkBox(scene, scale).height() < whole.height() - 2);

    item->setShrinkToFit(true);
    const QRectF ink = inkBox(scene, scale);
    QVERIFY(!ink.isEmpty());
    QVERIFY2(itemBox.adjusted(-1, -1, 1, 1).contains(ink), qPrintable(describe(ink)));
    // Nothing of it is cut: it is the whole text in the fitted font.
    const QRectF fitted = wholeTextInk(*item, scale, true);
    QVERIFY2(qAbs(ink.width() - fitted.width()) <= 1.5 &&
                 qAbs(ink.height() - fitted.height()) <= 1.5,
             qPrintable(describe(ink) + QStringLiteral(" / ") + describe(fitted)));
    // Still centred, and not shrunk more than needed: it fills one side of
    // the box but for a margin.
    QVERIFY(qAbs(ink.center().x() - itemBox.center().x()) < 3);
    QVERIFY2(ink.width() > box.width() * 0.6 || ink.height() > box.height() * 0.45,
             qPrintable(describe(ink)));
    QCOMPARE(item->font.pixelSize(), pixelSize); // the item's own font is kept
}

void TestShrinkText::textThatFitsIsPaintedAsBefore()
{
    QGraphicsScene plain;
    addText(plain, QStringLiteral("M8"), 20, QSizeF(200, 60), false);
    QGraphicsScene shrinking;
    addText(shrinking, QStringLiteral("M8"), 20, QSizeF(200, 60), true);
    QCOMPARE(inkBox(shrinking, 1), inkBox(plain, 1));
}

void TestShrinkText::designStoresTheOptionOnlyWhenOn_data()
{
    QTest::addColumn<bool>("shrink");
    QTest::newRow("off: written as older designs are") << false;
    QTest::newRow("on") << true;
}

void TestShrinkText::designStoresTheOptionOnlyWhenOn()
{
    QFETCH(bool, shrink);
    QGraphicsScene scene;
    GraphicsTextItem *item = addText(scene, QStringLiteral("${名称}"), 14, QSizeF(360, 40), shrink);
    const QString element = elementOf(*item);
    QCOMPARE(element.contains(QStringLiteral("shrink_to_fit")), shrink);
    if (shrink)
        QVERIFY2(element.endsWith(QStringLiteral("shrink_to_fit=\"1\"/>")), qPrintable(element));

    QXmlStreamReader xml(element);
    xml.readNextStartElement();
    auto *read = new GraphicsTextItem(QRect(0, 0, 10, 10), true);
    scene.addItem(read);
    QVERIFY(read->readXml(&xml));
    QCOMPARE(read->shrinksToFit(), shrink);
    QCOMPARE(elementOf(*read), element);
}

void TestShrinkText::copiesKeepTheOption()
{
    QGraphicsScene scene;
    GraphicsTextItem *item = addText(scene, QStringLiteral("x"), 14, QSizeF(100, 40), true);
    std::unique_ptr<QGraphicsItem> copy(item->cloneItem());
    QVERIFY(static_cast<GraphicsTextItem *>(copy.get())->shrinksToFit());
}

void TestShrinkText::textDialogAndPropertyPanelSwitchIt()
{
    QGraphicsScene scene;
    GraphicsTextItem *item = addText(scene, QStringLiteral("x"), 14, QSizeF(100, 40), false);
    {
        textDialog dialog(item);
        auto *box = dialog.findChild<QCheckBox *>(QStringLiteral("shrinkCheckBox"));
        QVERIFY(box);
        QVERIFY(!box->isChecked());
        box->click();
        QVERIFY(item->shrinksToFit());
    }
    ObjectController panel;
    panel.setEditedObject(item);
    PropertyRow *row = nullptr;
    for (PropertyRow *group : panel.findChild<PropertyBrowser *>()->properties()) {
        for (PropertyRow *sub : group->subProperties()) {
            if (sub->name() == QLatin1String("shrinkToFit"))
                row = sub;
        }
    }
    QVERIFY(row);
    QCOMPARE(row->displayName(), QStringLiteral("缩小文字以适应"));
    auto *editor =
        qobject_cast<BoolPropertyEditor *>(panel.findChild<PropertyBrowser *>()->editorForRow(row));
    QVERIFY(editor);
    QVERIFY(editor->checkBox()->isChecked());
    editor->checkBox()->click();
    QVERIFY(!item->shrinksToFit());
}

MARQUETTA_TEST_MAIN(TestShrinkText)
#include "tst_shrinktext.moc"
