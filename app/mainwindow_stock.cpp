// The label's stock and the printing on it: the design menu's stock
// dialog, the print menu's options and printer calibration, the view
// menu's ruler unit.
#include "app/mainwindow.h"

#include "app/labelprinter.h"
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

void MainWindow::labelSettings()
{
    DrawView *view = activeMdiChild();
    if (!view)
        return;
    QGraphicsScene *scene = view->scene();
    LabelStock initial = LabelPrinter::stockOf(scene);
    if (initial.name.isEmpty())
        initial.name = tr("自定义");
    StockDialog dialog(initial, this);
    if (ModalDialogs::exec(&dialog) != QDialog::Accepted)
        return;
    const LabelStock chosen = dialog.stock();
    // The design keeps the stock's numbers, not its name: a stock that
    // differs in name only changes nothing worth an undo step.
    const std::optional<LabelStock> current = SceneStock::stock(scene);
    if (current && current->attributes() == chosen.attributes())
        return;
    view->document()->undoStack()->push(new SetStockCommand(scene, chosen));
    view->updateRuler();
}

bool MainWindow::confirmDotAlignment(QGraphicsScene *scene, const QPrinter &printer)
{
    if (!LabelPrinter::printOption(LabelPrinter::PrintOption::AlignDots))
        return true;
    const QString warning = LabelPrinter::dotWarning(
        LabelPrinter::dotSnaps(scene, LabelPrinter::printerDotsPerInch(printer)));
    if (warning.isEmpty())
        return true;
    return ModalDialogs::warning(
               this, tr("Marquetta"), warning + QStringLiteral("\n\n") + tr("仍然打印吗?"),
               QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel) == QMessageBox::Ok;
}

void MainWindow::calibratePrinter()
{
    DrawView *view = activeMdiChild();
    const LabelStock stock =
        view ? LabelPrinter::stockOf(view->scene()) : LabelStock::roll(QString(), 100, 150);
    const auto printPage = [stock](const QString &name, const PrinterCalibration &calibration) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setPrinterName(name);
        return LabelPrinter::printCalibrationPage(printer, stock, calibration);
    };
    CalibrationDialog dialog(QPrinterInfo::availablePrinterNames(),
                             QPrinterInfo::defaultPrinterName(), printPage, this);
    ModalDialogs::exec(&dialog);
}
