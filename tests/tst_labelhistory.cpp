#include "support/e2ewindow.h"
#include "support/testmain.h"

#include "items/graphicsoneditem.h"
#include "properties/objectcontroller.h"
#include "properties/propertybrowser.h"
#include "properties/propertyrow.h"

#include <QCheckBox>
#include <QDockWidget>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTextEdit>

#include <functional>
#include <map>
#include <memory>

namespace
{

PropertyRow *propertyRow(ObjectController *panel, const QString &name)
{
    for (PropertyRow *group : panel->findChild<PropertyBrowser *>()->properties()) {
        for (PropertyRow *row : group->subProperties()) {
            if (row->name() == name)
                return row;
        }
    }
    return nullptr;
}

} // namespace

// The undo history of each label, driven through a real main window: what
// marks a label modified, what undo gives back, and what closing asks.
class TestLabelHistory : public QObject
{
    Q_OBJECT

    std::unique_ptr<E2eWindow> ui;

    QWidget *dockWidget(const char *name) const
    {
        return ui->window->findChild<QDockWidget *>(QLatin1String(name))->widget();
    }
    // A one-dimensional barcode drawn with its tool, selected, its drawing
    // taken as the saved state.
    GraphicsOnedItem *savedBarcode()
    {
        ui->drawByDrag("onedAct", QPointF(100, 100), QPointF(300, 200));
        auto *item = dynamic_cast<GraphicsOnedItem *>(ui->shapes().value(0));
        if (item) {
            ui->select({item});
            ui->view()->document()->setModified(false);
        }
        return item;
    }
    QGraphicsItem *savedRect(const QRectF &r)
    {
        ui->drawByDrag("rectAct", r.topLeft(), r.bottomRight());
        QGraphicsItem *item = nullptr;
        for (QGraphicsItem *shape : ui->shapes()) {
            if (E2e::sceneRectOf(shape).contains(r.center()) &&
                !dynamic_cast<GraphicsOnedItem *>(shape))
                item = shape;
        }
        ui->view()->document()->setModified(false);
        return item;
    }

private slots:
    void init() { ui = std::make_unique<E2eWindow>(); }
    void cleanup() { ui.reset(); }

    void eachLabelUndoesOnlyItsOwnEdits()
    {
        DrawView *left = ui->view();
        ui->drawByDrag("ellipseAct", QPointF(100, 100), QPointF(200, 160));
        // One drawn item is one step.
        QCOMPARE(left->document()->undoStack()->count(), 1);
        QCOMPARE(left->document()->undoStack()->undoText(), QStringLiteral("添加 椭圆"));
        const QByteArray drawn = ui->snapshot();

        ui->trigger("newAct");
        ui->trigger("tileAct");
        DrawView *right = ui->view();
        QVERIFY(right != left);
        QVERIFY(!ui->action("undoAct")->isEnabled());
        ui->action("undoAct")->trigger();
        QCOMPARE(left->document()->undoStack()->index(), 1);

        ui->drawByDrag("rectAct", QPointF(50, 50), QPointF(90, 90));
        QCOMPARE(ui->action("undoAct")->text(), QStringLiteral("撤销 添加 矩形"));
        ui->action("undoAct")->trigger();
        QVERIFY(ui->shapes().isEmpty());
        QCOMPARE(left->document()->undoStack()->index(), 1);
        ui->mdiArea->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(left->parentWidget()));
        QCOMPARE(ui->snapshot(), drawn);

        // Closing a label drops its history; the other keeps its own.
        const QPointer<QUndoStack> closedHistory(right->document()->undoStack());
        right->document()->setModified(false);
        qobject_cast<QMdiSubWindow *>(right->parentWidget())->close();
        QTRY_VERIFY(!closedHistory);
        QCOMPARE(ui->view(), left);
        QCOMPARE(ui->action("undoAct")->text(), QStringLiteral("撤销 添加 椭圆"));
        ui->action("undoAct")->trigger();
        QVERIFY(ui->shapes().isEmpty());
    }

    void everyEditMarksTheLabelAndUndoesToClean_data()
    {
        QTest::addColumn<QString>("edit");
        for (const char *edit :
             {"tool drag", "nudge", "content dock", "edit panel", "property panel", "film dialog",
              "paste", "group", "align", "bring to front", "delete"})
            QTest::newRow(edit) << edit;
    }

    // Every way of changing a label marks it modified, leaves one undo step
    // that returns it to its saved state, and makes closing ask.
    void everyEditMarksTheLabelAndUndoesToClean()
    {
        QFETCH(QString, edit);
        GraphicsOnedItem *barcode = savedBarcode();
        QVERIFY(barcode);
        // Overlapping the barcode, so that stacking changes something.
        QGraphicsItem *rect = savedRect(QRectF(250, 150, 100, 100));
        QVERIFY(rect);
        ui->select({barcode});
        // The design file and what the panels set (not all of it is saved).
        const auto state = [&] {
            QByteArray all = ui->snapshot();
            all += E2e::describeAll(ui->shapes()).join(QLatin1Char('\n')).toUtf8();
            if (barcode->scene())
                all += QByteArray::number(barcode->whitespace);
            return all;
        };
        const QByteArray saved = state();
        const int steps = ui->stack()->count();
        QVERIFY(!ui->view()->document()->isModified());
        QVERIFY(!ui->view()->isWindowModified());

        const std::map<QString, std::function<void()>> edits = {
            {"tool drag", [&] { ui->drag(E2e::sceneRectOf(barcode).center(), QPointF(350, 250)); }},
            {"nudge",
             [&] {
                 QTest::keyPress(ui->view()->viewport(), Qt::Key_Shift);
                 QTest::keyClick(ui->view()->viewport(), Qt::Key_Right, Qt::ShiftModifier);
                 QTest::keyRelease(ui->view()->viewport(), Qt::Key_Shift);
             }},
            {"content dock",
             [&] {
                 auto *content = dockWidget("contentDock")->findChild<QTextEdit *>();
                 content->setPlainText(QStringLiteral("CHANGED-1"));
                 content->setPlainText(QStringLiteral("CHANGED-12"));
             }},
            {"edit panel",
             [&] {
                 auto *spin = dockWidget("editDialogDock")->findChild<QSpinBox *>("spinBox_2");
                 spin->setValue(spin->value() + 3);
                 spin->setValue(spin->value() + 1);
             }},
            {"property panel",
             [&] {
                 auto *panel = qobject_cast<ObjectController *>(dockWidget("propertyDock"));
                 PropertyRow *row = propertyRow(panel, QStringLiteral("value"));
                 QVERIFY(row);
                 row->setValue(QStringLiteral("FROM-PANEL"));
             }},
            {"film dialog",
             [&] {
                 ModalDialogs::setExecHook([](QDialog *dialog) {
                     dialog->findChild<QTextEdit *>(QStringLiteral("textEdit"))
                         ->setPlainText(QStringLiteral("DIALOG-7"));
                     dialog->findChild<QPushButton *>(QStringLiteral("tm_pushButton"))->click();
                     return int(QDialog::Accepted);
                 });
                 ui->doubleClick(E2e::sceneRectOf(barcode).center());
             }},
            {"paste",
             [&] {
                 ui->trigger("copyAct");
                 ui->trigger("pasteAct");
             }},
            {"group",
             [&] {
                 ui->select({barcode, rect});
                 ui->trigger("groupAct");
             }},
            {"align",
             [&] {
                 ui->select({barcode, rect});
                 ui->trigger("alignTopAct");
             }},
            {"bring to front",
             [&] {
                 ui->select({rect});
                 ui->trigger("bringToFrontAct");
             }},
            {"delete", [&] { ui->trigger("deleteAct"); }},
        };
        edits.at(edit)();

        QVERIFY(state() != saved);
        QVERIFY(ui->view()->document()->isModified());
        QVERIFY(ui->view()->isWindowModified());
        QCOMPARE(ui->stack()->count(), steps + 1);
        QVERIFY2(!ui->stack()->undoText().contains(QRegularExpression(QStringLiteral("[A-Za-z]"))),
                 qPrintable(ui->stack()->undoText()));

        ui->action("undoAct")->trigger();
        QCOMPARE(state(), saved);
        QVERIFY(!ui->view()->document()->isModified());
        QVERIFY(!ui->view()->isWindowModified());

        ui->action("redoAct")->trigger();
        QVERIFY(ui->view()->document()->isModified());
        ui->messages.clear();
        QMdiSubWindow *label = ui->mdiArea->activeSubWindow();
        label->close();
        QCOMPARE(ui->messages.size(), 1);
        QTRY_VERIFY(ui->mdiArea->subWindowList().isEmpty());
    }

    void eachItemDialogIsOneUndoableStep_data()
    {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<QString>("editor");
        QTest::addColumn<QString>("okButton");
        QTest::newRow("text dialog") << "textAct"
                                     << "textEdit"
                                     << "text_pushButton";
        QTest::newRow("1D film dialog") << "onedAct"
                                        << "textEdit"
                                        << "tm_pushButton";
        QTest::newRow("2D film dialog") << "twodAct"
                                        << "textEdit"
                                        << "twod_pushButton";
        QTest::newRow("retail film dialog") << "jpAct"
                                            << "textEdit_2"
                                            << "pushButton";
    }

    // A double click opens the item's own dialog; what is confirmed there
    // is one step, undone to the saved label, and closing asks.
    void eachItemDialogIsOneUndoableStep()
    {
        QFETCH(QString, tool);
        QFETCH(QString, editor);
        QFETCH(QString, okButton);
        ui->drawByDrag(tool.toLatin1().constData(), QPointF(100, 100), QPointF(300, 200));
        QCOMPARE(ui->shapes().size(), 1);
        QGraphicsItem *item = ui->shapes().first();
        ui->select({item});
        ui->view()->document()->setModified(false);
        const QByteArray saved = ui->snapshot();
        const int steps = ui->stack()->count();

        int opened = 0;
        ModalDialogs::setExecHook([&](QDialog *dialog) {
            ++opened;
            auto *text = dialog->findChild<QTextEdit *>(editor);
            auto *ok = dialog->findChild<QPushButton *>(okButton);
            if (!text || !ok)
                return int(QDialog::Rejected);
            text->setPlainText(QStringLiteral("6901234567892"));
            ok->click();
            return int(QDialog::Accepted);
        });
        ui->doubleClick(E2e::sceneRectOf(item).center());
        QCOMPARE(opened, 1);

        QVERIFY(ui->snapshot() != saved);
        QVERIFY(ui->view()->document()->isModified());
        QCOMPARE(ui->stack()->count(), steps + 1);
        ui->action("undoAct")->trigger();
        QCOMPARE(ui->snapshot(), saved);
        QVERIFY(!ui->view()->document()->isModified());
        ui->action("redoAct")->trigger();
        ui->messages.clear();
        ui->mdiArea->activeSubWindow()->close();
        QCOMPARE(ui->messages.size(), 1);
    }

    void nudgeThatMovesNothingLeavesNoStep()
    {
        ui->drawByDrag("rectAct", QPointF(100, 100), QPointF(160, 140));
        ui->view()->document()->setModified(false);
        const int steps = ui->stack()->count();
        // A modifier alone, with a selection, moves nothing.
        QTest::keyClick(ui->view()->viewport(), Qt::Key_Shift);
        QTest::keyClick(ui->view()->viewport(), Qt::Key_Control);
        QCOMPARE(ui->stack()->count(), steps);
        QVERIFY(!ui->view()->document()->isModified());
        // Shift+Right moves by one unit: one step, however the keys are let go.
        QTest::keyPress(ui->view()->viewport(), Qt::Key_Shift);
        QTest::keyClick(ui->view()->viewport(), Qt::Key_Right, Qt::ShiftModifier);
        QTest::keyRelease(ui->view()->viewport(), Qt::Key_Shift);
        QCOMPARE(ui->stack()->count(), steps + 1);
        QCOMPARE(ui->stack()->undoText(), QStringLiteral("移动 (1, 0)"));
    }

    void quitCancelledAtAnyPromptKeepsEveryWindow_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("quit") << "exitAct";
        QTest::newRow("close all labels") << "closeAllAct";
    }

    // Every modified label is asked before any closes, so that Cancel at
    // any question leaves them all open.
    void quitCancelledAtAnyPromptKeepsEveryWindow()
    {
        QFETCH(QString, command);
        const QByteArray action = command.toLatin1();
        ui->drawByDrag("rectAct", QPointF(100, 100), QPointF(160, 140));
        ui->trigger("newAct");
        ui->drawByDrag("ellipseAct", QPointF(100, 100), QPointF(160, 140));
        const auto answering = [](int *prompts, QMessageBox::StandardButton first,
                                  QMessageBox::StandardButton then) {
            *prompts = 0;
            ModalDialogs::setMessageHook(
                [=](QWidget *, const QString &, const QString &, QMessageBox::StandardButtons,
                    QMessageBox::StandardButton) { return ++*prompts == 1 ? first : then; });
        };
        int prompts = 0;
        answering(&prompts, QMessageBox::Cancel, QMessageBox::Cancel);
        ui->trigger(action.constData());
        QCOMPARE(prompts, 1);
        QTest::qWait(50);
        QCOMPARE(ui->mdiArea->subWindowList().size(), 2);
        QVERIFY(ui->window->isVisible());

        // Discard at the first, Cancel at the second: still both open.
        answering(&prompts, QMessageBox::Discard, QMessageBox::Cancel);
        ui->trigger(action.constData());
        QCOMPARE(prompts, 2);
        QTest::qWait(50);
        QCOMPARE(ui->mdiArea->subWindowList().size(), 2);
        QVERIFY(ui->window->isVisible());

        // Discard at both: one question each, then every label closes.
        answering(&prompts, QMessageBox::Discard, QMessageBox::Discard);
        ui->trigger(action.constData());
        QCOMPARE(prompts, 2);
        QTRY_VERIFY(ui->mdiArea->subWindowList().isEmpty());
        QCOMPARE(ui->window->isVisible(), command != "exitAct");
    }
};

MARQUETTA_TEST_MAIN(TestLabelHistory)
#include "document/labeldocument.h"
#include "tst_labelhistory.moc"
