// Each edit the user makes in the docks and panels is one undo step of its
// own, merged only with immediate repeats of the same control on the same
// item, and undoing a step changes nothing it did not touch.
#include "support/editwindow.h"
#include "support/testmain.h"
#include "support/viewdriver.h"

#include "commands/itemstate.h"
#include "items/graphicsoneditem.h"
#include "items/graphicstextitem.h"
#include "items/graphicstwoditem.h"
#include "items/shapekind.h"
#include "ui/modaldialogs.h"

#include <QCheckBox>
#include <QDockWidget>
#include <QDoubleSpinBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSpinBox>
#include <QTextEdit>

namespace
{

template <class Item> Item *addContentItem(EditWindow &w, ShapeKind kind, const QPointF &at)
{
    auto *item = new Item(QRect(0, 0, 200, 120), false);
    item->shapeKind = toInt(kind);
    item->commitGeometry();
    item->setPos(at);
    w.scene->addItem(item);
    return item;
}

void select(EditWindow &w, QGraphicsItem *item)
{
    w.scene->clearSelection();
    item->setSelected(true);
}

QWidget *editPanel(EditWindow &w)
{
    return w.window->findChild<QDockWidget *>(QStringLiteral("editDialogDock"))->widget();
}

QTextEdit *contentEdit(EditWindow &w)
{
    return w.window->findChild<QDockWidget *>(QStringLiteral("contentDock"))
        ->findChild<QTextEdit *>();
}

QList<ItemState> statesOf(const QList<QGraphicsItem *> &items)
{
    QList<ItemState> states;
    for (QGraphicsItem *item : items)
        states << ItemState::capture(item);
    return states;
}

// Presses and releases `key` on the scene `repeats` times as a held key
// does: every press and release but the last release are auto-repeats.
void holdKey(QGraphicsScene *scene, int key, int repeats)
{
    for (int i = 0; i < repeats; ++i) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(), i > 0);
        QCoreApplication::sendEvent(scene, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(), i < repeats - 1);
        QCoreApplication::sendEvent(scene, &release);
    }
}

} // namespace

class TestEditSteps : public QObject
{
    Q_OBJECT
private slots:
    void panelControlsAreStepsOfTheirOwn()
    {
        EditWindow w;
        auto *qr = addContentItem<GraphicsTwodItem>(w, ShapeKind::twod, {100, 100});
        auto *code128 = addContentItem<GraphicsOnedItem>(w, ShapeKind::oned, {400, 100});
        w.stack->clear();

        select(w, qr);
        contentEdit(w)->setPlainText(QStringLiteral("${url}"));
        select(w, code128);
        editPanel(w)->findChild<QDoubleSpinBox *>(QStringLiteral("doubleSpinBox"))->setValue(4.5);
        editPanel(w)->findChild<QSpinBox *>(QStringLiteral("spinBox_2"))->setValue(3);
        QCOMPARE(w.stack->count(), 3);

        w.stack->undo();
        QCOMPARE(code128->whitespace, 0);
        QCOMPARE(code128->bwr, 4.5f);
        w.stack->undo();
        QCOMPARE(code128->bwr, 0.0f);
        QCOMPARE(qr->value, QStringLiteral("${url}"));
    }

    void repeatsOfOneControlAreOneStep()
    {
        EditWindow w;
        auto *code128 = addContentItem<GraphicsOnedItem>(w, ShapeKind::oned, {100, 100});
        select(w, code128);
        w.stack->clear();
        auto *whitespace = editPanel(w)->findChild<QSpinBox *>(QStringLiteral("spinBox_2"));
        for (int value = 1; value <= 5; ++value)
            whitespace->setValue(value);
        contentEdit(w)->setFocus();
        QTest::keyClicks(contentEdit(w), QStringLiteral("abc"));
        QCOMPARE(w.stack->count(), 2);
        w.stack->undo();
        QCOMPARE(code128->whitespace, 5);
        w.stack->undo();
        QCOMPARE(code128->whitespace, 0);
    }

    // The editor opened by a double click: what it changed is taken back by
    // cancelling, with no step; confirming is one step.
    void theTextEditorsCancelLeavesNoStep_data()
    {
        QTest::addColumn<bool>("confirm");
        QTest::addColumn<int>("steps");
        QTest::newRow("取消") << false << 0;
        QTest::newRow("确定") << true << 1;
    }
    void theTextEditorsCancelLeavesNoStep()
    {
        QFETCH(bool, confirm);
        QFETCH(int, steps);
        EditWindow w;
        auto *text = addContentItem<GraphicsTextItem>(w, ShapeKind::text, {300, 200});
        text->value = QStringLiteral("标签");
        w.stack->clear();
        const ItemState before = ItemState::capture(text);
        ModalDialogs::setColorHook(
            [](const QColor &, QWidget *, const QString &, QColorDialog::ColorDialogOptions) {
                return QColor(Qt::green);
            });
        ModalDialogs::setExecHook([confirm](QDialog *dialog) {
            dialog->findChild<QSpinBox *>(QStringLiteral("spinBox"))->setValue(50);
            dialog->findChild<QPushButton *>(QStringLiteral("color_pushButton"))->click();
            const QString button = confirm ? QStringLiteral("text_pushButton")
                                           : QStringLiteral("text_pushButton_2");
            dialog->findChild<QPushButton *>(button)->click();
            return dialog->result();
        });
        ViewDriver::doubleClick(w.view, text->scenePos());
        ModalDialogs::resetHooks();
        QCOMPARE(w.stack->count(), steps);
        QCOMPARE(ItemState::capture(text) == before, !confirm);
        if (confirm) {
            w.stack->undo();
            QVERIFY(ItemState::capture(text) == before);
        }
    }

    void aHeldArrowKeyIsOneStep()
    {
        EditWindow w;
        GraphicsRectItem *rect = w.addRect(QRectF(100, 100, 50, 40));
        select(w, rect);
        w.stack->clear();
        const QPointF start = rect->pos();
        holdKey(w.scene, Qt::Key_Right, 12);
        QCOMPARE(rect->pos(), start + QPointF(12, 0));
        QCOMPARE(w.stack->count(), 1);
        holdKey(w.scene, Qt::Key_Down, 1);
        QCOMPARE(w.stack->count(), 2);
        w.stack->undo();
        w.stack->undo();
        QCOMPARE(rect->pos(), start);
    }

    // Random sequences of edits through the docks: each is one step (or
    // merges with the one before when it repeats the same control on the
    // same item), and undoing steps one by one walks back through exactly
    // the states the label had.
    void randomEditsUndoToTheEarlierLabel_data()
    {
        QTest::addColumn<quint32>("seed");
        for (quint32 seed : {1u, 7u, 42u, 2026u})
            QTest::newRow(qPrintable(QString::number(seed))) << seed;
    }
    void randomEditsUndoToTheEarlierLabel()
    {
        QFETCH(quint32, seed);
        QRandomGenerator random(seed);
        EditWindow w;
        const QList<QGraphicsItem *> items = {
            addContentItem<GraphicsOnedItem>(w, ShapeKind::oned, {100, 100}),
            addContentItem<GraphicsTwodItem>(w, ShapeKind::twod, {400, 100}),
            addContentItem<GraphicsOnedItem>(w, ShapeKind::oned, {100, 350}),
            w.addRect(QRectF(400, 350, 80, 60))};
        w.stack->clear();

        QList<QList<ItemState>> history = {statesOf(items)};
        QString previousAction;
        for (int step = 0; step < 40; ++step) {
            const int index = random.bounded(items.size());
            QGraphicsItem *item = items.at(index);
            select(w, item);
            const bool barcode = index < 3;
            const int kind = barcode ? random.bounded(4) : 3;
            const QString action = QStringLiteral("%1/%2").arg(index).arg(kind);
            const int countBefore = w.stack->count();
            switch (kind) {
            case 0:
                contentEdit(w)->setPlainText(QStringLiteral("V%1").arg(step));
                break;
            case 1: {
                auto *box = editPanel(w)->findChild<QSpinBox *>(QStringLiteral("spinBox_2"));
                box->setValue(box->value() == 1 ? 2 : 1);
                break;
            }
            case 2:
                editPanel(w)->findChild<QCheckBox *>(QStringLiteral("checkBox_4"))->click();
                break;
            default:
                holdKey(w.scene, Qt::Key_Left, 1 + random.bounded(3));
                break;
            }
            const int added = w.stack->count() - countBefore;
            if (action == previousAction && kind != 3) {
                QVERIFY2(added <= 1, qPrintable(action));
                if (added == 0)
                    history.removeLast();
            } else {
                QVERIFY2(
                    added == 1,
                    qPrintable(
                        QStringLiteral("step %1: %2 added %3").arg(step).arg(action).arg(added)));
            }
            history << statesOf(items);
            previousAction = action;
        }
        QCOMPARE(w.stack->count(), history.size() - 1);
        for (int i = history.size() - 2; i >= 0; --i) {
            w.stack->undo();
            QVERIFY2(statesOf(items) == history.at(i), qPrintable(QString::number(i)));
        }
    }
};

MARQUETTA_TEST_MAIN(TestEditSteps)
#include "tst_editsteps.moc"
