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

QAction *MainWindow::makeAction(const char *name, const QString &text, const QString &iconPath,
                                const QString &statusTip)
{
    auto *action = new QAction(text, this);
    action->setObjectName(QString::fromLatin1(name));
    // Qt's own tool tip keeps a Chinese mnemonic's "(F)"; tool buttons show
    // the words alone.
    static const QRegularExpression mnemonic(QStringLiteral("\\(&\\w\\)|&|\\.\\.\\."));
    action->setToolTip(QString(text).remove(mnemonic).trimmed());
    if (!iconPath.isEmpty())
        action->setIcon(fileIcon(iconPath));
    if (!statusTip.isEmpty())
        action->setStatusTip(statusTip);
    return action;
}

QAction *MainWindow::makeToolAction(const char *name, const QString &text, const QString &iconPath,
                                    ShapeKind kind)
{
    QAction *action = makeAction(name, text, iconPath);
    action->setCheckable(true);
    action->setData(toInt(kind));
    connect(action, &QAction::triggered, this, &MainWindow::addShape);
    return action;
}

void MainWindow::createActions()
{
    newAct = makeAction("newAct", tr("新建(&N) "), QString(), tr("新建标签 "));
    newAct->setShortcuts(QKeySequence::New);
    connect(newAct, &QAction::triggered, this, &MainWindow::newFile);

    openAct = makeAction("openAct", tr("打开(&O)... "), QString(), tr("打开已保存文件"));
    openAct->setShortcuts(QKeySequence::Open);
    connect(openAct, &QAction::triggered, this, &MainWindow::open);

    printAct = makeAction("printAct", tr("打印(&P)... "), QString(), tr("打印视图中内容"));
    printAct->setShortcuts(QKeySequence::Print);
    connect(printAct, &QAction::triggered, this, &MainWindow::printToPrinter);

    previewAct = makeAction("previewAct", tr("预览(&V)... "), QString(), tr("视图内容打印预览 "));
    connect(previewAct, &QAction::triggered, this, &MainWindow::printReview);

    pdfAct = makeAction("pdfAct", tr("导出为pdf(&D)... "), QString(), tr("视图内容导出为pdf文档 "));
    connect(pdfAct, &QAction::triggered, this, &MainWindow::printToPdf);

    imageAct =
        makeAction("imageAct", tr("导出位图(&I)... "), QString(), tr("视图内容导出为图片文档"));
    connect(imageAct, &QAction::triggered, this, &MainWindow::printToImage);

    proofAct = makeAction("proofAct", tr("打印网格和辅助线"), QString(),
                          tr("打印、预览和导出时带上网格、拉伸原点和选择框，用于校样"));
    proofAct->setCheckable(true);
    proofAct->setChecked(LabelPrinter::proofPrinting());
    connect(proofAct, &QAction::toggled, this, &MainWindow::setProofPrinting);

    saveAct = makeAction("saveAct", tr("保存(&S) "), QString(), tr("保存文件到本地磁盘"));
    saveAct->setShortcuts(QKeySequence::Save);
    connect(saveAct, &QAction::triggered, this, &MainWindow::save);

    saveAsAct = makeAction("saveAsAct", tr("另存为..."), QString(), tr("以新的名称保存标签"));
    saveAsAct->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    connect(saveAsAct, &QAction::triggered, this, &MainWindow::saveAs);

    exitAct = makeAction("exitAct", tr("关闭程序 "), QString(), tr("退出应用程序"));
    exitAct->setShortcuts(QKeySequence::Quit);
    connect(exitAct, &QAction::triggered, qApp, &QApplication::closeAllWindows);

    closeAct = makeAction("closeAct", tr("关闭 "), QString(), tr("关闭此窗口"));
    connect(closeAct, &QAction::triggered, mdiArea, &QMdiArea::closeActiveSubWindow);

    closeAllAct = makeAction("closeAllAct", tr("全部关闭 "), QString(), tr("关闭所有窗体"));
    connect(closeAllAct, &QAction::triggered, this, &MainWindow::closeAllLabels);

    tileAct = makeAction("tileAct", tr("标签罗列(&T) "), QString(), tr("列出所有标签"));
    connect(tileAct, &QAction::triggered, mdiArea, &QMdiArea::tileSubWindows);

    cascadeAct = makeAction("cascadeAct", tr("标签层叠(&C) "), QString(), tr("层叠展示所有标签"));
    connect(cascadeAct, &QAction::triggered, mdiArea, &QMdiArea::cascadeSubWindows);

    nextAct = makeAction("nextAct", tr("下一个标签页 "), QString(), tr("移动到下一个标签设计界面"));
    nextAct->setShortcuts(QKeySequence::NextChild);
    connect(nextAct, &QAction::triggered, mdiArea, &QMdiArea::activateNextSubWindow);

    previousAct =
        makeAction("previousAct", tr("前一个标签页 "), QString(), tr("移动到前一个标签设计界面"));
    previousAct->setShortcuts(QKeySequence::PreviousChild);
    connect(previousAct, &QAction::triggered, mdiArea, &QMdiArea::activatePreviousSubWindow);

    separatorAct = new QAction(this);
    separatorAct->setObjectName(QStringLiteral("separatorAct"));
    separatorAct->setSeparator(true);

    aboutAct = makeAction("aboutAct", tr("关于(&A) "), QString(), tr("应用程序信息 "));
    connect(aboutAct, &QAction::triggered, this, &MainWindow::about);

    createArrangeActions();
    createToolActions();
    createEditActions();
}

void MainWindow::createArrangeActions()
{
    const struct {
        QAction **member;
        const char *name;
        QString text;
        const char *icon;
    } aligns[] = {
        {&alignRightAct, "alignRightAct", tr("右侧对齐  "), ":/icons/align_right.png"},
        {&alignLeftAct, "alignLeftAct", tr("左侧对齐 "), ":/icons/align_left.png"},
        {&alignVCenterAct, "alignVCenterAct", tr("水平对齐 "), ":/icons/align_vcenter.png"},
        {&alignHCenterAct, "alignHCenterAct", tr("中心对齐 "), ":/icons/align_hcenter.png"},
        {&alignTopAct, "alignTopAct", tr("顶部对齐 "), ":/icons/align_top.png"},
        {&alignBottomAct, "alignBottomAct", tr("底部对齐 "), ":/icons/align_bottom.png"},
        {&alignHorzEvenAct, "alignHorzEvenAct", tr("横向对齐 "), ":/icons/align_horzeven.png"},
        {&alignVertEvenAct, "alignVertEvenAct", tr("竖向对齐 "), ":/icons/align_verteven.png"},
        {&alignHeightAct, "alignHeightAct", tr("高度对齐 "), ":/icons/align_height.png"},
        {&alignWidthAct, "alignWidthAct", tr("宽度对齐 "), ":/icons/align_width.png"},
        {&alignAllAct, "alignAllAct", tr("对齐 "), ":/icons/align_all.png"},
    };
    for (const auto &align : aligns) {
        *align.member = makeAction(align.name, align.text, QString::fromLatin1(align.icon));
        connect(*align.member, &QAction::triggered, this, &MainWindow::on_aglin_triggered);
    }

    bringToFrontAct =
        makeAction("bringToFrontAct", tr("置顶 "), QStringLiteral(":/icons/bringtofront.png"));
    connect(bringToFrontAct, &QAction::triggered, this,
            &MainWindow::on_actionBringToFront_triggered);
    sendToBackAct =
        makeAction("sendToBackAct", tr("置底 "), QStringLiteral(":/icons/sendtoback.png"));
    connect(sendToBackAct, &QAction::triggered, this, &MainWindow::on_actionSendToBack_triggered);
    groupAct = makeAction("groupAct", tr("组合 "), QStringLiteral(":/icons/group.png"));
    connect(groupAct, &QAction::triggered, this, &MainWindow::on_group_triggered);
    unGroupAct = makeAction("unGroupAct", tr("解除组合 "), QStringLiteral(":/icons/ungroup.png"));
    connect(unGroupAct, &QAction::triggered, this, &MainWindow::on_unGroup_triggered);
}

void MainWindow::createToolActions()
{
    selectAct = makeToolAction("selectAct", tr("选择 "), ":/icons/arrow.png", ShapeKind::selection);
    lineAct = makeToolAction("lineAct", tr("线条 "), ":/icons/line.png", ShapeKind::line);
    rectAct = makeToolAction("rectAct", tr("矩形 "), ":/icons/rectangle.png", ShapeKind::rectangle);
    roundRectAct = makeToolAction("roundRectAct", tr("圆角矩形 "), ":/icons/roundrect.png",
                                  ShapeKind::roundrect);
    ellipseAct =
        makeToolAction("ellipseAct", tr("圆形 "), ":/icons/ellipse.png", ShapeKind::ellipse);
    polygonAct =
        makeToolAction("polygonAct", tr("多边(&P) "), ":/icons/polygon.png", ShapeKind::polygon);
    polylineAct =
        makeToolAction("polylineAct", tr("折线 "), ":/icons/polyline.png", ShapeKind::polyline);
    bezierAct = makeToolAction("bezierAct", tr("曲线 "), ":/icons/bezier.png", ShapeKind::bezier);
    rotateAct = makeToolAction("rotateAct", tr("旋转 "), ":/icons/rotate.png", ShapeKind::rotation);
    textAct = makeToolAction("textAct", tr("文本 "), ":/icons/text.png", ShapeKind::text);
    onedAct = makeToolAction("onedAct", tr("一维码 "), ":/icons/oned.png", ShapeKind::oned);
    twodAct = makeToolAction("twodAct", tr("二维条码 "), ":/icons/twod.png", ShapeKind::twod);
    jpAct = makeToolAction("jpAct", tr("数字胶片 "), ":/icons/jp.png", ShapeKind::jp);
    imgAct = makeToolAction("imgAct", tr("图片 "), ":/icons/img.png", ShapeKind::img);

    toolGroup = new QActionGroup(this);
    toolGroup->setExclusive(true);
    for (QAction *action :
         {selectAct, lineAct, rectAct, roundRectAct, ellipseAct, polygonAct, polylineAct, bezierAct,
          rotateAct, textAct, onedAct, twodAct, imgAct, jpAct})
        toolGroup->addAction(action);
    selectAct->setChecked(true);
}

void MainWindow::createEditActions()
{
    deleteAct = makeAction("deleteAct", tr("删除(&D) "));
    deleteAct->setShortcut(QKeySequence(QKeySequence::Delete));
    connect(deleteAct, &QAction::triggered, this, &MainWindow::deleteItem);

    undoAct = undoGroup->createUndoAction(this, tr("撤销"));
    undoAct->setObjectName(QStringLiteral("undoAct"));
    undoAct->setIcon(fileIcon(QStringLiteral(":/icons/undo.png")));
    undoAct->setShortcuts(QKeySequence::Undo);

    redoAct = undoGroup->createRedoAction(this, tr("恢复"));
    redoAct->setObjectName(QStringLiteral("redoAct"));
    redoAct->setIcon(fileIcon(QStringLiteral(":/icons/redo.png")));
    redoAct->setShortcuts(QKeySequence::Redo);

    zoomInAct = makeAction("zoomInAct", tr("放大 "), QStringLiteral(":/icons/zoomin.png"));
    connect(zoomInAct, &QAction::triggered, this, &MainWindow::zoomIn);
    zoomOutAct = makeAction("zoomOutAct", tr("缩小 "), QStringLiteral(":/icons/zoomout.png"));
    connect(zoomOutAct, &QAction::triggered, this, &MainWindow::zoomOut);

    copyAct = makeAction("copyAct", tr("复制 "), QStringLiteral(":/icons/copy.png"));
    copyAct->setShortcut(QKeySequence(QKeySequence::Copy));
    connect(copyAct, &QAction::triggered, this, &MainWindow::on_copy);

    pasteAct = makeAction("pasteAct", tr("粘贴 "), QStringLiteral(":/icons/paste.png"));
    pasteAct->setShortcut(QKeySequence(QKeySequence::Paste));
    pasteAct->setEnabled(false);
    connect(pasteAct, &QAction::triggered, this, &MainWindow::on_paste);

    cutAct = makeAction("cutAct", tr("剪切 "), QStringLiteral(":/icons/cut.png"));
    cutAct->setShortcut(QKeySequence(QKeySequence::Cut));
    connect(cutAct, &QAction::triggered, this, &MainWindow::on_cut);
}

void MainWindow::createMenus()
{
    QMenu *fileMenu = menuBar()->addMenu(tr("文件(&F) "));
    fileMenu->setObjectName(QStringLiteral("fileMenu"));
    fileMenu->addAction(newAct);
    fileMenu->addAction(openAct);
    fileMenu->addAction(saveAct);
    fileMenu->addAction(saveAsAct);
    fileMenu->addSeparator();
    fileMenu->addAction(exitAct);

    QMenu *editMenu = menuBar()->addMenu(tr("编辑(&E) "));
    editMenu->setObjectName(QStringLiteral("editMenu"));
    editMenu->addActions({undoAct, redoAct, cutAct, copyAct, pasteAct, deleteAct});

    QMenu *viewMenu = menuBar()->addMenu(tr("视图(&V) "));
    viewMenu->setObjectName(QStringLiteral("viewMenu"));
    viewMenu->addActions({zoomInAct, zoomOutAct});
    viewMenu->addAction(createRulerUnitAction());
    viewMenu->addAction(createSnappingAction());

    QMenu *designMenu = menuBar()->addMenu(tr("设计(&D) "));
    QMenu *shapeMenu = designMenu->addMenu(tr("设计元素(&D) "));
    shapeMenu->addActions({selectAct, rectAct, roundRectAct, ellipseAct, polygonAct, polylineAct,
                           bezierAct, rotateAct, textAct, onedAct, twodAct, imgAct, jpAct});
    QMenu *alignMenu = designMenu->addMenu(tr("设计排版 "));
    alignMenu->addActions({alignRightAct, alignLeftAct, alignHCenterAct, alignVCenterAct,
                           alignTopAct, alignBottomAct, alignHorzEvenAct, alignVertEvenAct,
                           alignHeightAct, alignWidthAct, alignAllAct});
    designMenu->addSeparator();
    designMenu->addAction(createStockAction());
    designMenu->addAction(createVerifyAllAction());

    QMenu *printMenu = menuBar()->addMenu(tr("打印(&P) "));
    printMenu->addActions({printAct, previewAct, pdfAct, imageAct});
    printMenu->addSeparator();
    printMenu->addAction(proofAct);
    const QList<QAction *> printOptions = createPrintOptionActions();
    printMenu->addActions(printOptions.mid(0, printOptions.size() - 1));
    printMenu->addSeparator();
    printMenu->addAction(printOptions.constLast());
    printMenu->addActions(createPrinterSetupActions());

    windowMenu = menuBar()->addMenu(tr("窗口(&W) "));
    updateWindowMenu();
    connect(windowMenu, &QMenu::aboutToShow, this, &MainWindow::updateWindowMenu);

    menuBar()->addSeparator();
    QMenu *helpMenu = menuBar()->addMenu(tr("帮助(&H) "));
    helpMenu->setObjectName(QStringLiteral("helpMenu"));
    helpMenu->addAction(aboutAct);

    createArrangeMenu(editMenu);
}

void MainWindow::createToolbars()
{
    const QSize iconSize(24, 24);
    editToolBar = addToolBar(tr("编辑 "));
    editToolBar->setObjectName(QStringLiteral("editToolBar"));
    editToolBar->setIconSize(iconSize);
    editToolBar->addActions({copyAct, pasteAct, cutAct, undoAct, redoAct, zoomInAct, zoomOutAct});

    drawToolBar = new QToolBar(tr("绘图 "), this);
    drawToolBar->setObjectName(QStringLiteral("drawToolBar"));
    drawToolBar->setIconSize(iconSize);
    drawToolBar->addActions({selectAct, textAct, onedAct, twodAct, jpAct, imgAct, lineAct, rectAct,
                             roundRectAct, ellipseAct, polygonAct, polylineAct, bezierAct,
                             rotateAct});
    drawToolBar->setAllowedAreas(Qt::LeftToolBarArea | Qt::RightToolBarArea);
    addToolBar(Qt::LeftToolBarArea, drawToolBar);

    alignToolBar = addToolBar(tr("对齐 "));
    alignToolBar->setObjectName(QStringLiteral("alignToolBar"));
    alignToolBar->setIconSize(iconSize);
    alignToolBar->addActions({alignTopAct, alignBottomAct, alignRightAct, alignLeftAct,
                              alignVCenterAct, alignHCenterAct, alignHorzEvenAct, alignVertEvenAct,
                              alignHeightAct, alignWidthAct, alignAllAct, bringToFrontAct,
                              sendToBackAct, groupAct, unGroupAct});
}

void MainWindow::updateActions()
{
    docks->refreshPreview();

    DrawView *view = activeMdiChild();
    QGraphicsScene *scene = view ? view->scene() : nullptr;
    const QList<QGraphicsItem *> selected =
        scene ? scene->selectedItems() : QList<QGraphicsItem *>();
    const int count = selected.size();

    for (QAction *action : toolGroup->actions()) {
        action->setEnabled(scene != nullptr);
        action->setChecked(action->data().toInt() == toInt(DrawTool::currentShape));
    }
    zoomInAct->setEnabled(scene != nullptr);
    zoomOutAct->setEnabled(scene != nullptr);

    for (QAction *action : {bringToFrontAct, sendToBackAct, groupAct, copyAct, cutAct, deleteAct})
        action->setEnabled(count > 0);
    for (QAction *action : qAsConst(selectionActions))
        action->setEnabled(count > 0);
    selectAllAct->setEnabled(scene != nullptr);
    unGroupAct->setEnabled(count > 0 &&
                           dynamic_cast<GraphicsItemGroup *>(selected.first()) != nullptr);

    for (QAction *action :
         {alignRightAct, alignLeftAct, alignVCenterAct, alignHCenterAct, alignTopAct,
          alignBottomAct, alignHeightAct, alignWidthAct, alignAllAct})
        action->setEnabled(count > 1);
    alignHorzEvenAct->setEnabled(count > 2);
    alignVertEvenAct->setEnabled(count > 2);
}
