#include "dialogs/textdialog.h"
#include "items/graphicstextitem.h"
#include "support/filmdialogtesting.h"
#include "support/testmain.h"
#include "ui/modaldialogs.h"

#include <QCheckBox>
#include <QFontComboBox>
#include <QGraphicsScene>
#include <QPushButton>
#include <QSpinBox>
#include <QTextEdit>

#include <memory>

using namespace FilmDialogTesting;

namespace
{

QFont pixelFont(const QString &family, int pixels)
{
    QFont font(family);
    font.setPixelSize(pixels);
    return font;
}

} // namespace

class TestTextDialog : public QObject
{
    Q_OBJECT

    std::unique_ptr<QGraphicsScene> scene;
    GraphicsTextItem *item = nullptr; // owned by the scene

private slots:
    void init()
    {
        scene = std::make_unique<QGraphicsScene>();
        item = new GraphicsTextItem(QRect(-100, -20, 200, 40), true);
        item->shapeKind = 9;
        item->value = QString::fromUtf8("标签文字");
        item->font = pixelFont(QStringLiteral("OCRB"), 24);
        item->brush = QBrush(Qt::blue);
        scene->addItem(item);
    }
    void cleanup()
    {
        ModalDialogs::resetHooks();
        scene.reset();
    }

    void formAndOpening()
    {
        textDialog dialog(item);
        QCOMPARE(dialog.windowTitle(), QString::fromUtf8("文字内容"));
        // One row taller than its form for the shrink option.
        QCOMPARE(dialog.size(), QSize(400, 328));
        QCOMPARE(child<QPushButton>(&dialog, "text_pushButton")->text(), QString::fromUtf8("确定"));
        QCOMPARE(child<QPushButton>(&dialog, "text_pushButton_2")->text(),
                 QString::fromUtf8("取消"));
        QCOMPARE(child<QPushButton>(&dialog, "color_pushButton")->text(),
                 QString::fromUtf8("选择字体颜色"));
        QCOMPARE(child<QTextEdit>(&dialog, "textEdit")->toPlainText(),
                 QString::fromUtf8("标签文字"));
        QCOMPARE(child<QSpinBox>(&dialog, "spinBox")->value(), 24);
        QCOMPARE(item->font, pixelFont(QStringLiteral("OCRB"), 24)); // opening changes nothing
    }

    void confirmWritesTheText()
    {
        textDialog dialog(item);
        dialog.show();
        child<QTextEdit>(&dialog, "textEdit")->setPlainText(QStringLiteral("New text"));
        QCOMPARE(item->value, QString::fromUtf8("标签文字"));
        child<QPushButton>(&dialog, "text_pushButton")->click();
        QCOMPARE(item->value, QStringLiteral("New text"));
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(!dialog.isVisible());
    }

    // Whatever the dialog changed, cancelling (the button, Escape or the
    // window's close box) takes back.
    void cancelTakesBackEverything_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("取消") << "button";
        QTest::newRow("Escape") << "escape";
        QTest::newRow("close box") << "close";
    }
    void cancelTakesBackEverything()
    {
        QFETCH(QString, how);
        ColourDialogRecorder colours;
        colours.answer = QColor(200, 10, 10);
        colours.install();
        const QFont opened = item->font;
        const QBrush openedBrush = item->brush;
        textDialog dialog(item);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        child<QTextEdit>(&dialog, "textEdit")->setPlainText(QStringLiteral("discarded"));
        child<QSpinBox>(&dialog, "spinBox")->setValue(40);
        child<QFontComboBox>(&dialog, "fontComboBox")
            ->setCurrentFont(QFont(QStringLiteral("WenQuanYi Micro Hei")));
        child<QPushButton>(&dialog, "color_pushButton")->click();
        child<QCheckBox>(&dialog, "shrinkCheckBox")->setChecked(true);
        QCOMPARE(item->font.pixelSize(), 40); // shown on the canvas meanwhile
        QCOMPARE(item->brush.color(), QColor(200, 10, 10));
        if (how == QLatin1String("button"))
            child<QPushButton>(&dialog, "text_pushButton_2")->click();
        else if (how == QLatin1String("escape"))
            QTest::keyClick(&dialog, Qt::Key_Escape);
        else
            dialog.close();
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(item->value, QString::fromUtf8("标签文字"));
        QCOMPARE(item->font, opened);
        QCOMPARE(item->brush, openedBrush);
        QVERIFY(!item->shrinksToFit());
    }

    void familyChangeKeepsThePixelSize()
    {
        textDialog dialog(item);
        child<QSpinBox>(&dialog, "spinBox")->setValue(31);
        child<QFontComboBox>(&dialog, "fontComboBox")
            ->setCurrentFont(QFont(QStringLiteral("WenQuanYi Micro Hei")));
        QCOMPARE(item->font.family(), QStringLiteral("WenQuanYi Micro Hei"));
        QCOMPARE(item->font.pixelSize(), 31);
    }

    void pointSizedFontOpensAtTheMinimumAndIsKept()
    {
        QFont pointFont(QStringLiteral("OCRB"));
        pointFont.setPointSize(19);
        item->font = pointFont;
        textDialog dialog(item);
        QCOMPARE(child<QSpinBox>(&dialog, "spinBox")->value(), 1);
        QCOMPARE(item->font, pointFont);
    }

    void colourChoice_data()
    {
        QTest::addColumn<QColor>("answer");
        QTest::addColumn<QColor>("expected");
        QTest::newRow("cancelled") << QColor() << QColor(Qt::blue);
        QTest::newRow("chosen") << QColor(10, 200, 30, 128) << QColor(10, 200, 30, 128);
    }
    void colourChoice()
    {
        QFETCH(QColor, answer);
        QFETCH(QColor, expected);
        ColourDialogRecorder colours;
        colours.answer = answer;
        colours.install();
        item->brush = QBrush(Qt::blue, Qt::Dense3Pattern);
        textDialog dialog(item);
        child<QPushButton>(&dialog, "color_pushButton")->click();
        QCOMPARE(colours.calls, 1);
        QCOMPARE(colours.initial, QColor(Qt::blue)); // the item's colour
        QCOMPARE(colours.title, QString::fromUtf8("选择你要的颜色"));
        QVERIFY(colours.alphaShown);
        QCOMPARE(item->brush.color(), expected);
        QCOMPARE(item->brush.style(), Qt::Dense3Pattern);
    }
};

MARQUETTA_TEST_MAIN(TestTextDialog)
#include "tst_textdialog.moc"
