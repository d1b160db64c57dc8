/*
 * Carries out the window's print, export and stock actions on whatever label the ActiveView
 * callback returns at the time of each call, and each action returns without doing anything when
 * there is none. Printing runs a fixed chain of steps: the barcode check, the print dialog with
 * its sheet tab, printer readiness, dot alignment and page fit. It then either sends our own job
 * to a print-system queue through printOnQueue or uses the toolkit's painting, and in both cases
 * PrintJobStatus follows the job. PDF and picture exports share barcodesConfirmed and
 * proposedOutputName, and the picture resolution the user accepts is kept in QSettings for the
 * next export. Stock changes go through the document's undo stack, and the verification dialog is
 * made once and then reused.
 */
#include "app/printactions.h"

#include "app/labelprinter.h"
#include "app/printjobstatus.h"
#include "app/queueprint.h"
#include "app/recordpreview.h"
#include "app/windowtext.h"
#include "canvas/drawscene.h"
#include "canvas/scenestock.h"
#include "canvas/stockcommand.h"
#include "dialogs/calibrationdialog.h"
#include "dialogs/pictureresolutiondialog.h"
#include "dialogs/sheetprinttab.h"
#include "dialogs/stockdialog.h"
#include "dialogs/verifyalldialog.h"
#include "dialogs/zplprintersdialog.h"
#include "document/labeldocument.h"
#include "items/labelcheck.h"
#include "items/rendercontext.h"
#include "output/cupsjob.h"
#include "output/labelfiles.h"
#include "output/labelrenderer.h"
#include "output/zplqueue.h"
#include "ui/modaldialogs.h"
#include "view/drawview.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMainWindow>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QUndoStack>

namespace
{

// Settings key that lastPictureResolution reads and printToImage writes after an accepted
// resolution dialog, so the next export offers the same resolution.
const char pictureResolutionKey[] = "export/pictureResolution";

int lastPictureResolution()
{
    // A key that was never written gives LabelFiles::defaultPictureResolution.
    return QSettings()
        .value(QLatin1String(pictureResolutionKey), LabelFiles::defaultPictureResolution)
        .toInt();
}

// Barcodes that cannot be encoded print as nothing: the user sees them
// listed and decides. True when there are none or the user goes on.
bool barcodesConfirmed(QWidget *parent, DrawView *view)
{
    // A scene without a label context gives a null record, and the checks then run without merge
    // data.
    const LabelContext *label = labelContextOf(view->scene());
    const MergeRecord *record = label ? label->recordShown() : nullptr;
    const QStringList problems = LabelCheck::problems(view->scene(), record);
    const QStringList warnings = LabelCheck::warnings(view->scene(), record);
    // Nothing to report, so no dialog is shown and the caller goes on.
    if (problems.isEmpty() && warnings.isEmpty())
        return true;
    QString text;
    if (!problems.isEmpty())
        text = windowText("These barcodes cannot be encoded and will be left out:\n%1\n\n")
                   .arg(problems.join(QLatin1Char('\n')));
    if (!warnings.isEmpty())
        text += windowText(
                    "These barcodes are outside their standard sizes and may scan badly:\n%1\n\n")
                    .arg(warnings.join(QLatin1Char('\n')));
    text += windowText("Continue anyway?");
    // Cancel is the default button, so pressing Enter does not go on.
    return ModalDialogs::warning(parent, windowText("Marquetta"), text,
                                 QMessageBox::Ok | QMessageBox::Cancel,
                                 QMessageBox::Cancel) == QMessageBox::Ok;
}

// An export is named after its design, beside it; an untitled label's in
// the folder designs were last opened from.
QString proposedOutputName(const LabelDocument *document, const char *suffix)
{
    // The stem keeps every part of the name but the last suffix: a design saved as shelf.v2.lbl
    // proposes shelf.v2.pdf in the same folder. An empty base name becomes "label".
    const QFileInfo design(document->fileName());
    const QString folder = document->isUntitled() ? DrawView::lastFolder() : design.absolutePath();
    const QString stem =
        design.completeBaseName().isEmpty() ? QStringLiteral("label") : design.completeBaseName();
    return QDir(folder).filePath(stem + QLatin1Char('.') + QLatin1String(suffix));
}

} // namespace

// Parented to the window, so the window's destruction deletes it. activeView is called anew by
// each action rather than kept.
PrintActions::PrintActions(QMainWindow *window, ActiveView activeView)
    : QObject(window), m_window(window), m_activeView(std::move(activeView))
{
}

// Connected to the preview's paintRequested in printReview when there are no records. A null
// printer or no active view paints nothing.
void PrintActions::printPreview(QPrinter *printer)
{
    DrawView *view = m_activeView();
    if (!view || !printer)
        return;
    // The very painting that printing uses, so the preview shows what prints.
    if (!LabelPrinter::printLabel(view->scene(), *printer))
        ModalDialogs::warning(m_window, windowText("Marquetta"),
                              windowText("The label cannot be printed."));
}

void PrintActions::printToPrinter()
{
    DrawView *view = m_activeView();
    // The barcode question comes before any printer dialog, so a refusal here costs the user
    // nothing.
    if (!view || !barcodesConfirmed(m_window, view))
        return;
    // The scene rect is in points (1/72 inch), which the millimetre message below relies on.
    const QSizeF labelSize = view->scene()->sceneRect().size();
    QPrinter printer(QPrinter::HighResolution);
    LabelPrinter::prepareForLabel(printer, labelSize);
    QPrintDialog dialog(&printer, m_window);
    // The tab is given the scene's stock. When no tab is returned, the copies stay those of the
    // dialog and printing starts at the first place.
    const SheetPrintTab *sheet =
        SheetPrintTab::addTo(dialog, SceneStock::stock(view->scene()), true);
    if (ModalDialogs::exec(&dialog) != QDialog::Accepted)
        return;
    if (sheet)
        printer.setCopyCount(sheet->copies(printer.copyCount()));
    QString problem;
    // Readiness can only be checked now, after the dialog has chosen the printer.
    if (!LabelPrinter::printerReady(printer, &problem)) {
        ModalDialogs::warning(m_window, windowText("Marquetta"), problem);
        return;
    }
    // Needs the chosen printer's resolution, so it comes after the dialog as well.
    if (!confirmDotAlignment(view->scene(), printer))
        return;
    // A label on stock prints on the stock's own page, whatever the dialog's.
    if (!SceneStock::stock(view->scene()) && !LabelPrinter::labelFitsPage(printer, labelSize)) {
        const QSizeF page = LabelPrinter::pageSize(printer);
        // Points to millimetres with one decimal: a 288 pt wide label shows as 288 × 25.4 / 72 =
        // 101.6 mm.
        const QString text =
            windowText(
                "The label (%1 × %2 mm) is larger than the page (%3 × %4 mm) and will be cut off "
                "at the page's edges. Print it anyway?")
                .arg(labelSize.width() * 25.4 / 72, 0, 'f', 1)
                .arg(labelSize.height() * 25.4 / 72, 0, 'f', 1)
                .arg(page.width() * 25.4 / 72, 0, 'f', 1)
                .arg(page.height() * 25.4 / 72, 0, 'f', 1);
        if (ModalDialogs::warning(m_window, windowText("Marquetta"), text,
                                  QMessageBox::Ok | QMessageBox::Cancel,
                                  QMessageBox::Cancel) != QMessageBox::Ok)
            return;
    }
    // Without a sheet tab, printing starts at place 0.
    const int firstSlot = sheet ? sheet->firstPosition() : 0;
    // The queue path returns before lastJobBefore is taken, because printOnQueue knows its job
    // number from the submission.
    if (QueuePrint::isQueue(printer)) {
        printOnQueue(view, printer, firstSlot);
        return;
    }
    // Taken before painting, so the follower can treat the first job numbered above it as ours. A
    // file output gives -1, and follow then does nothing.
    const int lastJob = PrintJobStatus::lastJobBefore(printer);
    if (!LabelPrinter::printLabel(view->scene(), printer, firstSlot))
        ModalDialogs::warning(
            m_window, windowText("Marquetta"),
            windowText("The label cannot be printed on \"%1\".").arg(printer.printerName()));
    else
        PrintJobStatus::follow(m_window, printer, lastJob);
}

// Turns the dialog's settings into a LabelRun, writes it as ZPL or PDF into a temporary folder and
// submits that file as one job.
void PrintActions::printOnQueue(DrawView *view, const QPrinter &printer, int firstSlot)
{
    QGraphicsScene *scene = view->scene();
    const QString queue = printer.printerName();
    QueuePrint::LabelRun run;
    run.copies = printer.copyCount();
    run.firstSlot = firstSlot;
    run.render = LabelPrinter::outputOptions();
    run.page = LabelPrinter::pageOptions(scene, printer);
    // The dialog's paper, exact and oriented, which is used only when the scene has no stock.
    run.pageWithoutStock = QueuePrint::chosenPage(printer);
    const bool zpl = QueuePrint::takesZpl(queue);
    QString reason;
    int job = 0;
    // The folder and the job file in it are removed when scratch goes out of scope at the end of
    // this function.
    QTemporaryDir scratch;
    if (!scratch.isValid()) {
        reason = scratch.errorString();
    } else {
        const QString path =
            scratch.filePath(zpl ? QStringLiteral("job.zpl") : QStringLiteral("job.pdf"));
        const int zplDots = Zpl::queueDotsPerInch(queue);
        const bool made = zpl ? QueuePrint::writeLabelZpl(scene, run, zplDots, path, &reason)
                              : QueuePrint::writeLabelPdf(scene, run, path, &reason);
        // When writing fails, job stays 0 and the writer has set the reason.
        if (made)
            job = QueuePrint::submit(queue, path, view->document()->displayName(), zpl, scene,
                                     run.pageWithoutStock, &reason);
    }
    // Zero covers all three failures (no temporary folder, no job file, refused submission), and
    // reason holds the cause under the queue's name.
    if (job == 0) {
        ModalDialogs::warning(m_window, windowText("Marquetta"),
                              windowText("The label cannot be printed on \"%1\".").arg(queue) +
                                  QLatin1Char('\n') + reason);
        return;
    }
    PrintJobStatus::followJob(m_window, queue, job);
}

void PrintActions::printReview()
{
    DrawView *view = m_activeView();
    if (!view)
        return;
    QPrinter printer(QPrinter::HighResolution);
    // The printer is prepared for the label's own size, so the preview pages have the label's
    // size.
    LabelPrinter::prepareForLabel(printer, view->scene()->sceneRect().size());
    // Adds minimise and maximise buttons to the window's own flags.
    QPrintPreviewDialog preview(&printer, m_window,
                                m_window->windowFlags() | Qt::WindowMinMaxButtonsHint);
    // With data the preview shows the run over the records, as it prints.
    const std::shared_ptr<const MergeSession> session =
        m_activeSession ? m_activeSession() : nullptr;
    // With records, RecordPreview drives the preview from the shown record onward. Otherwise
    // printPreview paints the single label on each request.
    if (RecordPreview::hasRecords(session.get()))
        new RecordPreview(&preview, view->scene(), session, m_activeRecord ? m_activeRecord() : 0);
    else
        connect(&preview, &QPrintPreviewDialog::paintRequested, this, &PrintActions::printPreview);
    ModalDialogs::exec(&preview);
}

void PrintActions::printToPdf()
{
    DrawView *view = m_activeView();
    if (!view || !barcodesConfirmed(m_window, view))
        return;
    const QString fileName = ModalDialogs::getSaveFileName(
        m_window, windowText("Save As"), proposedOutputName(view->document(), "pdf"));
    // An empty name means the save dialog was cancelled.
    if (fileName.isEmpty())
        return;
    QString reason;
    if (!LabelPrinter::exportPdf(view->scene(), fileName, &reason, LabelPrinter::outputOptions(),
                                 LabelPrinter::fileOptions(view->scene())))
        ModalDialogs::warning(m_window, windowText("Marquetta"),
                              windowText("Cannot write file %1:\n%2.").arg(fileName, reason));
}

void PrintActions::printToImage()
{
    DrawView *view = m_activeView();
    if (!view || !barcodesConfirmed(m_window, view))
        return;
    const QString fileName = ModalDialogs::getSaveFileName(
        m_window, windowText("Save Image"), proposedOutputName(view->document(), "png"),
        windowText("BMP (*.bmp);;PNG (*.png);;JPEG (*.jpg *.jpeg);;All files (*.*)"));
    if (fileName.isEmpty())
        return;
    // One renderer serves both the label size offered in the dialog and the writing of the
    // picture.
    const LabelRenderer renderer(view->scene(), LabelPrinter::outputOptions());
    // Captures fileName by reference, so every warning names the file chosen above.
    const auto refuse = [&](const QString &reason) {
        ModalDialogs::warning(m_window, windowText("Marquetta"),
                              windowText("Cannot write file %1:\n%2.").arg(fileName, reason));
    };
    PictureResolutionDialog resolutionDialog(renderer.labelSize(), lastPictureResolution(),
                                             m_window);
    // Checked before the dialog is shown: a resolution of 0 or less means no offered resolution
    // gives a picture that can be made.
    if (resolutionDialog.resolution() <= 0) {
        // Not even the lowest resolution gives a picture that can be made.
        QString reason;
        // Runs the size check again on the first listed resolution only to get its reason text.
        // The returned flag is not used.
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
    // Stored only after acceptance and before writing, so a cancel keeps the old value while a
    // failed write still remembers the new one.
    QSettings().setValue(QLatin1String(pictureResolutionKey), dpi);
    QString reason;
    if (!LabelFiles::writePicture(renderer, dpi, fileName, &reason))
        refuse(reason);
}

void PrintActions::chooseStock()
{
    DrawView *view = m_activeView();
    if (!view)
        return;
    QGraphicsScene *scene = view->scene();
    LabelStock initial = LabelPrinter::stockOf(scene);
    // A stock without a name is shown in the dialog as "Custom".
    if (initial.name.isEmpty())
        initial.name = windowText("Custom");
    StockDialog dialog(initial, m_window);
    if (ModalDialogs::exec(&dialog) != QDialog::Accepted)
        return;
    const LabelStock chosen = dialog.stock();
    // The design keeps the stock's numbers, not its name: a stock that
    // differs in name only changes nothing worth an undo step.
    const std::optional<LabelStock> current = SceneStock::stock(scene);
    // A scene with no stock yet always gets a command. With an existing stock, a change in name
    // only is ignored.
    if (current && current->attributes() == chosen.attributes())
        return;
    // push runs the command's redo at once, so the stock is already applied when the ruler is
    // refreshed.
    view->document()->undoStack()->push(new SetStockCommand(scene, chosen));
    view->updateRuler();
}

bool PrintActions::confirmDotAlignment(QGraphicsScene *scene, const QPrinter &printer)
{
    // With the AlignDots option off, nothing is snapped and there is nothing to ask.
    if (!LabelPrinter::printOption(LabelPrinter::PrintOption::AlignDots))
        return true;
    // The snaps are computed at the chosen printer's dots per inch, and an empty warning means
    // none of them reads badly.
    const QString warning = LabelPrinter::dotWarning(
        LabelPrinter::dotSnaps(scene, LabelPrinter::printerDotsPerInch(printer)));
    if (warning.isEmpty())
        return true;
    // Cancel is the default, as in barcodesConfirmed.
    return ModalDialogs::warning(m_window, windowText("Marquetta"),
                                 warning + QStringLiteral("\n\n") + windowText("Print anyway?"),
                                 QMessageBox::Ok | QMessageBox::Cancel,
                                 QMessageBox::Cancel) == QMessageBox::Ok;
}

void PrintActions::calibratePrinter()
{
    DrawView *view = m_activeView();
    // Without an active view, the calibration page uses an unnamed roll stock made from the
    // numbers given here.
    const LabelStock stock =
        view ? LabelPrinter::stockOf(view->scene()) : LabelStock::roll(QString(), 100, 150);
    // Captures the stock by value, so every page the dialog prints uses the stock taken when it
    // opened. Each call makes a new high-resolution printer for the queue name the dialog passes.
    const auto printPage = [stock](const QString &name, const PrinterCalibration &calibration) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setPrinterName(name);
        return LabelPrinter::printCalibrationPage(printer, stock, calibration);
    };
    CalibrationDialog dialog(QPrinterInfo::availablePrinterNames(),
                             QPrinterInfo::defaultPrinterName(), printPage, m_window);
    ModalDialogs::exec(&dialog);
}

void PrintActions::printOutlinePage()
{
    DrawView *view = m_activeView();
    if (!view)
        return;
    const LabelStock stock = LabelPrinter::stockOf(view->scene());
    QPrinter printer(QPrinter::HighResolution);
    // The stock's page in millimetres, converted to points, so the printer is prepared for the
    // whole sheet rather than a single label.
    const QSizeF page = stock.pageSize() * LabelStock::pointsPerMillimetre;
    LabelPrinter::prepareForLabel(printer, page);
    QPrintDialog dialog(&printer, m_window);
    dialog.setWindowTitle(windowText("Print Label Outline Page"));
    if (ModalDialogs::exec(&dialog) != QDialog::Accepted)
        return;
    QString problem;
    if (!LabelPrinter::printerReady(printer, &problem)) {
        ModalDialogs::warning(m_window, windowText("Marquetta"), problem);
        return;
    }
    // A test sheet, like the calibration page: not followed as a job.
    if (!LabelPrinter::printOutlinePage(printer, stock))
        ModalDialogs::warning(
            m_window, windowText("Marquetta"),
            windowText("The label cannot be printed on \"%1\".").arg(printer.printerName()));
}

void PrintActions::chooseZplPrinters()
{
    QVector<Cups::Queue> queues;
    QString error;
    // Any error from listing the queues is handed to the dialog together with whatever queues were
    // found.
    Cups::queues(&queues, &error);
    ZplPrintersDialog dialog(queues, error, m_window);
    // The settings change only when the dialog is accepted.
    if (ModalDialogs::exec(&dialog) == QDialog::Accepted)
        dialog.apply();
}

void PrintActions::verifyAll()
{
    // QPointer becomes null once the dialog is deleted, and then a new dialog is made here.
    // Otherwise the existing one is reused.
    if (!m_verifyAllDialog) {
        m_verifyAllDialog = new VerifyAllDialog(m_window);
        m_verifyAllDialog->setObjectName(QStringLiteral("m_verifyAllDialog"));
    }
    DrawView *view = m_activeView();
    // Shown first: the check of a large source reports its progress over it.
    m_verifyAllDialog->show();
    // Without a view both arguments are null. A session is asked for only when there is a view and
    // the callback is set.
    m_verifyAllDialog->verifyRecords(view ? view->scene() : nullptr,
                                     view && m_activeSession ? m_activeSession() : nullptr);
    // Brings a dialog that was already open back to the front.
    m_verifyAllDialog->raise();
    m_verifyAllDialog->activateWindow();
}
