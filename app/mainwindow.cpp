#include "app/mainwindow.h"

#include "app/arrangeactions.h"
#include "app/autosaver.h"
#include "app/editactions.h"
#include "app/mergecontroller.h"
#include "app/printactions.h"
#include "app/selectiondocks.h"
#include "base/diagnostics.h"
#include "canvas/drawscene.h"
#include "canvas/drawtool.h"
#include "document/labeldocument.h"
#include "ui/modaldialogs.h"
#include "view/drawview.h"
#include "view/viewnavigator.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDebug>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMessageBox>
#include <QSignalMapper>
#include <QStatusBar>
#include <QUndoGroup>
#include <QUndoStack>

namespace
{
constexpr int actionRefreshMs = 500;
} // namespace

MainWindow::MainWindow(QWidget *parent) : QMainWindow(parent)
{
    undoGroup = new QUndoGroup(this);
    m_autosaver = new Autosaver(this);
    setWindowIcon(QIcon(QStringLiteral(":/icons/favicon.ico")));

    mdiArea = new QMdiArea;
    mdiArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdiArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(mdiArea);

    setWindowTitle(tr("Marquetta2022"));
    setUnifiedTitleAndToolBarOnMac(true);

    connect(mdiArea, &QMdiArea::subWindowActivated, this, &MainWindow::updateMenus);
    windowMapper = new QSignalMapper(this);
    connect(windowMapper, &QSignalMapper::mappedWidget, this, &MainWindow::setActiveSubWindow);

    createActions();
    createMenus();
    createToolbars();
    // The status bar shows the actions' status tips and the pointer position.
    statusBar();
    connect(m_autosaver, &Autosaver::failed, this,
            [this](const QString &message) { statusBar()->showMessage(message); });
    createDocks();
    editActions = std::make_unique<EditActions>([this] { return activeLabel(); });
    printActions = new PrintActions(this, [this] { return activeMdiChild(); });
    createDesktopFeatures();
    documentActions = new DocumentActions(this, this, m_autosaver, recentFiles);
    // The data menu and the record navigator look after themselves.
    auto *merge = new MergeController(this, mdiArea, windowMenu->menuAction());
    printActions->setActiveSession([merge] { return merge->activeSession(); });
    printActions->setActiveRecord([merge] { return qMax(0, merge->currentRecord()); });

    newFile();
    mdiArea->tileSubWindows();

    connect(QApplication::clipboard(), &QClipboard::dataChanged, this, &MainWindow::dataChanged);
    connect(&updateTimer, &QTimer::timeout, this, &MainWindow::updateActions);
    updateTimer.start(actionRefreshMs);
}

MainWindow::~MainWindow()
{
    // The children are torn down after this body, and the area and the
    // scenes still emit while they go (sub-window activation, selection
    // changes); none of that may reach this half-destroyed window.
    updateTimer.stop();
    disconnect(mdiArea, nullptr, this, nullptr);
    const QList<LabelDocument *> labels =
        findChildren<LabelDocument *>(QString(), Qt::FindDirectChildrenOnly);
    for (LabelDocument *label : labels) {
        disconnect(label, nullptr, this, nullptr);
        disconnect(label->scene(), nullptr, this, nullptr);
    }
    // The commands refer to the scenes' items, so they go first.
    const QList<QUndoStack *> stacks = undoGroup->stacks();
    for (QUndoStack *stack : stacks)
        stack->clear();
}

DrawView *MainWindow::activeMdiChild() const
{
    if (QMdiSubWindow *sub = mdiArea->activeSubWindow())
        return qobject_cast<DrawView *>(sub->widget());
    return nullptr;
}

void MainWindow::newFile()
{
    DrawView *view = createMdiChild(new LabelDocument(this));
    view->document()->setUntitled();
    view->show();
}

DrawView *MainWindow::createMdiChild(LabelDocument *document)
{
    DrawScene *scene = document->scene();
    // From now on the label holds its file's lock, under every name it
    // gets; a design opened elsewhere was offered read-only before.
    document->claimFile();
    const QRectF rect = scene->sceneRect();
    qCDebug(marquettaDiag) << rect.bottomLeft() << rect.size() << rect.topLeft();

    connect(scene, &DrawScene::selectionChanged, this, &MainWindow::itemSelected);
    connect(scene, &DrawScene::itemEdited, docks, &SelectionDocks::followEditedItem);

    auto *view = new DrawView(document);
    scene->setView(view);
    if (auto *snapping = findChild<QAction *>(QStringLiteral("snappingAct")))
        scene->setSnapping(snapping->isChecked());
    new ViewNavigator(view);
    undoGroup->addStack(view->document()->undoStack());
    // Whatever changes the history (a new step, undo, redo) changes the
    // item the panels edit, so their next edit starts from there.
    connect(view->document()->undoStack(), &QUndoStack::indexChanged, docks,
            &SelectionDocks::syncItemEdit);
    m_autosaver->watch(view);
    connect(view, &DrawView::positionChanged, this, &MainWindow::positionChanged);

    view->setRenderHint(QPainter::Antialiasing);
    view->setCacheMode(QGraphicsView::CacheBackground);
    view->setOptimizationFlags(QGraphicsView::DontSavePainterState);
    view->setViewportUpdateMode(QGraphicsView::SmartViewportUpdate);
    view->setTransformationAnchor(QGraphicsView::AnchorUnderMouse);
    view->scale(1, 1);

    mdiArea->addSubWindow(view)->showMaximized();
    return view;
}

void MainWindow::updateMenus()
{
    const bool hasLabel = activeMdiChild() != nullptr;
    saveAct->setEnabled(hasLabel);
    closeAct->setEnabled(hasLabel);
    closeAllAct->setEnabled(hasLabel);
    tileAct->setEnabled(hasLabel);
    cascadeAct->setEnabled(hasLabel);
    nextAct->setEnabled(hasLabel);
    previousAct->setEnabled(hasLabel);
    separatorAct->setVisible(hasLabel);
    // Undo follows the active label; with none, there is nothing to undo.
    undoGroup->setActiveStack(hasLabel ? activeMdiChild()->document()->undoStack() : nullptr);
    // The docks show the new label's selection, or nothing.
    docks->showSelection();
    saveAsAct->setEnabled(hasLabel);

    const bool hasSelection = hasLabel && !activeMdiChild()->scene()->selectedItems().isEmpty();
    cutAct->setEnabled(hasSelection);
    copyAct->setEnabled(hasSelection);
}

void MainWindow::addShape()
{
    auto *action = qobject_cast<QAction *>(sender());
    if (action && toolGroup->actions().contains(action))
        DrawTool::currentShape = static_cast<ShapeKind>(action->data().toInt());
    // A new shape starts with nothing selected; selecting and rotating work
    // on the selection.
    if (action && (action == selectAct || action == rotateAct))
        return;
    if (DrawView *view = activeMdiChild())
        view->scene()->clearSelection();
}

void MainWindow::dataChanged()
{
    pasteAct->setEnabled(true);
}

void MainWindow::positionChanged(int x, int y)
{
    statusBar()->showMessage(QString::asprintf("%d,%d", x, y));
}

void MainWindow::zoomIn()
{
    if (DrawView *view = activeMdiChild())
        view->zoomIn();
}

void MainWindow::zoomOut()
{
    if (DrawView *view = activeMdiChild())
        view->zoomOut();
}

void MainWindow::about()
{
    // QMessageBox::about, run through the dialog seam.
    QMessageBox box(this);
    box.setWindowTitle(tr("About Marquetta "));
    box.setText(tr("Marquetta2022 V1.0 is a professional high-definition barcode design program, "
                   "dedicated to barcode design, supporting more than one hundred kinds of linear "
                   "and two-dimensional barcodes. If you have any questions while using it, see "
                   "the user guide in the Help menu."));
    box.setIconPixmap(windowIcon().pixmap(64, 64));
    box.setStandardButtons(QMessageBox::Ok);
    ModalDialogs::exec(&box);
}

bool MainWindow::maybeSaveAll()
{
    // Every label is asked before any closes, so that Cancel at any prompt
    // leaves every window open.
    const QList<QMdiSubWindow *> windows = mdiArea->subWindowList();
    for (QMdiSubWindow *window : windows) {
        auto *view = qobject_cast<DrawView *>(window->widget());
        if (!view || !view->document()->isModified())
            continue;
        mdiArea->setActiveSubWindow(window);
        if (!view->maybeSave())
            return false;
    }
    return true;
}

bool MainWindow::closeAllLabels()
{
    if (!maybeSaveAll())
        return false;
    // Nothing is left to ask: the answers were given above.
    const QList<QMdiSubWindow *> windows = mdiArea->subWindowList();
    for (QMdiSubWindow *window : windows) {
        if (auto *view = qobject_cast<DrawView *>(window->widget()))
            view->setCloseConfirmed();
    }
    mdiArea->closeAllSubWindows();
    return mdiArea->subWindowList().isEmpty();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    if (!closeAllLabels() || mdiArea->currentSubWindow()) {
        event->ignore();
        return;
    }
    saveWindowLayout();
    event->accept();
}
