#pragma once

#include "app/documentactions.h"
#include "document/labeldocument.h"
#include "file/recoverystore.h"
#include "items/shapekind.h"

#include <QGraphicsItem>
#include <QMainWindow>
#include <QPointF>
#include <QPointer>
#include <QTimer>

#include <memory>

class ArrangeActions;
class Autosaver;
class EditActions;
class SelectionDocks;
class DrawScene;
class DrawView;
class QAction;
class QActionGroup;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QPrinter;
class QSignalMapper;
class QToolBar;
class QUndoGroup;
class PrintActions;
class RecentFiles;

// The application window: a multiple-document area of label windows, every
// action, menu and tool bar, the group of the labels' undo histories (the
// active label's is the active one) and the docked selection panels.
class MainWindow : public QMainWindow, private LabelWindows
{
    Q_OBJECT
public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    // Opens a design file in a new label window, or activates the window
    // that already shows it. False when it cannot be loaded.
    bool openFile(const QString &fileName);
    // Offers, one by one, the recovery copies that processes now gone left
    // behind: opened as modified labels, discarded, or kept for later.
    void offerRecovery();
    Autosaver *autosaver() const { return m_autosaver; }

    // Puts back the geometry and the dock and tool-bar layout of the last
    // run; false when there is no saved geometry.
    bool restoreWindowLayout();
    void saveWindowLayout() const;

public slots:
    void newFile();
    void open();
    void save();
    void saveAs();
    // Closes every label once each modified one is answered; Cancel at any
    // question keeps them all.
    bool closeAllLabels();
    // A new label window showing `scene`, or a new empty label.
    DrawView *createMdiChild(LabelDocument *document);
    void updateMenus();
    void updateWindowMenu();
    void setActiveSubWindow(QWidget *window);
    void addShape();
    void updateActions();
    void deleteItem();
    void itemSelected();
    void on_actionBringToFront_triggered();
    void on_actionSendToBack_triggered();
    void on_aglin_triggered();
    void zoomIn();
    void zoomOut();
    void on_group_triggered();
    void on_unGroup_triggered();
    void on_copy();
    void on_paste();
    void on_cut();
    void dataChanged();
    void positionChanged(int x, int y);
    void printPreview(QPrinter *printer);
    void printToPrinter();
    void printToImage();
    void printToPdf();
    void printReview();
    // The "print grid and guides" toggle for proof prints.
    void setProofPrinting(bool on);
    void about();
    // Lists every barcode of the active label with its verification status.
    void verifyAllBarcodes();
    // The active label's stock, chosen in the stock dialog; undoable.
    void labelSettings();
    // The printer calibration dialog and its calibration page.
    void calibratePrinter();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    // The document of the active label window, or null.
    LabelDocument *activeLabel() const;
    // The window's label windows, for the file menu's work.
    DrawView *activeLabelView() const override { return activeMdiChild(); }
    DrawView *showLabel(LabelDocument *document) override { return createMdiChild(document); }
    DrawView *labelShowing(const QString &fileName) const override;
    void activate(DrawView *view) override;
    // Asks about every modified label; false when the user cancelled.
    bool maybeSaveAll();

    void createActions();
    void createArrangeActions();
    void createToolActions();
    void createEditActions();
    void createMenus();
    // The arrange menu, after the design menu, and Select All in `editMenu`.
    void createArrangeMenu(QMenu *editMenu);
    QAction *createVerifyAllAction();
    QAction *createStockAction();
    QList<QAction *> createPrintOptionActions();
    // The stock's outline page and the ZPL printers' settings.
    QList<QAction *> createPrinterSetupActions();
    QAction *createRulerUnitAction();
    QAction *createSnappingAction();
    void createToolbars();
    // The docks of the selection panels and the hidden property dock.
    void createDocks();
    // Recent files, language menu, zoom and panel entries, the user guide.
    void createDesktopFeatures();
    void createLanguageMenu();
    void chooseLanguage(const QString &code);
    void showGuide();

    // The label window of the active sub-window, or null.
    DrawView *activeMdiChild() const;

    QAction *makeAction(const char *name, const QString &text, const QString &iconPath = QString(),
                        const QString &statusTip = QString());
    QAction *makeToolAction(const char *name, const QString &text, const QString &iconPath,
                            ShapeKind kind);

    QTimer updateTimer;
    QUndoGroup *undoGroup = nullptr;
    Autosaver *m_autosaver = nullptr;
    QMdiArea *mdiArea = nullptr;
    QSignalMapper *windowMapper = nullptr;
    QMenu *windowMenu = nullptr;

    QAction *newAct = nullptr;
    QAction *openAct = nullptr;
    QAction *printAct = nullptr;
    QAction *previewAct = nullptr;
    QAction *pdfAct = nullptr;
    QAction *imageAct = nullptr;
    QAction *proofAct = nullptr;
    QAction *saveAct = nullptr;
    QAction *saveAsAct = nullptr;
    QAction *exitAct = nullptr;
    QAction *closeAct = nullptr;
    QAction *closeAllAct = nullptr;
    QAction *tileAct = nullptr;
    QAction *cascadeAct = nullptr;
    QAction *nextAct = nullptr;
    QAction *previousAct = nullptr;
    QAction *separatorAct = nullptr;
    QAction *aboutAct = nullptr;

    QAction *alignRightAct = nullptr;
    QAction *alignLeftAct = nullptr;
    QAction *alignVCenterAct = nullptr;
    QAction *alignHCenterAct = nullptr;
    QAction *alignTopAct = nullptr;
    QAction *alignBottomAct = nullptr;
    QAction *alignHorzEvenAct = nullptr;
    QAction *alignVertEvenAct = nullptr;
    QAction *alignHeightAct = nullptr;
    QAction *alignWidthAct = nullptr;
    QAction *alignAllAct = nullptr;
    QAction *bringToFrontAct = nullptr;
    QAction *sendToBackAct = nullptr;
    QAction *groupAct = nullptr;
    QAction *unGroupAct = nullptr;

    QAction *selectAct = nullptr;
    QAction *lineAct = nullptr;
    QAction *rectAct = nullptr;
    QAction *roundRectAct = nullptr;
    QAction *ellipseAct = nullptr;
    QAction *polygonAct = nullptr;
    QAction *polylineAct = nullptr;
    QAction *bezierAct = nullptr;
    QAction *rotateAct = nullptr;
    QAction *textAct = nullptr;
    QAction *onedAct = nullptr;
    QAction *twodAct = nullptr;
    QAction *jpAct = nullptr;
    QAction *imgAct = nullptr;

    QAction *deleteAct = nullptr;
    QAction *undoAct = nullptr;
    QAction *redoAct = nullptr;
    QAction *zoomInAct = nullptr;
    QAction *zoomOutAct = nullptr;
    QAction *copyAct = nullptr;
    QAction *pasteAct = nullptr;
    QAction *cutAct = nullptr;

    QAction *fitAct = nullptr;
    QAction *guideAct = nullptr;
    RecentFiles *recentFiles = nullptr;
    QMenu *recentMenu = nullptr;

    QActionGroup *toolGroup = nullptr;
    QToolBar *editToolBar = nullptr;
    QToolBar *drawToolBar = nullptr;
    QToolBar *alignToolBar = nullptr;

    // The docked panels of the selection, and the edits of the edit and
    // arrange menus.
    SelectionDocks *docks = nullptr;
    std::unique_ptr<EditActions> editActions;
    std::unique_ptr<ArrangeActions> arrangeActions;
    QAction *selectAllAct = nullptr;
    // Actions that need a selection to act on.
    QList<QAction *> selectionActions;

    QAction *verifyAllAct = nullptr;
    PrintActions *printActions = nullptr;
    DocumentActions *documentActions = nullptr;
};
