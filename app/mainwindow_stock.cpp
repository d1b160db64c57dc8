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
const char rulerUnitKey[] = "view/rulerMillimetres";
const char snappingKey[] = "view/snapping";
} // namespace

QAction *MainWindow::createStockAction()
{
    QAction *stockAct = makeAction("stockAct", tr("标签设置..."), QString(),
                                   tr("选择标签纸 (卷装或单张纸) 和标签尺寸"));
    connect(stockAct, &QAction::triggered, this, &MainWindow::labelSettings);
    return stockAct;
}

QList<QAction *> MainWindow::createPrintOptionActions()
{
    using LabelPrinter::PrintOption;
    const auto makeOption = [this](const char *name, const QString &text, PrintOption option) {
        QAction *action = makeAction(name, text);
        action->setCheckable(true);
        action->setChecked(LabelPrinter::printOption(option));
        connect(action, &QAction::toggled, this,
                [option](bool on) { LabelPrinter::setPrintOption(option, on); });
        return action;
    };
    QAction *calibrateAct = makeAction("calibrateAct", tr("打印机校准..."), QString(),
                                       tr("设置打印机的偏移和缩放校正，打印校准页"));
    connect(calibrateAct, &QAction::triggered, this, &MainWindow::calibratePrinter);
    return {makeOption("outlinesAct", tr("打印标签轮廓 (测试打印)"), PrintOption::Outlines),
            makeOption("cropMarksAct", tr("打印裁切标记"), PrintOption::CropMarks),
            makeOption("mirrorAct", tr("镜像打印"), PrintOption::Mirrored),
            makeOption("alignDotsAct", tr("条码对齐打印点"), PrintOption::AlignDots), calibrateAct};
}

QList<QAction *> MainWindow::createPrinterSetupActions()
{
    QAction *outlineAct = makeAction("outlinePageAct", tr("打印标签轮廓页..."), QString(),
                                     tr("打印标签纸上每个标签位置的轮廓和编号, 用于对照标签纸"));
    connect(outlineAct, &QAction::triggered, this, [this] { printActions->printOutlinePage(); });
    QAction *zplAct = makeAction("zplPrintersAct", tr("ZPL 打印机..."), QString(),
                                 tr("选择直接接收 ZPL 的热敏打印机及其分辨率"));
    connect(zplAct, &QAction::triggered, this, [this] { printActions->chooseZplPrinters(); });
    return {outlineAct, zplAct};
}

QAction *MainWindow::createRulerUnitAction()
{
    QAction *action = makeAction("rulerMillimetresAct", tr("标尺以毫米显示"));
    action->setCheckable(true);
    const bool millimetres = QSettings().value(QLatin1String(rulerUnitKey), false).toBool();
    QtRuleBar::setUnit(millimetres ? QtRuleBar::Millimetre : QtRuleBar::Point);
    action->setChecked(millimetres);
    connect(action, &QAction::toggled, this, [this](bool on) {
        QSettings().setValue(QLatin1String(rulerUnitKey), on);
        QtRuleBar::setUnit(on ? QtRuleBar::Millimetre : QtRuleBar::Point);
        for (QMdiSubWindow *window : mdiArea->subWindowList()) {
            if (auto *view = qobject_cast<DrawView *>(window->widget()))
                view->updateRuler();
        }
    });
    return action;
}

QAction *MainWindow::createSnappingAction()
{
    QAction *action = makeAction("snappingAct", tr("吸附与参考线"));
    action->setCheckable(true);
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
    verifyAllAct = makeAction("verifyAllAct", tr("验证全部条码"), QString(),
                              tr("读回当前标签上的每个条码并列出结果"));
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
    LabelPrinter::setProofPrinting(on);
}

void MainWindow::labelSettings()
{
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
