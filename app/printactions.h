#pragma once

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

class DrawView;
class MergeSession;
class QGraphicsScene;
class QPrinter;
class QMainWindow;
class VerifyAllDialog;

// The print menu's and the design menu's work on the active label: print,
// preview, PDF and picture export, the label stock, printer calibration and
// the verification of every barcode. Dialogs open over `window`.
class PrintActions : public QObject
{
    Q_OBJECT
public:
    using ActiveView = std::function<DrawView *()>;
    PrintActions(QMainWindow *window, ActiveView activeView);
    // Where the active label's records come from, for checks over all of them.
    using ActiveSession = std::function<std::shared_ptr<const MergeSession>()>;
    void setActiveSession(ActiveSession activeSession)
    {
        m_activeSession = std::move(activeSession);
    }

    // The record the active label shows (0-based), where a preview of its
    // records starts.
    void setActiveRecord(std::function<int()> activeRecord)
    {
        m_activeRecord = std::move(activeRecord);
    }

    // Paints the active label for a print preview on `printer`.
    void printPreview(QPrinter *printer);
    void printToPrinter();
    void printReview();
    void printToPdf();
    void printToImage();
    // The active label's stock, chosen in the stock dialog; undoable.
    void chooseStock();
    // The printer calibration dialog and its calibration page.
    void calibratePrinter();
    // Prints, through the print dialog, the outline of every place of the
    // active label's stock, numbered.
    void printOutlinePage();
    // Which print queues are sent ZPL, and at which resolution.
    void chooseZplPrinters();
    // Lists every barcode of the active label with its verification status
    // on every record of its data source.
    void verifyAll();

private:
    // Asks whether to print when snapping the barcodes to the printer's dots
    // makes one read badly; true when there is nothing to ask or the user
    // prints anyway.
    bool confirmDotAlignment(QGraphicsScene *scene, const QPrinter &printer);
    // The label as our own job for the print system's queue chosen in the
    // dialog, followed in the status bar.
    void printOnQueue(DrawView *view, const QPrinter &printer, int firstSlot);

    QMainWindow *m_window;
    ActiveView m_activeView;
    ActiveSession m_activeSession;
    std::function<int()> m_activeRecord;
    QPointer<VerifyAllDialog> m_verifyAllDialog;
};
