#include "ui/modaldialogs.h"
#include "dialogs/itemdialogs.h"
#include "dialogs/jpdialog.h"
#include "dialogs/textdialog.h"
#include "dialogs/tmdialog.h"
#include "dialogs/twoddialog.h"
#include "items/graphicsjpitem.h"
#include "items/graphicsoneditem.h"
#include "items/graphicstextitem.h"
#include "items/graphicstwoditem.h"
#include "support/testmain.h"

#include <QGraphicsRectItem>
#include <QPushButton>
#include <QTextEdit>

#include <memory>

namespace
{

// Records the class of every dialog run through the seam and closes it.
struct ExecRecorder {
    QStringList classes;
    void install()
    {
        ModalDialogs::setExecHook([this](QDialog *dialog) {
            classes << QString::fromLatin1(dialog->metaObject()->className());
            return int(QDialog::Rejected);
        });
    }
};

std::unique_ptr<QGraphicsItem> itemOfKind(int kind)
{
    const QRect r(0, 0, 100, 50);
    std::unique_ptr<GraphicsItem> item;
    switch (kind) {
    case 9:
        item = std::make_unique<GraphicsTextItem>(r, true);
        break;
    case 11:
        item = std::make_unique<GraphicsOnedItem>(r, true);
        break;
    case 12:
        item = std::make_unique<GraphicsTwodItem>(r, true);
        break;
    default:
        item = std::make_unique<GraphicsJpItem>(r, true);
        break;
    }
    item->shapeKind = kind;
    return item;
}

} // namespace

class TestItemDialogs : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { ModalDialogs::resetHooks(); }

    void opensTheDialogOfTheKind_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("dialog");
        QTest::newRow("text") << 9 << "textDialog";
        QTest::newRow("1D barcode") << 11 << "tmDialog";
        QTest::newRow("2D barcode") << 12 << "twodDialog";
        QTest::newRow("product barcode") << 13 << "jpDialog";
    }
    void opensTheDialogOfTheKind()
    {
        QFETCH(int, kind);
        QFETCH(QString, dialog);
        ExecRecorder execs;
        execs.install();
        auto item = itemOfKind(kind);
        QVERIFY(ItemDialogs::openFor(item.get(), nullptr));
        QCOMPARE(execs.classes, QStringList{dialog});
    }

    void kindsWithoutADialogOpenNothing()
    {
        ExecRecorder execs;
        execs.install();
        QVERIFY(!ItemDialogs::openFor(nullptr, nullptr));
        QGraphicsRectItem handleLike(0, 0, 6, 6);
        QVERIFY(!ItemDialogs::openFor(&handleLike, nullptr));
        auto image = itemOfKind(9);
        dynamic_cast<GraphicsItem *>(image.get())->shapeKind = 10;
        QVERIFY(!ItemDialogs::openFor(image.get(), nullptr));
        // A kind that does not match the item's class opens nothing either.
        auto text = itemOfKind(9);
        dynamic_cast<GraphicsItem *>(text.get())->shapeKind = 11;
        QVERIFY(!ItemDialogs::openFor(text.get(), nullptr));
        QCOMPARE(execs.classes, QStringList());
    }

    void theDialogEditsTheItem()
    {
        ModalDialogs::setExecHook([](QDialog *dialog) {
            dialog->findChild<QTextEdit *>(QStringLiteral("textEdit"))
                ->setPlainText(QStringLiteral("edited"));
            dialog->findChild<QPushButton *>(QStringLiteral("text_pushButton"))->click();
            return dialog->result();
        });
        auto item = itemOfKind(9);
        QVERIFY(ItemDialogs::openFor(item.get(), nullptr));
        QCOMPARE(dynamic_cast<GraphicsItem *>(item.get())->value, QStringLiteral("edited"));
    }
};

MARQUETTA_TEST_MAIN(TestItemDialogs)
#include "tst_itemdialogs.moc"
