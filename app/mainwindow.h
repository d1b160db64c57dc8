#pragma once

#include "document/labeldocument.h"
#include "file/recoverystore.h"
#include "items/shapekind.h"

#include <QGraphicsItem>
#include <QMainWindow>
#include <QPointF>
#include <QPointer>
#include <QTimer>

class Autosaver;
class DrawScene;
class DrawView;
class ObjectController;
class QAction;
class QActionGroup;
class QDockWidget;
class QImage;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QPrinter;
class QSignalMapper;
class QTextEdit;
class QToolBar;
class QToolBox;
class QUndoCommand;
class QUndoGroup;
class VerifyAllDialog;
class RecentFiles;

// The application window: a multiple-document area of label windows, every
// action, menu and tool bar, the group of the labels' undo histories (the
// active label's is the active one) and the docked selection panels.
class MainWindow : public QMainWindow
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
    void itemMoved(QGraphicsItem *item, QPointF oldPosition);
    void itemAdded(QGraphicsItem *item);
    void itemRotate(QGraphicsItem *item, qreal oldAngle);
    void itemResize(QGraphicsItem *item, int handle, QPointF scale);
    void itemControl(QGraphicsItem *item, int handle, QPointF newPos, QPointF lastPos_);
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
    void helper();
    // Lists every barcode of the active label with its verification status.
    void verifyAllBarcodes();
    // The active label's stock, chosen in the stock dialog; undoable.
    void labelSettings();
    // The printer calibration dialog and its calibration page.
    void calibratePrinter();

protected:
    void closeEvent(QCloseEvent *event) override;

private slots:
    // Writes the content editor's text into the first selected item.
    void contentChanged();
    // Reads the shown item into the panels again after an edit made
    // elsewhere (a dialog, the property panel, undo); null: whatever changed.
    void followEditedItem(QGraphicsItem *item);

private:
    // The label whose scene holds `item`, else that of the signalling
    // scene, else the active one.
    DrawView *labelOf(QGraphicsItem *item) const;
    // Pushes `command` onto the label's history, unless an operation is
    // gathering its steps into one command.
    void record(DrawView *view, QUndoCommand *command);
    // Takes the state of the active label's first selected item as the start
    // of its next edit through the docks, panels or dialogs.
    void syncItemEdit();
    // Records the difference from that state, if any, as one undo step of
    // the active label (see LabelDocument::recordItemEdit).
    using EditSource = LabelDocument::EditSource;
    void recordItemEdit(EditSource source);
    // Records what the barcode edit panel changes, as recordItemEdit says.
    void recordPanelEdits(QWidget *panel);
    void restack(bool toFront);
    void openRecovered(const RecoveryStore::Entry &entry);
    // Asks about every modified label; false when the user cancelled.
    bool maybeSaveAll();

    void createActions();
    void createArrangeActions();
    void createToolActions();
    void createEditActions();
    void createMenus();
    QAction *createVerifyAllAction();
    QAction *createStockAction();
    QList<QAction *> createPrintOptionActions();
    QAction *createRulerUnitAction();
    // Asks whether to print when snapping the barcodes to the printer's dots
    // makes one read badly; true when there is nothing to ask or the user
    // prints anyway.
    bool confirmDotAlignment(QGraphicsScene *scene, const QPrinter &printer);
    void createToolbars();
    // The docks of the selection panels and the hidden property dock.
    void createDocks();
    // Recent files, language menu, zoom and panel entries, the user guide.
    void createDesktopFeatures();
    void createLanguageMenu();
    void chooseLanguage(const QString &code);
    void showGuide();
    void noteRecentFile(const QString &fileName);
    // The design preview of the active label's first selected item, if any.
    void updatePreview();
    void updatePreview(QGraphicsItem *item);
    QImage padPreviewImage(const QImage &image) const;

    // The label window of the active sub-window, or null.
    DrawView *activeMdiChild() const;
    QMdiSubWindow *findMdiChild(const QString &fileName) const;

    QAction *makeAction(const char *name, const QString &text, const QString &iconPath = QString(),
                        const QString &statusTip = QString());
    QAction *makeToolAction(const char *name, const QString &text, const QString &iconPath,
                            ShapeKind kind);

    QTimer updateTimer;
    QUndoGroup *undoGroup = nullptr;
    Autosaver *m_autosaver = nullptr;
    // The label whose selected item the docks, panels and dialogs edit.
    QPointer<LabelDocument> editedLabel;
    // Set while an operation gathers the commands of its steps.
    QUndoCommand *gatheringCommand = nullptr;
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
    QAction *manualAct = nullptr;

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

    // Selection panels.
    QDockWidget *previewDock = nullptr;
    QLabel *previewLabel = nullptr;
    // What the preview shows: the barcode, its film settings and the size of
    // its last paint; the refresh does nothing while these stay the same.
    QByteArray shownPreviewKey;
    QDockWidget *contentDock = nullptr;
    QToolBox *contentBox = nullptr;
    QTextEdit *contentEdit = nullptr;
    QDockWidget *editDialogDock = nullptr;
    QWidget *editDialog = nullptr;
    QDockWidget *propertyDock = nullptr;
    ObjectController *propertyEditor = nullptr;
    // Not owned; guarded, as the object goes with its item.
    QPointer<QObject> currentObject;

    QAction *verifyAllAct = nullptr;
    QPointer<VerifyAllDialog> verifyAllDialog;
};
