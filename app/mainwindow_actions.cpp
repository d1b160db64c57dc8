/*
 * Builds the window's actions, menus and tool bars, and keeps the actions' enabled and checked
 * states current. makeAction gives each action an object name, a tool tip without mnemonic
 * markers, and an optional icon and status tip; makeToolAction turns an action into a checkable
 * drawing tool that carries its ShapeKind as data and triggers addShape. createActions makes the
 * file, window and help actions and then calls the arrange, tool and edit helpers; createMenus and
 * createToolbars then put those same action objects into several menus and bars, so they must run
 * after it. updateActions runs on the window's timer and enables each action by whether a label is
 * active and by how many of its items are selected.
 */
#include "app/mainwindow.h"

#include "app/labelprinter.h"
#include "app/selectiondocks.h"
#include "canvas/drawscene.h"
#include "canvas/drawtool.h"
#include "items/graphicsitemgroup.h"
#include "ui/fileicon.h"
#include "view/drawview.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QGraphicsItem>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QToolBar>
#include <QUndoGroup>

// Every action is parented to the window, which owns and deletes it. The object name lets other
// code find an action by name; createMdiChild, for one, looks up "snappingAct" with findChild.
QAction *MainWindow::makeAction(const char *name, const QString &text, const QString &iconPath,
                                const QString &statusTip)
{
    auto *action = new QAction(text, this);
    action->setObjectName(QString::fromLatin1(name));
    // Qt's own tool tip keeps a Chinese mnemonic's "(F)"; tool buttons show
    // the words alone.
    static const QRegularExpression mnemonic(QStringLiteral("\\(&\\w\\)|&|\\.\\.\\."));
    // The text is copied first because remove() works in place and text is a const reference. The
    // "(&\w)" alternative comes first so that a whole "(&F)" goes, not only its "&", which would
    // leave "(F)". For example, "&Open... " loses "&" and "..." and becomes "Open " and then
    // "Open"; "Save (&S)" becomes "Save".
    action->setToolTip(QString(text).remove(mnemonic).trimmed());
    // An empty path means no icon; most file actions pass QString() here and show text only.
    if (!iconPath.isEmpty())
        action->setIcon(fileIcon(iconPath));
    if (!statusTip.isEmpty())
        action->setStatusTip(statusTip);
    return action;
}

// addShape reads the data back with action->data().toInt() and casts it to ShapeKind, and
// updateActions compares the same integer with DrawTool::currentShape to set the check mark. So
// the data must be toInt(kind) of the tool's own kind.
QAction *MainWindow::makeToolAction(const char *name, const QString &text, const QString &iconPath,
                                    ShapeKind kind)
{
    QAction *action = makeAction(name, text, iconPath);
    action->setCheckable(true);
    action->setData(toInt(kind));
    connect(action, &QAction::triggered, this, &MainWindow::addShape);
    return action;
}

// mdiArea and undoGroup must already exist, since the window actions connect to the area and the
// undo and redo actions come from the group; the constructor creates both before calling this.
void MainWindow::createActions()
{
    newAct = makeAction("newAct", tr("&New "), QString(), tr("Create a new label "));
    newAct->setShortcuts(QKeySequence::New);
    connect(newAct, &QAction::triggered, this, &MainWindow::newFile);

    openAct = makeAction("openAct", tr("&Open... "), QString(), tr("Open a saved design"));
    openAct->setShortcuts(QKeySequence::Open);
    connect(openAct, &QAction::triggered, this, &MainWindow::open);

    printAct = makeAction("printAct", tr("&Print... "), QString(), tr("Print the label"));
    printAct->setShortcuts(QKeySequence::Print);
    connect(printAct, &QAction::triggered, this, &MainWindow::printToPrinter);

    previewAct = makeAction("previewAct", tr("Print pre&view... "), QString(),
                            tr("Print preview of the label "));
    connect(previewAct, &QAction::triggered, this, &MainWindow::printReview);

    pdfAct = makeAction("pdfAct", tr("Export as P&DF... "), QString(),
                        tr("Export the label as a PDF document "));
    connect(pdfAct, &QAction::triggered, this, &MainWindow::printToPdf);

    imageAct = makeAction("imageAct", tr("Export &image... "), QString(),
                          tr("Export the label as a picture"));
    connect(imageAct, &QAction::triggered, this, &MainWindow::printToImage);

    proofAct = makeAction("proofAct", tr("Print grid and guides"), QString(),
                          tr("Print, preview and export with the grid, stretch origins and "
                             "selection frames, for proofs"));
    // The check is set before the toggled connection is made, so showing the stored setting does
    // not call setProofPrinting back.
    proofAct->setCheckable(true);
    proofAct->setChecked(LabelPrinter::proofPrinting());
    connect(proofAct, &QAction::toggled, this, &MainWindow::setProofPrinting);

    saveAct = makeAction("saveAct", tr("&Save "), QString(), tr("Save the file to disk"));
    saveAct->setShortcuts(QKeySequence::Save);
    connect(saveAct, &QAction::triggered, this, &MainWindow::save);

    saveAsAct = makeAction("saveAsAct", tr("Save &As..."), QString(),
                           tr("Save the label under a new name"));
    saveAsAct->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    connect(saveAsAct, &QAction::triggered, this, &MainWindow::saveAs);

    exitAct = makeAction("exitAct", tr("Quit "), QString(), tr("Quit the application"));
    exitAct->setShortcuts(QKeySequence::Quit);
    // closeAllWindows sends the main window a close event, so Quit goes through closeEvent and its
    // save questions, and a Cancel there keeps the application running.
    connect(exitAct, &QAction::triggered, qApp, &QApplication::closeAllWindows);

    closeAct = makeAction("closeAct", tr("Close "), QString(), tr("Close this window"));
    // This closes only the active sub-window, which asks about its own label. Close all goes
    // through closeAllLabels instead, so every modified label is asked before any window closes.
    connect(closeAct, &QAction::triggered, mdiArea, &QMdiArea::closeActiveSubWindow);

    closeAllAct =
        makeAction("closeAllAct", tr("Close all "), QString(), tr("Close all label windows"));
    // closeAllLabels returns whether everything closed; through this connection that result is
    // discarded.
    connect(closeAllAct, &QAction::triggered, this, &MainWindow::closeAllLabels);

    tileAct = makeAction("tileAct", tr("&Tile labels "), QString(), tr("Tile all labels"));
    connect(tileAct, &QAction::triggered, mdiArea, &QMdiArea::tileSubWindows);

    cascadeAct =
        makeAction("cascadeAct", tr("&Cascade labels "), QString(), tr("Cascade all labels"));
    connect(cascadeAct, &QAction::triggered, mdiArea, &QMdiArea::cascadeSubWindows);

    nextAct =
        makeAction("nextAct", tr("Next label "), QString(), tr("Move to the next label window"));
    nextAct->setShortcuts(QKeySequence::NextChild);
    connect(nextAct, &QAction::triggered, mdiArea, &QMdiArea::activateNextSubWindow);

    previousAct = makeAction("previousAct", tr("Previous label "), QString(),
                             tr("Move to the previous label window"));
    previousAct->setShortcuts(QKeySequence::PreviousChild);
    connect(previousAct, &QAction::triggered, mdiArea, &QMdiArea::activatePreviousSubWindow);

    // A separator has no text, icon or tips, so it is built without makeAction. updateMenus shows
    // it only while a label is active.
    separatorAct = new QAction(this);
    separatorAct->setObjectName(QStringLiteral("separatorAct"));
    separatorAct->setSeparator(true);

    aboutAct = makeAction("aboutAct", tr("&About "), QString(), tr("About this program "));
    connect(aboutAct, &QAction::triggered, this, &MainWindow::about);

    createArrangeActions();
    createToolActions();
    createEditActions();
}

void MainWindow::createArrangeActions()
{
    // Each row holds a pointer to the member the new action is stored in, so a single loop fills
    // all eleven alignment members. The text is a QString because tr() returns one; the icon is a
    // Latin-1 literal converted when it is used.
    const struct {
        QAction **member;
        const char *name;
        QString text;
        const char *icon;
    } aligns[] = {
        {&alignRightAct, "alignRightAct", tr("Align right  "), ":/icons/align_right.png"},
        {&alignLeftAct, "alignLeftAct", tr("Align left "), ":/icons/align_left.png"},
        {&alignVCenterAct, "alignVCenterAct", tr("Align middles "), ":/icons/align_vcenter.png"},
        {&alignHCenterAct, "alignHCenterAct", tr("Align centres "), ":/icons/align_hcenter.png"},
        {&alignTopAct, "alignTopAct", tr("Align top "), ":/icons/align_top.png"},
        {&alignBottomAct, "alignBottomAct", tr("Align bottom "), ":/icons/align_bottom.png"},
        {&alignHorzEvenAct, "alignHorzEvenAct", tr("Distribute horizontally "),
         ":/icons/align_horzeven.png"},
        {&alignVertEvenAct, "alignVertEvenAct", tr("Distribute vertically "),
         ":/icons/align_verteven.png"},
        {&alignHeightAct, "alignHeightAct", tr("Same height "), ":/icons/align_height.png"},
        {&alignWidthAct, "alignWidthAct", tr("Same width "), ":/icons/align_width.png"},
        {&alignAllAct, "alignAllAct", tr("Align "), ":/icons/align_all.png"},
    };
    for (const auto &align : aligns) {
        *align.member = makeAction(align.name, align.text, QString::fromLatin1(align.icon));
        // All the alignment actions share the one slot on_aglin_triggered.
        connect(*align.member, &QAction::triggered, this, &MainWindow::on_aglin_triggered);
    }

    bringToFrontAct = makeAction("bringToFrontAct", tr("Bring to front "),
                                 QStringLiteral(":/icons/bringtofront.png"));
    connect(bringToFrontAct, &QAction::triggered, this,
            &MainWindow::on_actionBringToFront_triggered);
    sendToBackAct =
        makeAction("sendToBackAct", tr("Send to back "), QStringLiteral(":/icons/sendtoback.png"));
    connect(sendToBackAct, &QAction::triggered, this, &MainWindow::on_actionSendToBack_triggered);
    groupAct = makeAction("groupAct", tr("Group "), QStringLiteral(":/icons/group.png"));
    connect(groupAct, &QAction::triggered, this, &MainWindow::on_group_triggered);
    unGroupAct = makeAction("unGroupAct", tr("Ungroup "), QStringLiteral(":/icons/ungroup.png"));
    connect(unGroupAct, &QAction::triggered, this, &MainWindow::on_unGroup_triggered);
}

void MainWindow::createToolActions()
{
    selectAct =
        makeToolAction("selectAct", tr("Select "), ":/icons/arrow.png", ShapeKind::selection);
    lineAct = makeToolAction("lineAct", tr("Line "), ":/icons/line.png", ShapeKind::line);
    rectAct =
        makeToolAction("rectAct", tr("Rectangle "), ":/icons/rectangle.png", ShapeKind::rectangle);
    roundRectAct = makeToolAction("roundRectAct", tr("Rounded rectangle "), ":/icons/roundrect.png",
                                  ShapeKind::roundrect);
    ellipseAct =
        makeToolAction("ellipseAct", tr("Ellipse "), ":/icons/ellipse.png", ShapeKind::ellipse);
    polygonAct =
        makeToolAction("polygonAct", tr("&Polygon "), ":/icons/polygon.png", ShapeKind::polygon);
    polylineAct =
        makeToolAction("polylineAct", tr("Polyline "), ":/icons/polyline.png", ShapeKind::polyline);
    bezierAct = makeToolAction("bezierAct", tr("Curve "), ":/icons/bezier.png", ShapeKind::bezier);
    rotateAct =
        makeToolAction("rotateAct", tr("Rotate "), ":/icons/rotate.png", ShapeKind::rotation);
    textAct = makeToolAction("textAct", tr("Text "), ":/icons/text.png", ShapeKind::text);
    onedAct = makeToolAction("onedAct", tr("1D barcode "), ":/icons/oned.png", ShapeKind::oned);
    twodAct = makeToolAction("twodAct", tr("2D barcode "), ":/icons/twod.png", ShapeKind::twod);
    jpAct = makeToolAction("jpAct", tr("Retail film "), ":/icons/jp.png", ShapeKind::jp);
    imgAct = makeToolAction("imgAct", tr("Picture "), ":/icons/img.png", ShapeKind::img);

    // In an exclusive group, checking one tool unchecks the one checked before, so at most one
    // drawing tool shows as active.
    toolGroup = new QActionGroup(this);
    toolGroup->setExclusive(true);
    for (QAction *action :
         {selectAct, lineAct, rectAct, roundRectAct, ellipseAct, polygonAct, polylineAct, bezierAct,
          rotateAct, textAct, onedAct, twodAct, imgAct, jpAct})
        toolGroup->addAction(action);
    // Select starts checked. After that, updateActions resets every check on each tick from
    // DrawTool::currentShape.
    selectAct->setChecked(true);
}

void MainWindow::createEditActions()
{
    deleteAct = makeAction("deleteAct", tr("&Delete "));
    deleteAct->setShortcut(QKeySequence(QKeySequence::Delete));
    connect(deleteAct, &QAction::triggered, this, &MainWindow::deleteItem);

    // The group's undo and redo actions follow whichever stack is active, which updateMenus sets
    // to the active label's, and they take their enabled state and command text from it. These
    // actions are not made by makeAction, so their object names are set by hand and their tool
    // tips are not stripped.
    undoAct = undoGroup->createUndoAction(this, tr("Undo"));
    undoAct->setObjectName(QStringLiteral("undoAct"));
    undoAct->setIcon(fileIcon(QStringLiteral(":/icons/undo.png")));
    undoAct->setShortcuts(QKeySequence::Undo);

    redoAct = undoGroup->createRedoAction(this, tr("Redo"));
    redoAct->setObjectName(QStringLiteral("redoAct"));
    redoAct->setIcon(fileIcon(QStringLiteral(":/icons/redo.png")));
    redoAct->setShortcuts(QKeySequence::Redo);

    zoomInAct = makeAction("zoomInAct", tr("Zoom in "), QStringLiteral(":/icons/zoomin.png"));
    connect(zoomInAct, &QAction::triggered, this, &MainWindow::zoomIn);
    zoomOutAct = makeAction("zoomOutAct", tr("Zoom out "), QStringLiteral(":/icons/zoomout.png"));
    connect(zoomOutAct, &QAction::triggered, this, &MainWindow::zoomOut);

    copyAct = makeAction("copyAct", tr("Copy "), QStringLiteral(":/icons/copy.png"));
    copyAct->setShortcut(QKeySequence(QKeySequence::Copy));
    connect(copyAct, &QAction::triggered, this, &MainWindow::on_copy);

    pasteAct = makeAction("pasteAct", tr("Paste "), QStringLiteral(":/icons/paste.png"));
    pasteAct->setShortcut(QKeySequence(QKeySequence::Paste));
    // Paste stays disabled until the clipboard's dataChanged signal reaches
    // MainWindow::dataChanged, which enables it.
    pasteAct->setEnabled(false);
    connect(pasteAct, &QAction::triggered, this, &MainWindow::on_paste);

    cutAct = makeAction("cutAct", tr("Cut "), QStringLiteral(":/icons/cut.png"));
    cutAct->setShortcut(QKeySequence(QKeySequence::Cut));
    connect(cutAct, &QAction::triggered, this, &MainWindow::on_cut);
}

void MainWindow::createMenus()
{
    QMenu *fileMenu = menuBar()->addMenu(tr("&File "));
    fileMenu->setObjectName(QStringLiteral("fileMenu"));
    fileMenu->addAction(newAct);
    fileMenu->addAction(openAct);
    fileMenu->addAction(saveAct);
    fileMenu->addAction(saveAsAct);
    fileMenu->addSeparator();
    fileMenu->addAction(exitAct);

    QMenu *editMenu = menuBar()->addMenu(tr("&Edit "));
    editMenu->setObjectName(QStringLiteral("editMenu"));
    // Several actions sit in both a menu and a tool bar; they are the same objects, so enabling or
    // checking one shows in both places.
    editMenu->addActions({undoAct, redoAct, cutAct, copyAct, pasteAct, deleteAct});

    QMenu *viewMenu = menuBar()->addMenu(tr("&View "));
    viewMenu->setObjectName(QStringLiteral("viewMenu"));
    viewMenu->addActions({zoomInAct, zoomOutAct});
    viewMenu->addAction(createRulerUnitAction());
    viewMenu->addAction(createSnappingAction());

    QMenu *designMenu = menuBar()->addMenu(tr("&Design "));
    QMenu *shapeMenu = designMenu->addMenu(tr("&Design elements "));
    shapeMenu->addActions({selectAct, rectAct, roundRectAct, ellipseAct, polygonAct, polylineAct,
                           bezierAct, rotateAct, textAct, onedAct, twodAct, imgAct, jpAct});
    QMenu *alignMenu = designMenu->addMenu(tr("Arrange "));
    alignMenu->addActions({alignRightAct, alignLeftAct, alignHCenterAct, alignVCenterAct,
                           alignTopAct, alignBottomAct, alignHorzEvenAct, alignVertEvenAct,
                           alignHeightAct, alignWidthAct, alignAllAct});
    designMenu->addSeparator();
    designMenu->addAction(createStockAction());
    designMenu->addAction(createVerifyAllAction());

    QMenu *printMenu = menuBar()->addMenu(tr("&Print "));
    printMenu->addActions({printAct, previewAct, pdfAct, imageAct});
    printMenu->addSeparator();
    printMenu->addAction(proofAct);
    const QList<QAction *> printOptions = createPrintOptionActions();
    // All print options but the last follow the proof toggle, and the last comes after a
    // separator. With three options, for example, two come after the toggle, then the separator,
    // then the third. constLast needs the list to hold at least one action.
    printMenu->addActions(printOptions.mid(0, printOptions.size() - 1));
    printMenu->addSeparator();
    printMenu->addAction(printOptions.constLast());
    printMenu->addActions(createPrinterSetupActions());

    windowMenu = menuBar()->addMenu(tr("&Window "));
    // The menu is filled once now and rebuilt on every aboutToShow, so it lists the sub-windows
    // that exist when it opens.
    updateWindowMenu();
    connect(windowMenu, &QMenu::aboutToShow, this, &MainWindow::updateWindowMenu);

    menuBar()->addSeparator();
    QMenu *helpMenu = menuBar()->addMenu(tr("&Help "));
    helpMenu->setObjectName(QStringLiteral("helpMenu"));
    helpMenu->addAction(aboutAct);

    // This runs last, once the edit and design menus exist, and receives editMenu so that it can
    // add Select All there.
    createArrangeMenu(editMenu);
}

void MainWindow::createToolbars()
{
    // The object names set on the tool bars let a saved tool-bar layout be matched back to the
    // right bar.
    const QSize iconSize(24, 24);
    editToolBar = addToolBar(tr("Edit "));
    editToolBar->setObjectName(QStringLiteral("editToolBar"));
    editToolBar->setIconSize(iconSize);
    editToolBar->addActions({copyAct, pasteAct, cutAct, undoAct, redoAct, zoomInAct, zoomOutAct});

    // The drawing bar is built separately so that its areas can be limited to the left and right
    // before it is docked on the left.
    drawToolBar = new QToolBar(tr("Drawing "), this);
    drawToolBar->setObjectName(QStringLiteral("drawToolBar"));
    drawToolBar->setIconSize(iconSize);
    drawToolBar->addActions({selectAct, textAct, onedAct, twodAct, jpAct, imgAct, lineAct, rectAct,
                             roundRectAct, ellipseAct, polygonAct, polylineAct, bezierAct,
                             rotateAct});
    drawToolBar->setAllowedAreas(Qt::LeftToolBarArea | Qt::RightToolBarArea);
    addToolBar(Qt::LeftToolBarArea, drawToolBar);

    alignToolBar = addToolBar(tr("Align "));
    alignToolBar->setObjectName(QStringLiteral("alignToolBar"));
    alignToolBar->setIconSize(iconSize);
    alignToolBar->addActions({alignTopAct, alignBottomAct, alignRightAct, alignLeftAct,
                              alignVCenterAct, alignHCenterAct, alignHorzEvenAct, alignVertEvenAct,
                              alignHeightAct, alignWidthAct, alignAllAct, bringToFrontAct,
                              sendToBackAct, groupAct, unGroupAct});
}

void MainWindow::updateActions()
{
    // The dock preview is refreshed on every tick, whether or not a label is active.
    docks->refreshPreview();

    DrawView *view = activeMdiChild();
    // With no active label, scene is null and the selection list is empty, so count is 0 and every
    // action below that needs a label or a selection is disabled.
    QGraphicsScene *scene = view ? view->scene() : nullptr;
    const QList<QGraphicsItem *> selected =
        scene ? scene->selectedItems() : QList<QGraphicsItem *>();
    const int count = selected.size();

    for (QAction *action : toolGroup->actions()) {
        action->setEnabled(scene != nullptr);
        // Setting the checks from DrawTool::currentShape keeps the tool bar in step when the tool
        // is changed anywhere else.
        action->setChecked(action->data().toInt() == toInt(DrawTool::currentShape));
    }
    zoomInAct->setEnabled(scene != nullptr);
    zoomOutAct->setEnabled(scene != nullptr);

    for (QAction *action : {bringToFrontAct, sendToBackAct, groupAct, copyAct, cutAct, deleteAct})
        action->setEnabled(count > 0);
    for (QAction *action : qAsConst(selectionActions))
        action->setEnabled(count > 0);
    selectAllAct->setEnabled(scene != nullptr);
    // Only the first selected item is tested. With a group and a rectangle selected, Ungroup is
    // enabled only when the group comes first in selectedItems(). The count > 0 test keeps first()
    // off an empty list.
    unGroupAct->setEnabled(count > 0 &&
                           dynamic_cast<GraphicsItemGroup *>(selected.first()) != nullptr);

    for (QAction *action :
         {alignRightAct, alignLeftAct, alignVCenterAct, alignHCenterAct, alignTopAct,
          alignBottomAct, alignHeightAct, alignWidthAct, alignAllAct})
        action->setEnabled(count > 1);
    // Aligning needs at least two selected items and distributing at least three. With two items
    // selected, the nine align and size actions are enabled and both distribute actions stay
    // disabled.
    alignHorzEvenAct->setEnabled(count > 2);
    alignVertEvenAct->setEnabled(count > 2);
}
