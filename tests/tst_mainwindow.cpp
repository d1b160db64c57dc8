/*
 * Tests the main window of the label designer through its named QActions, its MDI area of label
 * views and the undo history, triggering actions and checking their enabled, checked and visible
 * states. init builds a fresh maximised MainWindow before every test function and every data row,
 * and cleanup deletes it. cleanup also resets the modal-dialog hooks and the static
 * DrawTool::currentShape, because that kind is shared process-wide state that one test can leave
 * behind for the next. Prompts and message boxes are answered through ModalDialogs hooks, so no
 * dialog waits for a user.
 */
#include "app/guideviewer.h"
#include "app/mainwindow.h"
#include "canvas/drawscene.h"
#include "canvas/drawtool.h"
#include "document/labeldocument.h"
#include "items/graphicsitemgroup.h"
#include "items/graphicsrectitem.h"
#include "support/testmain.h"
#include "ui/modaldialogs.h"
#include "view/drawview.h"

#include <QAction>
#include <QClipboard>
#include <QDesktopServices>
#include <QGraphicsRectItem>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QStatusBar>
#include <QTextBrowser>
#include <QToolBar>
#include <QUndoStack>

namespace
{

// An undo command that changes nothing, to fill the history.
class NoteCommand : public QUndoCommand
{
public:
    // No redo or undo is overridden, so pushing runs an empty redo. It still advances the stack
    // index and makes the stack unclean, which is all the tests need.
    NoteCommand() : QUndoCommand(QStringLiteral("note")) {}
};

// Separators become "|" so that one list compare checks a menu's whole layout, separator positions
// included. For example, [New, separator, Exit] becomes ["New", "|", "Exit"].
QStringList actionTexts(const QList<QAction *> &actions)
{
    QStringList texts;
    for (QAction *action : actions)
        texts << (action->isSeparator() ? QStringLiteral("|") : action->text());
    return texts;
}

} // namespace

// Receives the user-manual address instead of the system browser.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    // Every URL handed to openUrl, in the order received. An empty list means no handler was
    // called.
    QList<QUrl> urls;
public slots:
    // setUrlHandler names this slot by string, so it must stay a slot taking a QUrl.
    void openUrl(const QUrl &url) { urls << url; }
};

class TestMainWindow : public QObject
{
    Q_OBJECT
private slots:
    // The kind is reset before construction so the window builds its tool actions with selection
    // current.
    void init()
    {
        DrawTool::currentShape = ShapeKind::selection;
        window = new MainWindow;
        window->showMaximized();
        // Waiting for exposure lets the geometry checks see the real, laid-out size of the MDI
        // area.
        QVERIFY(QTest::qWaitForWindowExposed(window));
        mdiArea = window->findChild<QMdiArea *>();
        // findChild searches recursively and returns the first QUndoStack under the window. The
        // tests treat it as the first label's history, since pushing onto it makes that label
        // modified.
        undoStack = window->findChild<QUndoStack *>();
        QVERIFY(mdiArea && undoStack);
    }
    void cleanup()
    {
        // Deleting the window also frees each document and scene, since both are parented under
        // it.
        delete window;
        // Some hooks capture a finished test's locals by reference, so they must not survive into
        // the next test.
        ModalDialogs::resetHooks();
        DrawTool::currentShape = ShapeKind::selection;
    }

    // Must run first: the untitled numbers count for the whole process.
    void startUpShowsOneTiledUntitledLabel()
    {
        QVERIFY(window->isMaximized());
        QCOMPARE(window->windowTitle(), QStringLiteral("Marquetta2022"));
        const QList<QMdiSubWindow *> subs = mdiArea->subWindowList();
        QCOMPARE(subs.size(), 1);
        DrawView *view = activeView();
        QVERIFY(view);
        QCOMPARE(view->windowTitle(), QStringLiteral("Marquetta-design1.xml[*]"));
        QCOMPARE(view->document()->fileName(), QStringLiteral("Marquetta-design1.xml"));
        QCOMPARE(view->document()->displayName(), QStringLiteral("Marquetta-design1.xml"));
        QVERIFY(view->document()->isUntitled());
        QVERIFY(!view->document()->isModified());
        // Tiled: the only label fills the whole area, without being maximised.
        QVERIFY(!subs.first()->isMaximized());
        // One tiled window covers exactly the viewport rectangle.
        QCOMPARE(subs.first()->geometry(), mdiArea->viewport()->rect());

        QVERIFY(action("selectAct")->isChecked());
        QVERIFY(!action("pasteAct")->isEnabled());
        QCOMPARE(DrawTool::currentShape, ShapeKind::selection);

        DrawScene *scene = view->drawScene();
        QVERIFY(scene);
        // Ownership runs from scene to document to window.
        QCOMPARE(scene->parent(), static_cast<QObject *>(view->document()));
        QCOMPARE(view->document()->parent(), static_cast<QObject *>(window));
        QCOMPARE(scene->sceneRect(), QRectF(0, 0, 800, 600));
        QCOMPARE(scene->backgroundBrush().color(), QColor(Qt::darkGray));
        QCOMPARE(scene->view(), static_cast<QGraphicsView *>(view));
        QVERIFY(view->renderHints().testFlag(QPainter::Antialiasing));
        // Moves without a pressed button reach the view, for the rulers.
        QVERIFY(view->viewport()->hasMouseTracking());
        QCOMPARE(view->transformationAnchor(), QGraphicsView::AnchorUnderMouse);
    }

    void untitledNumbersAreNeverReused()
    {
        // The test compares against the current number rather than a fixed one. If the open label
        // is 3, the next two new labels must be 4 and 5, and 3 never comes back.
        const int first = untitledNumber(activeView());
        action("closeAct")->trigger();
        // Closing the subwindow may finish later in the event loop, so the list is polled rather
        // than checked once.
        QTRY_VERIFY(mdiArea->subWindowList().isEmpty());
        action("newAct")->trigger();
        QCOMPARE(untitledNumber(activeView()), first + 1);
        action("newAct")->trigger();
        QCOMPARE(untitledNumber(activeView()), first + 2);
        QCOMPARE(activeView()->windowTitle(),
                 QStringLiteral("Marquetta-design%1.xml[*]").arg(first + 2));
    }

    void closingTheLastLabelDisablesWindowActions()
    {
        // This step makes the label modified, so closing it raises a prompt.
        undoStack->push(new NoteCommand);
        QVERIFY(undoStack->canUndo());
        // The step makes the label modified: its close prompt is answered.
        ModalDialogs::setMessageHook(
            [](QWidget *, const QString &, const QString &, QMessageBox::StandardButtons,
               QMessageBox::StandardButton) { return QMessageBox::Discard; });
        const QStringList windowActions{"saveAct",    "closeAct", "closeAllAct", "tileAct",
                                        "cascadeAct", "nextAct",  "previousAct"};
        for (const QString &name : windowActions)
            QVERIFY2(action(name)->isEnabled(), qPrintable(name));

        action("closeAct")->trigger();
        QTRY_VERIFY(mdiArea->subWindowList().isEmpty());
        for (const QString &name : windowActions)
            QVERIFY2(!action(name)->isEnabled(), qPrintable(name));
        // The separator action hides when no label is open.
        QVERIFY(!action("separatorAct")->isVisible());
        // The label's history went with it.
        QVERIFY(!action("undoAct")->isEnabled());

        // The tool and zoom actions follow at the next refresh.
        QVERIFY(action("rectAct")->isEnabled());
        // Right after the close, rectAct is still enabled. The check waits up to 1.5 s for the
        // periodic refresh instead of calling updateActions.
        QTRY_VERIFY_WITH_TIMEOUT(!action("rectAct")->isEnabled(), 1500);
        for (QAction *tool : toolActions())
            QVERIFY2(!tool->isEnabled(), qPrintable(tool->objectName()));
        QVERIFY(!action("zoomInAct")->isEnabled());
        QVERIFY(!action("zoomOutAct")->isEnabled());
        // Commands that need no label stay available.
        QVERIFY(action("newAct")->isEnabled());
        QVERIFY(action("openAct")->isEnabled());

        action("newAct")->trigger();
        QVERIFY(action("saveAct")->isEnabled());
        QVERIFY(action("separatorAct")->isVisible());
        // Calling updateActions directly makes the tools follow at once without waiting for the
        // timer.
        window->updateActions();
        QVERIFY(action("rectAct")->isEnabled());
    }

    // Each label has its own history; undo follows the active label.
    void switchingLabelsSwitchesTheHistory()
    {
        action("newAct")->trigger();
        QUndoStack *second = activeView()->document()->undoStack();
        // The new label's history is its own stack, not the one captured in init.
        QVERIFY(second != undoStack);
        second->push(new NoteCommand);
        QVERIFY(action("undoAct")->isEnabled());
        action("previousAct")->trigger();
        // previousAct moved to the first label, at index 0.
        QCOMPARE(mdiArea->subWindowList().indexOf(mdiArea->activeSubWindow()), 0);
        // The first label's stack is empty, so undo is off here. Triggering it must leave the
        // second stack at index 1.
        QVERIFY(!action("undoAct")->isEnabled());
        action("undoAct")->trigger();
        QCOMPARE(second->index(), 1);
        action("nextAct")->trigger();
        QVERIFY(action("undoAct")->isEnabled());
        action("undoAct")->trigger();
        // Once back on the second label, undo reaches its stack and takes the index from 1 to 0.
        QCOMPARE(second->index(), 0);
    }

    void arrangeActionsFollowTheSelectionCount_data()
    {
        QTest::addColumn<int>("selected");
        QTest::addColumn<bool>("any");
        QTest::addColumn<bool>("align");
        QTest::addColumn<bool>("distribute");
        // The thresholds are one selected item for the general actions, two for alignment and
        // three for even distribution.
        QTest::newRow("none") << 0 << false << false << false;
        QTest::newRow("one") << 1 << true << false << false;
        QTest::newRow("two") << 2 << true << true << false;
        QTest::newRow("three") << 3 << true << true << true;
    }
    void arrangeActionsFollowTheSelectionCount()
    {
        QFETCH(int, selected);
        QFETCH(bool, any);
        QFETCH(bool, align);
        QFETCH(bool, distribute);
        QGraphicsScene *scene = activeView()->scene();
        // Three 30×30 rectangles always exist, at x = 0, 40 and 80. Only the first `selected` of
        // them are selected, so the row "two" selects the items at 0 and 40.
        for (int i = 0; i < 3; ++i) {
            QGraphicsRectItem *item = addRect(scene, QRectF(40 * i, 0, 30, 30));
            item->setSelected(i < selected);
        }
        // The refresh is called directly, so the result does not depend on the timed update.
        window->updateActions();

        for (const char *name :
             {"bringToFrontAct", "sendToBackAct", "groupAct", "copyAct", "cutAct", "deleteAct",
              "rotateLeftAct", "rotateRightAct", "rotate180Act", "flipHorizontalAct",
              "flipVerticalAct", "centreHorizontallyAct", "centreVerticallyAct"})
            QVERIFY2(action(name)->isEnabled() == any, name);
        for (const char *name :
             {"alignRightAct", "alignLeftAct", "alignVCenterAct", "alignHCenterAct", "alignTopAct",
              "alignBottomAct", "alignHeightAct", "alignWidthAct", "alignAllAct"})
            QVERIFY2(action(name)->isEnabled() == align, name);
        QCOMPARE(action("alignHorzEvenAct")->isEnabled(), distribute);
        QCOMPARE(action("alignVertEvenAct")->isEnabled(), distribute);
        // A plain shape first in the selection cannot be ungrouped.
        QVERIFY(!action("unGroupAct")->isEnabled());
        // The refresh never touches paste; delete needs a selection.
        QVERIFY(!action("pasteAct")->isEnabled());
    }

    void ungroupNeedsAGroupFirstInTheSelection()
    {
        DrawScene *scene = activeView()->drawScene();
        auto *left = new GraphicsRectItem(QRect(0, 0, 30, 30), false);
        auto *right = new GraphicsRectItem(QRect(0, 0, 30, 30), false);
        // The two items sit side by side, at x 0 and 50, before being grouped.
        right->setPos(50, 0);
        scene->addItem(left);
        scene->addItem(right);
        GraphicsItemGroup *group = scene->createGroup({left, right}, true);
        QVERIFY(group);
        group->setSelected(true);
        window->updateActions();
        QVERIFY(action("unGroupAct")->isEnabled());
        QVERIFY(action("groupAct")->isEnabled());

        // With nothing selected, no group comes first in the selection.
        scene->clearSelection();
        window->updateActions();
        QVERIFY(!action("unGroupAct")->isEnabled());
    }

    void toolChoiceSetsTheKindAndClearsTheSelectionForShapes_data()
    {
        QTest::addColumn<QString>("actionName");
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("keepsSelection");
        // The selection and rotation tools keep the current selection. Every shape-creating tool
        // clears it.
        QTest::newRow("select") << "selectAct" << int(ShapeKind::selection) << true;
        QTest::newRow("rotate") << "rotateAct" << int(ShapeKind::rotation) << true;
        QTest::newRow("line") << "lineAct" << int(ShapeKind::line) << false;
        QTest::newRow("rect") << "rectAct" << int(ShapeKind::rectangle) << false;
        QTest::newRow("roundrect") << "roundRectAct" << int(ShapeKind::roundrect) << false;
        QTest::newRow("ellipse") << "ellipseAct" << int(ShapeKind::ellipse) << false;
        QTest::newRow("polygon") << "polygonAct" << int(ShapeKind::polygon) << false;
        QTest::newRow("polyline") << "polylineAct" << int(ShapeKind::polyline) << false;
        QTest::newRow("bezier") << "bezierAct" << int(ShapeKind::bezier) << false;
        QTest::newRow("text") << "textAct" << int(ShapeKind::text) << false;
        QTest::newRow("oned") << "onedAct" << int(ShapeKind::oned) << false;
        QTest::newRow("twod") << "twodAct" << int(ShapeKind::twod) << false;
        QTest::newRow("jp") << "jpAct" << int(ShapeKind::jp) << false;
        QTest::newRow("img") << "imgAct" << int(ShapeKind::img) << false;
    }
    void toolChoiceSetsTheKindAndClearsTheSelectionForShapes()
    {
        QFETCH(QString, actionName);
        QFETCH(int, kind);
        QFETCH(bool, keepsSelection);
        QGraphicsRectItem *item = addRect(activeView()->scene(), QRectF(0, 0, 30, 30));
        item->setSelected(true);
        // Selection is already the current tool, so the test switches to rectangle first. This
        // switch also clears the selection.
        if (actionName == "selectAct")
            action("rectAct")->trigger(); // so that select is a change
        // Reselecting restores the state the select row's rect switch cleared; for other rows the
        // item is already selected.
        item->setSelected(true);

        action(actionName)->trigger();
        QCOMPARE(int(DrawTool::currentShape), kind);
        // Checks whether choosing the tool kept or cleared the selection.
        QCOMPARE(item->isSelected(), keepsSelection);
        QVERIFY(action(actionName)->isChecked());
    }

    void refreshChecksTheActionOfTheCurrentKind()
    {
        action("onedAct")->trigger();
        // A creation tool finishing its item returns to selection.
        DrawTool::currentShape = ShapeKind::selection;
        window->updateActions();
        // The refresh reads currentShape and checks the matching action. The exclusive group then
        // unchecks onedAct.
        QVERIFY(action("selectAct")->isChecked());
        QVERIFY(!action("onedAct")->isChecked());
    }

    void clipboardChangeEnablesPaste()
    {
        QVERIFY(!action("pasteAct")->isEnabled());
        QApplication::clipboard()->setText(QStringLiteral("copied elsewhere"));
        // The clipboard change reaches the window through a signal, so the check polls until paste
        // turns on.
        QTRY_VERIFY(action("pasteAct")->isEnabled());
    }

    void pointerPositionShowsInTheStatusBar()
    {
        window->positionChanged(12, -3);
        // The coordinates show as "x,y" with no space, so (12, -3) reads "12,-3".
        QCOMPARE(window->statusBar()->currentMessage(), QStringLiteral("12,-3"));
    }

    void zoomActionsScaleTheActiveLabel()
    {
        for (int i = 0; i < 3; ++i)
            action("zoomInAct")->trigger();
        // Each zoom in multiplies the scale by 1.2, so three steps give 1.2³ = 1.728.
        // qFuzzyCompare absorbs the floating-point rounding.
        QVERIFY(qFuzzyCompare(activeView()->transform().m11(), 1.728));
        action("zoomOutAct")->trigger();
        // One zoom out divides by 1.2: 1.728 / 1.2 = 1.44.
        QVERIFY(qFuzzyCompare(activeView()->transform().m11(), 1.44));
    }

    void slotsWithoutALabelDoNothing()
    {
        // No label is modified, so closing them all raises no prompt.
        action("closeAllAct")->trigger();
        QTRY_VERIFY(mdiArea->subWindowList().isEmpty());
        // With no active subwindow, these slots and refreshes must return without touching a view.
        window->zoomIn();
        window->zoomOut();
        action("rectAct")->trigger();
        // Choosing a tool still sets the shared kind when no label is open.
        QCOMPARE(DrawTool::currentShape, ShapeKind::rectangle);
        window->updateActions();
        window->updateMenus();
    }

    void menusHoldTheirActionsInOrder()
    {
        // Texts are compared exactly, trailing spaces included, so a changed space breaks the
        // test.
        QStringList titles = actionTexts(window->menuBar()->actions());
        QCOMPARE(titles, QStringList({"文件(&F) ", "编辑(&E) ", "视图(&V) ", "设计(&D) ",
                                      "排列(&A) ", "打印(&P) ", "数据(&T) ", "窗口(&W) ", "|",
                                      "语言 / &Language", "帮助(&H) "}));
        // The bar's separator counts as an entry, so the two menus after it sit at indexes 9 and
        // 10, not 8 and 9.
        const QList<QAction *> menus = window->menuBar()->actions();
        QCOMPARE(actionTexts(menus.at(0)->menu()->actions()),
                 QStringList({"新建(&N) ", "打开(&O)... ", "保存(&S) ", "另存为...", "|",
                              "最近打开的文件", "|", "关闭程序 "}));
        QCOMPARE(
            actionTexts(menus.at(1)->menu()->actions()),
            QStringList({"撤销", "恢复", "剪切 ", "复制 ", "粘贴 ", "删除(&D) ", "|", "全选 "}));
        QCOMPARE(actionTexts(menus.at(4)->menu()->actions()),
                 QStringList({"向左旋转 90°", "向右旋转 90°", "旋转 180°", "水平翻转", "垂直翻转",
                              "在标签上水平居中", "在标签上垂直居中", "|", "组合 ", "解除组合 ",
                              "置顶 ", "置底 "}));
        QCOMPARE(
            actionTexts(menus.at(5)->menu()->actions()),
            QStringList({"打印(&P)... ", "预览(&V)... ", "导出为pdf(&D)... ", "导出位图(&I)... ",
                         "|", "打印网格和辅助线", "打印标签轮廓 (测试打印)", "打印裁切标记",
                         "镜像打印", "条码对齐打印点", "|", "打印机校准...", "打印标签轮廓页...",
                         "ZPL 打印机..."}));
        const QList<QAction *> design = menus.at(3)->menu()->actions();
        QCOMPARE(actionTexts(design),
                 QStringList({"设计元素(&D) ", "设计排版 ", "|", "标签设置...", "验证全部条码"}));
        // The design-elements submenu holds 13 actions, one fewer than the 14 tools, and lineAct
        // is the one left out.
        QCOMPARE(design.at(0)->menu()->actions().size(), 13);
        QVERIFY(!design.at(0)->menu()->actions().contains(action("lineAct")));
        // This entry's text is the same as alignRightAct's text, checked in
        // shortcutsAndStatusTips.
        QCOMPARE(actionTexts(design.at(1)->menu()->actions()).first(),
                 QStringLiteral("右侧对齐  "));
        QCOMPARE(actionTexts(menus.at(2)->menu()->actions()),
                 QStringList({"放大 ", "缩小 ", "标尺以毫米显示", "吸附与参考线", "适合窗口 ", "|",
                              "属性面板"}));
        QCOMPARE(actionTexts(menus.at(9)->menu()->actions()), QStringList({"中文", "English"}));
        QCOMPARE(actionTexts(menus.at(10)->menu()->actions()),
                 QStringList({"用户指南(&U) ", "关于(&A) "}));
    }

    void toolBarsHoldTheirActions()
    {
        auto *draw = window->findChild<QToolBar *>(QStringLiteral("drawToolBar"));
        QVERIFY(draw);
        QCOMPARE(window->toolBarArea(draw), Qt::LeftToolBarArea);
        QCOMPARE(draw->allowedAreas(), Qt::LeftToolBarArea | Qt::RightToolBarArea);
        // The drawing toolbar carries the same count as the tool group, 14.
        QCOMPARE(draw->actions().size(), 14);
        QCOMPARE(draw->windowTitle(), QStringLiteral("绘图 "));
        auto *edit = window->findChild<QToolBar *>(QStringLiteral("editToolBar"));
        auto *align = window->findChild<QToolBar *>(QStringLiteral("alignToolBar"));
        QVERIFY(edit && align);
        QCOMPARE(window->toolBarArea(edit), Qt::TopToolBarArea);
        QCOMPARE(window->toolBarArea(align), Qt::TopToolBarArea);
        QCOMPARE(edit->iconSize(), QSize(24, 24));
        QCOMPARE(edit->actions().size(), 7);
        QCOMPARE(align->actions().size(), 15);
    }

    void toolActionsFormOneExclusiveGroup()
    {
        const QList<QAction *> tools = toolActions();
        QCOMPARE(tools.size(), 14);
        QActionGroup *group = tools.first()->actionGroup();
        // Because the group is exclusive, checking one tool unchecks the one before.
        QVERIFY(group && group->isExclusive());
        for (QAction *tool : tools) {
            QCOMPARE(tool->actionGroup(), group);
            QVERIFY(tool->isCheckable());
        }
    }

    void shortcutsAndStatusTips()
    {
        // New and undo compare the whole list of platform bindings, while delete and paste compare
        // only the primary shortcut.
        QCOMPARE(action("newAct")->shortcuts(), QKeySequence::keyBindings(QKeySequence::New));
        QCOMPARE(action("undoAct")->shortcuts(), QKeySequence::keyBindings(QKeySequence::Undo));
        QCOMPARE(action("deleteAct")->shortcut(), QKeySequence(QKeySequence::Delete));
        QCOMPARE(action("pasteAct")->shortcut(), QKeySequence(QKeySequence::Paste));
        QCOMPARE(action("newAct")->statusTip(), QStringLiteral("新建标签 "));
        QCOMPARE(action("exitAct")->statusTip(), QStringLiteral("退出应用程序"));
        QCOMPARE(action("alignRightAct")->text(), QStringLiteral("右侧对齐  "));
    }

    void aboutShowsTheProductSentence()
    {
        QString title;
        QString text;
        // The hook copies the box's title and text into the test's locals before the box is
        // dismissed.
        ModalDialogs::setExecHook([&](QDialog *dialog) {
            auto *box = qobject_cast<QMessageBox *>(dialog);
            // Any dialog that is not a QMessageBox is dismissed without being recorded.
            if (box) {
                title = box->windowTitle();
                text = box->text();
            }
            // Returning Ok closes the box without waiting for input.
            return int(QMessageBox::Ok);
        });
        action("aboutAct")->trigger();
        QCOMPARE(title, QStringLiteral("关于我们 "));
        QVERIFY(text.startsWith(QStringLiteral("Marquetta2022")));
        QVERIFY(text.contains(QStringLiteral("是一款专业的高清条码设计软件")));
        QVERIFY(text.contains(QStringLiteral("使用过程中")));
        QVERIFY(text.endsWith(QStringLiteral("请查阅“帮助”菜单中的用户指南。")));
    }

    // Help has no web address: the guide is the program's own.
    void helpOpensTheLocalGuideOnly()
    {
        UrlCatcher catcher;
        // Any attempt to open an http, https or file URL lands in the catcher instead of the
        // system browser.
        for (const char *scheme : {"http", "https", "file"})
            QDesktopServices::setUrlHandler(QLatin1String(scheme), &catcher, "openUrl");
        // The about box is among the help entries, and this hook dismisses it.
        ModalDialogs::setExecHook([](QDialog *) { return int(QMessageBox::Ok); });
        const QList<QAction *> bar = window->menuBar()->actions();
        QMenu *help = bar.last()->menu();
        // Every entry of the last menu-bar menu is triggered, whatever it holds.
        for (QAction *entry : help->actions())
            entry->trigger();
        // The handlers are removed while the catcher still exists, because it lives on this stack
        // frame.
        for (const char *scheme : {"http", "https", "file"})
            QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
        // On failure, the message shows the first caught URL. value(0) gives an empty URL when the
        // list is empty.
        QVERIFY2(catcher.urls.isEmpty(), qPrintable(catcher.urls.value(0).toString()));
        auto *guide = window->findChild<GuideViewer *>();
        QVERIFY(guide);
        // The guide is loaded from the program's compiled-in Qt resources.
        QCOMPARE(guide->browser()->source().scheme(), QStringLiteral("qrc"));
        delete guide;
    }

    void closingTheWindowStopsAtACancelledLabel_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("closes");
        // Cancel must stop the window close and keep the label. Discard lets everything close.
        QTest::newRow("cancel") << int(QMessageBox::Cancel) << false;
        QTest::newRow("discard") << int(QMessageBox::Discard) << true;
    }
    void closingTheWindowStopsAtACancelledLabel()
    {
        QFETCH(int, answer);
        QFETCH(bool, closes);
        // Only this one label is modified, so exactly one question is expected.
        activeView()->document()->setModified(true);
        int questions = 0;
        ModalDialogs::setMessageHook([&](QWidget *, const QString &, const QString &,
                                         QMessageBox::StandardButtons,
                                         QMessageBox::StandardButton) {
            ++questions;
            return QMessageBox::StandardButton(answer);
        });
        // close() returns false when the prompt is cancelled, and the window stays visible.
        QCOMPARE(window->close(), closes);
        QCOMPARE(questions, 1);
        QCOMPARE(mdiArea->subWindowList().isEmpty(), closes);
        QCOMPARE(window->isVisible(), !closes);
    }

    void closingTheWindowClosesEveryLabel()
    {
        action("newAct")->trigger();
        QCOMPARE(mdiArea->subWindowList().size(), 2);
        // Neither label is modified, so both close without any answer being needed.
        QVERIFY(window->close());
        QCOMPARE(mdiArea->subWindowList().size(), 0);
    }

private:
    // A misspelled name stops the whole run with that name. It is never returned as null.
    QAction *action(const QString &name) const
    {
        auto *found = window->findChild<QAction *>(name);
        if (!found)
            qFatal("no action %s", qPrintable(name));
        return found;
    }
    // These are the 14 tool actions that the group and toolbar tests count.
    QList<QAction *> toolActions() const
    {
        QList<QAction *> tools;
        for (const char *name : {"selectAct", "lineAct", "rectAct", "roundRectAct", "ellipseAct",
                                 "polygonAct", "polylineAct", "bezierAct", "rotateAct", "textAct",
                                 "onedAct", "twodAct", "imgAct", "jpAct"})
            tools << action(QString::fromLatin1(name));
        return tools;
    }
    // Returns null when no subwindow is active, for example after every label is closed.
    DrawView *activeView() const
    {
        QMdiSubWindow *sub = mdiArea->activeSubWindow();
        return sub ? qobject_cast<DrawView *>(sub->widget()) : nullptr;
    }
    // The prefix and suffix are stripped and the rest is parsed, so "Marquetta-design7.xml" gives
    // 7. A non-numeric remainder gives 0.
    static int untitledNumber(const DrawView *view)
    {
        QString name = view->document()->fileName();
        name.remove(QStringLiteral("Marquetta-design")).remove(QStringLiteral(".xml"));
        return name.toInt();
    }
    // Items from QGraphicsScene::addRect are not selectable by default. Without the flag,
    // setSelected would have no effect.
    static QGraphicsRectItem *addRect(QGraphicsScene *scene, const QRectF &rect)
    {
        auto *item = scene->addRect(rect);
        item->setFlag(QGraphicsItem::ItemIsSelectable);
        return item;
    }

    // These pointers are filled in by init for each test. The MDI area and undo stack are owned by
    // the window and go with it.
    MainWindow *window = nullptr;
    QMdiArea *mdiArea = nullptr;
    QUndoStack *undoStack = nullptr;
};

MARQUETTA_TEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
