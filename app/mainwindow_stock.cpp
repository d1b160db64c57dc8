// The print and design menus: their actions, and the printing, stock and
// verification they start; the view menu's ruler unit.
#include "app/mainwindow.h"

#include "app/labelprinter.h"
#include "app/printactions.h"
#include "canvas/drawscene.h"
#include "canvas/scenestock.h"
#include "canvas/stockcommand.h"
#include "dialogs/calibrationdialog.h"
#include "dialogs/stockdialog.h"
#include "document/labeldocument.h"
#include "ui/modaldialogs.h"
#include "view/drawview.h"
#include "view/qtrulebar.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSettings>
#include <QUndoStack>

namespace
{
// When this is false or missing, the rulers show points.
const char rulerUnitKey[] = "view/rulerMillimetres";
// When missing, snapping starts on.
const char snappingKey[] = "view/snapping";
} // namespace

// Only creates and connects the action; the caller decides which menu it goes in.
QAction *MainWindow::createStockAction()
{
    QAction *stockAct = makeAction("stockAct", tr("Label Stock..."), QString(),
                                   tr("Choose the label stock (roll or sheet) and the label size"));
    connect(stockAct, &QAction::triggered, this, &MainWindow::labelSettings);
    return stockAct;
}

QList<QAction *> MainWindow::createPrintOptionActions()
{
    using LabelPrinter::PrintOption;
    // Each option starts from LabelPrinter's stored value. The connection is made after
    // setChecked, so setting that starting value does not write it straight back.
    const auto makeOption = [this](const char *name, const QString &text, PrintOption option) {
        QAction *action = makeAction(name, text);
        action->setCheckable(true);
        action->setChecked(LabelPrinter::printOption(option));
        connect(action, &QAction::toggled, this,
                [option](bool on) { LabelPrinter::setPrintOption(option, on); });
        return action;
    };
    QAction *calibrateAct =
        makeAction("calibrateAct", tr("Printer Calibration..."), QString(),
                   tr("Set the printer's offset and scale correction, print the calibration page"));
    connect(calibrateAct, &QAction::triggered, this, &MainWindow::calibratePrinter);
    // The four options come first and calibration last, in the order the caller adds them.
    return {
        makeOption("outlinesAct", tr("Print label outlines (test print)"), PrintOption::Outlines),
        makeOption("cropMarksAct", tr("Print crop marks"), PrintOption::CropMarks),
        makeOption("mirrorAct", tr("Print mirrored"), PrintOption::Mirrored),
        makeOption("alignDotsAct", tr("Align barcodes to printer dots"), PrintOption::AlignDots),
        calibrateAct};
}

QList<QAction *> MainWindow::createPrinterSetupActions()
{
    QAction *outlineAct = makeAction("outlinePageAct", tr("Label Outline Page..."), QString(),
                                     tr("Prints the outline and number of every place of the "
                                        "stock, to hold against the label sheet"));
    // Both actions call printActions only when triggered, so it may be created after this function
    // runs.
    connect(outlineAct, &QAction::triggered, this, [this] { printActions->printOutlinePage(); });
    QAction *zplAct = makeAction(
        "zplPrintersAct", tr("ZPL Printers..."), QString(),
        tr("Choose the thermal printers that are sent ZPL directly, and their resolution"));
    connect(zplAct, &QAction::triggered, this, [this] { printActions->chooseZplPrinters(); });
    return {outlineAct, zplAct};
}

QAction *MainWindow::createRulerUnitAction()
{
    QAction *action = makeAction("rulerMillimetresAct", tr("Rulers in millimetres"));
    action->setCheckable(true);
    // The unit is applied to QtRuleBar before any view asks for it, so rulers start in the saved
    // unit.
    const bool millimetres = QSettings().value(QLatin1String(rulerUnitKey), false).toBool();
    QtRuleBar::setUnit(millimetres ? QtRuleBar::Millimetre : QtRuleBar::Point);
    action->setChecked(millimetres);
    connect(action, &QAction::toggled, this, [this](bool on) {
        QSettings().setValue(QLatin1String(rulerUnitKey), on);
        QtRuleBar::setUnit(on ? QtRuleBar::Millimetre : QtRuleBar::Point);
        // The unit is set on the class rather than on one ruler, so every open view redraws its
        // ruler after a change.
        for (QMdiSubWindow *window : mdiArea->subWindowList()) {
            if (auto *view = qobject_cast<DrawView *>(window->widget()))
                view->updateRuler();
        }
    });
    return action;
}

QAction *MainWindow::createSnappingAction()
{
    QAction *action = makeAction("snappingAct", tr("Snap with guides"));
    action->setCheckable(true);
    // Only the check mark is set here. Open scenes are told the snapping state only when the
    // action is toggled.
    action->setChecked(QSettings().value(QLatin1String(snappingKey), true).toBool());
    connect(action, &QAction::toggled, this, [this](bool on) {
        QSettings().setValue(QLatin1String(snappingKey), on);
        for (QMdiSubWindow *window : mdiArea->subWindowList()) {
            if (auto *view = qobject_cast<DrawView *>(window->widget()))
                view->drawScene()->setSnapping(on);
        }
    });
    return action;
}

QAction *MainWindow::createVerifyAllAction()
{
    // Kept in verifyAllAct as well as returned to the caller.
    verifyAllAct =
        makeAction("verifyAllAct", tr("Verify all barcodes"), QString(),
                   tr("Read back every barcode of the current label and list the results"));
    connect(verifyAllAct, &QAction::triggered, this, &MainWindow::verifyAllBarcodes);
    return verifyAllAct;
}

// The print and design menus' work is done by PrintActions.

void MainWindow::printPreview(QPrinter *printer)
{
    printActions->printPreview(printer);
}

void MainWindow::printToPrinter()
{
    printActions->printToPrinter();
}

void MainWindow::printReview()
{
    printActions->printReview();
}

void MainWindow::printToPdf()
{
    printActions->printToPdf();
}

void MainWindow::printToImage()
{
    printActions->printToImage();
}

void MainWindow::setProofPrinting(bool on)
{
    // Proof printing bypasses PrintActions and goes straight to LabelPrinter.
    LabelPrinter::setProofPrinting(on);
}

void MainWindow::labelSettings()
{
    // Label settings means choosing the stock; the stock action created above leads here.
    printActions->chooseStock();
}

void MainWindow::calibratePrinter()
{
    printActions->calibratePrinter();
}

void MainWindow::verifyAllBarcodes()
{
    printActions->verifyAll();
}
