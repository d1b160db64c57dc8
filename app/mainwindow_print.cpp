/*
 * Prints, previews and exports the active label, returning quietly when no label view is active.
 * Printing and preview both paint through LabelPrinter. Before printing, the code runs a chain of
 * checks: the dialog result, printer readiness, dot alignment, and whether the label fits the page
 * when it is not on stock. Only then does it print, and it follows the job afterwards. Exports go
 * to PDF or to a picture, and the picture resolution the user chooses is remembered in QSettings.
 */
#include "app/mainwindow.h"

#include "app/labelprinter.h"
#include "app/printjobstatus.h"
#include "canvas/drawscene.h"
#include "canvas/scenestock.h"
#include "dialogs/pictureresolutiondialog.h"
#include "output/labelfiles.h"
#include "output/labelrenderer.h"
#include "ui/modaldialogs.h"
#include "view/drawview.h"

#include <QAction>
#include <QCoreApplication>
#include <QFormLayout>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QSettings>
#include <QSpinBox>

namespace
{

const char pictureResolutionKey[] = "export/pictureResolution";

// Falls back to LabelFiles' default resolution until a picture has been exported once.
int lastPictureResolution()
{
    return QSettings()
        .value(QLatin1String(pictureResolutionKey), LabelFiles::defaultPictureResolution)
        .toInt();
}

// A partly used sheet is printed from a chosen place on: the print dialog
// gets a tab for it when the label is on sheet stock. Null otherwise.
QSpinBox *addSheetPositionTab(QPrintDialog &dialog, QGraphicsScene *scene)
{
    // Roll stock, or a label with no stock at all, gets no extra tab.
    const std::optional<LabelStock> stock = SceneStock::stock(scene);
    if (!stock || stock->kind != LabelStock::Sheet)
        return nullptr;
    auto *tab = new QWidget;
    tab->setWindowTitle(QCoreApplication::translate("MainWindow", "标签位置"));
    auto *position = new QSpinBox(tab);
    position->setObjectName(QStringLiteral("firstPosition"));
    // The user counts places from 1; printToPrinter subtracts one. Example: on a 24-label sheet,
    // choosing 5 starts at place index 4.
    position->setRange(1, stock->labelsPerPage());
    auto *form = new QFormLayout(tab);
    form->addRow(QCoreApplication::translate("MainWindow", "从第几个标签开始:"), position);
    dialog.setOptionTabs({tab});
    return position;
}

} // namespace

// Called by the preview dialog's paintRequested. A null printer or no active view draws nothing.
void MainWindow::printPreview(QPrinter *printer)
{
    DrawView *view = activeMdiChild();
    if (!view || !printer)
        return;
    // The very painting that printing uses, so the preview shows what prints.
    if (!LabelPrinter::printLabel(view->scene(), *printer))
        ModalDialogs::warning(this, tr("Marquetta"), tr("The label cannot be printed."));
}

void MainWindow::printToPrinter()
{
    DrawView *view = activeMdiChild();
    if (!view)
        return;
    // The scene size is in points, as the millimetre conversion below shows: 144 points come to
    // 144 × 25.4 / 72 = 50.8 mm.
    const QSizeF labelSize = view->scene()->sceneRect().size();
    QPrinter printer(QPrinter::HighResolution);
    LabelPrinter::prepareForLabel(printer, labelSize);
    QPrintDialog dialog(&printer, this);
    const QSpinBox *firstPosition = addSheetPositionTab(dialog, view->scene());
    // A cancelled dialog prints nothing and shows no message.
    if (ModalDialogs::exec(&dialog) != QDialog::Accepted)
        return;
    QString problem;
    if (!LabelPrinter::printerReady(printer, &problem)) {
        ModalDialogs::warning(this, tr("Marquetta"), problem);
        return;
    }
    // Printing stops here when confirmDotAlignment returns false.
    if (!confirmDotAlignment(view->scene(), printer))
        return;
    // A label on stock prints on the stock's own page, whatever the dialog's.
    if (!SceneStock::stock(view->scene()) && !LabelPrinter::labelFitsPage(printer, labelSize)) {
        const QSizeF page = LabelPrinter::pageSize(printer);
        // Example: a 283.5 × 141.7 point label reads as 100.0 × 50.0 mm.
        const QString text =
            tr("The label (%1 × %2 mm) is larger than the page (%3 × %4 mm) and will be cut off "
               "at the page's edges. Print it anyway?")
                .arg(labelSize.width() * 25.4 / 72, 0, 'f', 1)
                .arg(labelSize.height() * 25.4 / 72, 0, 'f', 1)
                .arg(page.width() * 25.4 / 72, 0, 'f', 1)
                .arg(page.height() * 25.4 / 72, 0, 'f', 1);
        // Cancel is the default button, so pressing Enter does not print a cut-off label.
        if (ModalDialogs::warning(this, tr("Marquetta"), text,
                                  QMessageBox::Ok | QMessageBox::Cancel,
                                  QMessageBox::Cancel) != QMessageBox::Ok)
            return;
    }
    // The last job number is taken before printing, so follow can tell which job is the new one.
    const int lastJob = PrintJobStatus::lastJobBefore(printer);
    // Without a sheet-position tab, printing starts at the first place, index 0.
    if (!LabelPrinter::printLabel(view->scene(), printer,
                                  firstPosition ? firstPosition->value() - 1 : 0))
        ModalDialogs::warning(
            this, tr("Marquetta"),
            tr("The label cannot be printed on \"%1\".").arg(printer.printerName()));
    else
        PrintJobStatus::follow(this, printer, lastJob);
}

void MainWindow::printReview()
{
    DrawView *view = activeMdiChild();
    if (!view)
        return;
    QPrinter printer(QPrinter::HighResolution);
    LabelPrinter::prepareForLabel(printer, view->scene()->sceneRect().size());
    // The min/max hint is added to the window's own flags so the preview can be maximised.
    QPrintPreviewDialog preview(&printer, this, windowFlags() | Qt::WindowMinMaxButtonsHint);
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, &MainWindow::printPreview);
    ModalDialogs::exec(&preview);
}

void MainWindow::printToPdf()
{
    DrawView *view = activeMdiChild();
    if (!view)
        return;
    const QString fileName =
        ModalDialogs::getSaveFileName(this, tr("Save As"), QStringLiteral("marquetta.pdf"));
    // An empty name means the save dialog was cancelled.
    if (fileName.isEmpty())
        return;
    QString reason;
    if (!LabelPrinter::exportPdf(view->scene(), fileName, &reason, LabelPrinter::outputOptions(),
                                 LabelPrinter::fileOptions(view->scene())))
        ModalDialogs::warning(this, tr("Marquetta"),
                              tr("Cannot write file %1:\n%2.").arg(fileName, reason));
}

void MainWindow::printToImage()
{
    DrawView *view = activeMdiChild();
    if (!view)
        return;
    const QString fileName = ModalDialogs::getSaveFileName(
        this, tr("Save Image"), QString(),
        tr("BMP (*.bmp);;PNG (*.png);;JPEG (*.jpg *.jpeg);;All files (*.*)"));
    if (fileName.isEmpty())
        return;
    // A single renderer serves the resolution dialog's size and the final picture, so both use the
    // same label size.
    const LabelRenderer renderer(view->scene(), LabelPrinter::outputOptions());
    const auto refuse = [&](const QString &reason) {
        ModalDialogs::warning(this, tr("Marquetta"),
                              tr("Cannot write file %1:\n%2.").arg(fileName, reason));
    };
    PictureResolutionDialog resolutionDialog(renderer.labelSize(), lastPictureResolution(), this);
    // Checked before the dialog opens. The reason is worked out again for the first resolution in
    // the list, so the user sees why even that one fails.
    if (resolutionDialog.resolution() <= 0) {
        // Not even the lowest resolution gives a picture that can be made.
        QString reason;
        LabelFiles::pictureSizeAllowed(
            LabelFiles::picturePixelSize(renderer.labelSize(),
                                         LabelFiles::pictureResolutions().constFirst()),
            &reason);
        refuse(reason);
        return;
    }
    if (ModalDialogs::exec(&resolutionDialog) != QDialog::Accepted)
        return;
    const int dpi = resolutionDialog.resolution();
    // Stored only once the user has accepted, so a cancelled dialog keeps the earlier choice.
    QSettings().setValue(QLatin1String(pictureResolutionKey), dpi);
    QString reason;
    if (!LabelFiles::writePicture(renderer, dpi, fileName, &reason))
        refuse(reason);
}

void MainWindow::setProofPrinting(bool on)
{
    LabelPrinter::setProofPrinting(on);
}
