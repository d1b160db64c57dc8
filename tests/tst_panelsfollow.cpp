#include "support/testmain.h"

#include "support/filmdialogtesting.h"

#include "app/mainwindow.h"
#include "canvas/drawscene.h"
#include "dialogs/filmpreview.h"
#include "dialogs/itemdialogs.h"
#include "dialogs/tmdialog.h"
#include "items/graphicsoneditem.h"
#include "items/graphicstwoditem.h"
#include "properties/objectcontroller.h"
#include "properties/propertybrowser.h"
#include "properties/propertyrow.h"
#include "ui/modaldialogs.h"
#include "view/drawview.h"

#include <QComboBox>
#include <QDockWidget>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTextEdit>
#include <QUndoStack>

#include <functional>
#include <memory>

using namespace FilmDialogTesting;

namespace
{
constexpr int Ean13 = 13;
constexpr int Itf14 = 89;
constexpr int QrCode = 58;

// Changes an item's content as an undoable step, as the edit commands do.
class ContentCommand : public QUndoCommand
{
public:
    ContentCommand(GraphicsOnedItem *item, const QString &value)
        : item(item), oldValue(item->value), newValue(value)
    {
    }
    void redo() override { item->value = newValue; }
    void undo() override { item->value = oldValue; }

private:
    GraphicsOnedItem *item;
    QString oldValue;
    QString newValue;
};

// Does `canvas` hold `symbol` unchanged at some place in the row the
// preview draws symbols in? A label drawn over it would spoil every place.
bool holdsSymbolUncovered(const QImage &canvas, const QImage &symbol)
{
    const QImage wanted = symbol.convertToFormat(QImage::Format_ARGB32);
    const QImage shown = canvas.convertToFormat(QImage::Format_ARGB32);
    for (int x = 0; x + wanted.width() <= shown.width(); ++x) {
        if (shown.copy(x, 30, wanted.width(), wanted.height()) == wanted)
            return true;
    }
    return false;
}

} // namespace

class TestPanelsFollow : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindow> window;
    GraphicsOnedItem *item = nullptr;

    QTextEdit *contentEdit() const
    {
        return window->findChild<QDockWidget *>(QStringLiteral("contentDock"))
            ->findChild<QTextEdit *>();
    }
    QWidget *editPanel() const
    {
        return window->findChild<QDockWidget *>(QStringLiteral("editDialogDock"))->widget();
    }
    QImage designPreview() const
    {
        auto *label = qobject_cast<QLabel *>(
            window->findChild<QDockWidget *>(QStringLiteral("previewDock"))->widget());
        return label->pixmap() ? label->pixmap()->toImage().convertToFormat(QImage::Format_ARGB32)
                               : QImage();
    }
    QUndoStack *undoStack() const { return window->findChild<QUndoStack *>(); }

private slots:
    void init()
    {
        window = std::make_unique<MainWindow>();
        window->resize(1400, 900);
        window->show();
        auto *view =
            qobject_cast<DrawView *>(window->findChild<QMdiArea *>()->activeSubWindow()->widget());
        item = addBarcodeItem<GraphicsOnedItem>(*view->scene(), QRect(100, 100, 300, 150), 11);
        item->barcode_type = Ean13;
        item->value = QStringLiteral("690123456789");
        item->setSelected(true);
        QCOMPARE(contentEdit()->toPlainText(), item->value);
    }
    void cleanup()
    {
        window.reset();
        ModalDialogs::resetHooks();
    }

    void dialogEditsReachTheContentDockAndTheEditPanel()
    {
        ModalDialogs::setExecHook([](QDialog *dialog) {
            auto *symbology = combo(dialog, "tm_comboBox");
            symbology->setCurrentIndex(symbology->findText(QStringLiteral("ITF-14")));
            dialog->findChild<QTextEdit *>(QStringLiteral("textEdit"))
                ->setPlainText(QStringLiteral("1234567890123"));
            return int(QDialog::Accepted);
        });
        QVERIFY(ItemDialogs::openFor(item, window.get()));
        QCOMPARE(item->barcode_type, Itf14);
        QCOMPARE(contentEdit()->toPlainText(), QStringLiteral("1234567890123"));
        QCOMPARE(combo(editPanel(), "tm_comboBox")->currentText(), QStringLiteral("ITF-14"));

        // Typing now replaces the dialog's content, not the one shown before.
        contentEdit()->selectAll();
        contentEdit()->insertPlainText(QStringLiteral("4006381333931"));
        QCOMPARE(item->value, QStringLiteral("4006381333931"));
    }

    void propertyPanelEditsReachTheContentDock()
    {
        auto *panel = window->findChild<ObjectController *>();
        QCOMPARE(panel->editedObject(), static_cast<QObject *>(item));
        PropertyRow *valueRow = nullptr;
        for (PropertyRow *group : panel->findChild<PropertyBrowser *>()->properties()) {
            for (PropertyRow *row : group->subProperties()) {
                if (row->name() == QLatin1String("value"))
                    valueRow = row;
            }
        }
        QVERIFY(valueRow);
        valueRow->setValue(QStringLiteral("400638133393"));
        QCOMPARE(item->value, QStringLiteral("400638133393"));
        QCOMPARE(contentEdit()->toPlainText(), QStringLiteral("400638133393"));
    }

    void undoAndRedoReachThePanels()
    {
        undoStack()->push(new ContentCommand(item, QStringLiteral("978020137962")));
        QCOMPARE(contentEdit()->toPlainText(), QStringLiteral("978020137962"));
        undoStack()->undo();
        QCOMPARE(contentEdit()->toPlainText(), QStringLiteral("690123456789"));
        // The property panel reads the item again too.
        undoStack()->redo();
        auto *panel = window->findChild<ObjectController *>();
        for (PropertyRow *group : panel->findChild<PropertyBrowser *>()->properties()) {
            for (PropertyRow *row : group->subProperties()) {
                if (row->name() == QLatin1String("value"))
                    QCOMPARE(row->value().toString(), QStringLiteral("978020137962"));
            }
        }
    }

    void invalidContentShowsTheReasonNeverAStalePicture()
    {
        // Large enough for the unscaled picture.
        auto *dock = window->findChild<QDockWidget *>(QStringLiteral("previewDock"));
        dock->setFloating(true);
        dock->resize(1500, 900);
        QTRY_VERIFY(dock->widget()->width() > 1200);
        window->updateActions();
        const QImage valid = designPreview();
        QVERIFY(!valid.isNull());
        contentEdit()->setPlainText(QStringLiteral("ABC"));
        window->updateActions();
        QString message;
        QVERIFY(!item->writeFilmFile(scratchBitmapPath(), &message));
        // The reason from our own content check, before the library's.
        QVERIFY2(message.contains(QLatin1String("EAN")), qPrintable(message));
        QCOMPARE(designPreview(),
                 FilmPreview::errorCanvas(message).convertToFormat(QImage::Format_ARGB32));

        // The film dialog's preview as well, right away.
        tmDialog dialog(item);
        QCOMPARE(shownPreview(&dialog).convertToFormat(QImage::Format_ARGB32),
                 FilmPreview::errorCanvas(message).convertToFormat(QImage::Format_ARGB32));
        dialog.findChild<QTextEdit *>(QStringLiteral("textEdit"))
            ->setPlainText(QStringLiteral("690123456789"));
        QVERIFY(shownPreview(&dialog).convertToFormat(QImage::Format_ARGB32) !=
                FilmPreview::errorCanvas(message).convertToFormat(QImage::Format_ARGB32));
        QVERIFY(holdsSymbolUncovered(shownPreview(&dialog), filmBitmapOf(*item)));
    }

    void filmDialogShowsTheNewWidthAtOnce()
    {
        tmDialog dialog(item);
        dialog.findChild<QTextEdit *>(QStringLiteral("textEdit"))
            ->setPlainText(QStringLiteral("12345"));
        combo(&dialog, "tm_comboBox")->setCurrentIndex(0); // Code 11
        const float width = item->vectorWidth;
        dialog.findChild<QTextEdit *>(QStringLiteral("textEdit"))
            ->setPlainText(QStringLiteral("1234512345"));
        // No repaint of the canvas in between: the size is that of the new content.
        QVERIFY(item->vectorWidth > width);
        QCOMPARE(shownPreview(&dialog),
                 FilmPreview::annotatedCanvas(filmBitmapOf(*item), item->vectorWidth,
                                              item->vectorHeight));
    }

    void sizeLabelsNeverCoverTheSymbol_data()
    {
        QTest::addColumn<int>("symbology");
        QTest::addColumn<QString>("content");
        QTest::addColumn<float>("scale");
        QTest::newRow("smallest QR code") << QrCode << "1" << 0.3f;
        QTest::newRow("QR code at 100%") << QrCode << "1" << 0.5f;
        QTest::newRow("Micro QR") << 97 << "1" << 0.3f;
        QTest::newRow("EAN-8") << Ean13 << "1234567" << 0.3f;
        QTest::newRow("wide Code 128") << 20 << QString(40, QLatin1Char('A')) << 0.5f;
    }
    void sizeLabelsNeverCoverTheSymbol()
    {
        QFETCH(int, symbology);
        QFETCH(QString, content);
        QFETCH(float, scale);
        QGraphicsScene scene;
        auto *twod = addBarcodeItem<GraphicsTwodItem>(scene, QRect(0, 0, 60, 60), 12);
        twod->barcode_type = symbology;
        twod->value = content;
        twod->scale = scale;
        const QImage symbol = filmBitmapOf(*twod);
        QVERIFY(!symbol.isNull());
        FilmPreview::refreshPaintedSize(twod);
        const QImage canvas =
            FilmPreview::annotatedCanvas(symbol, twod->vectorWidth, twod->vectorHeight);
        QVERIFY(holdsSymbolUncovered(canvas, symbol));
        // The labels are there: ink above and left of the symbol.
        int ink = 0;
        const QImage gray = canvas.convertToFormat(QImage::Format_Grayscale8);
        for (int y = 0; y < 28; ++y)
            for (int x = 0; x < canvas.width(); ++x)
                ink += qGray(gray.pixel(x, y)) < 128;
        QVERIFY(ink > 20);
    }
};

MARQUETTA_TEST_MAIN(TestPanelsFollow)
#include "tst_panelsfollow.moc"
