#include "app/mergecontroller.h"

#include "dialogs/windowprogress.h"

#include "app/labelprinter.h"
#include "app/printjobstatus.h"
#include "app/queueprint.h"
#include "app/sourceconsent.h"
#include "base/atomicwrite.h"
#include "canvas/drawscene.h"
#include "canvas/scenestock.h"
#include "cli/commandline.h"
#include "commands/mergesettingscommand.h"
#include "data/mergefieldlist.h"
#include "dialogs/datadialog.h"
#include "dialogs/pictureresolutiondialog.h"
#include "dialogs/recordrundialog.h"
#include "dialogs/sheetprinttab.h"
#include "document/labeldocument.h"
#include "items/barcodeitem.h"
#include "items/labelmerge.h"
#include "output/labelfiles.h"
#include "output/labelrenderer.h"
#include "output/zplqueue.h"
#include "ui/modaldialogs.h"
#include "view/drawview.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QSet>
#include <QSettings>
#include <QSpinBox>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <QUndoStack>

namespace
{

// More problems than this are counted, not listed, in the message box.
const int listedProblems = 20;

} // namespace

MergeController::MergeController(QMainWindow *window, QMdiArea *area, QAction *menuBefore)
    : QObject(window), m_window(window), m_area(area),
      m_passwords(m_keyring, [window](const SqlSettings &settings) {
          return SourceConsentPrompt::askToRemember(window, settings);
      })
{
    buildMenu(menuBefore);
    buildNavigator();
    connect(area, &QMdiArea::subWindowActivated, this, &MergeController::refresh);
    // A design read into a window after it became active brings its data
    // settings late; a light poll notices them.
    auto *poll = new QTimer(this);
    connect(poll, &QTimer::timeout, this, [this] {
        DrawView *view = activeView();
        const auto it = view ? m_labels.constFind(view->scene()) : m_labels.constEnd();
        if (view &&
            (it == m_labels.constEnd() || it->openedWith != LabelMerge::settings(view->scene())))
            refresh();
    });
    poll->start(500);
    refresh();
}

void MergeController::buildMenu(QAction *menuBefore)
{
    m_menu = new QMenu(tr("Da&ta"), m_window);
    m_menu->setObjectName(QStringLiteral("dataMenu"));
    QAction *source = m_menu->addAction(tr("Data source and counters..."), this,
                                        &MergeController::showDataDialog);
    source->setObjectName(QStringLiteral("dataSourceAct"));
    m_runActions << m_menu->addAction(tr("Check all records"), this,
                                      &MergeController::checkRecords);
    m_menu->addSeparator();
    m_runActions << m_menu->addAction(tr("Print records..."), this, &MergeController::printRecords);
    m_runActions << m_menu->addAction(tr("Export records to PDF..."), this,
                                      &MergeController::exportRecordsPdf);
    m_runActions << m_menu->addAction(tr("Export records as pictures..."), this,
                                      &MergeController::exportRecordsImages);
    m_runActions << m_menu->addAction(tr("Export records as films..."), this,
                                      &MergeController::exportRecordFilms);
    m_window->menuBar()->insertMenu(menuBefore, m_menu);
}

void MergeController::buildNavigator()
{
    m_navigator = m_window->addToolBar(tr("Records"));
    m_navigator->setObjectName(QStringLiteral("recordToolBar"));
    const auto add = [this](const QString &name, const QString &tip, auto slot) {
        QAction *action = m_navigator->addAction(name, this, slot);
        action->setToolTip(tip);
        action->setObjectName(tip);
        return action;
    };
    add(QStringLiteral("|◀"), QStringLiteral("firstRecord"), &MergeController::firstRecord);
    add(QStringLiteral("◀"), QStringLiteral("previousRecord"), &MergeController::previousRecord);
    m_number = new QSpinBox;
    m_number->setObjectName(QStringLiteral("recordNumber"));
    m_number->setMinimumWidth(70);
    m_navigator->addWidget(m_number);
    m_count = new QLabel;
    m_count->setObjectName(QStringLiteral("recordCount"));
    m_navigator->addWidget(m_count);
    add(QStringLiteral("▶"), QStringLiteral("nextRecord"), &MergeController::nextRecord);
    add(QStringLiteral("▶|"), QStringLiteral("lastRecord"), &MergeController::lastRecord);
    connect(m_number, QOverload<int>::of(&QSpinBox::valueChanged), this, [this](int number) {
        if (!m_updating)
            goToRecord(number - 1);
    });
}

DrawView *MergeController::activeView() const
{
    // The current label window, also while the application is not active
    // (another program's window, or none without a window manager, after a
    // dialog closes): activeSubWindow() is null then.
    if (QMdiSubWindow *sub = m_area->currentSubWindow())
        return qobject_cast<DrawView *>(sub->widget());
    return nullptr;
}

MergeController::LabelData *MergeController::activeData()
{
    DrawView *view = activeView();
    if (!view)
        return nullptr;
    QGraphicsScene *scene = view->scene();
    if (!m_labels.contains(scene))
        connect(scene, &QObject::destroyed, this, [this, scene] { m_labels.remove(scene); });
    return &m_labels[scene];
}

MergeController::LabelData *MergeController::ensureSession()
{
    LabelData *data = activeData();
    if (!data)
        return nullptr;
    QGraphicsScene *scene = activeView()->scene();
    const MergeSettings settings = LabelMerge::settings(scene);
    if (settings == data->openedWith && (data->session || !data->error.isEmpty()))
        return data;
    data->openedWith = settings;
    data->session.reset();
    data->error.clear();
    data->current = 0;
    if (!settings.hasSource() && settings.counters.isEmpty()) {
        LabelMerge::showTypedContents(scene);
        return data;
    }
    auto session = std::make_shared<MergeSession>();
    DataError error;
    const QString notice = SourceConsentPrompt::ignoredPasswordNotice(settings.sql);
    if (settings.kind == MergeSettings::Kind::Sql && !notice.isEmpty())
        m_window->statusBar()->showMessage(notice, 5000);
    const SourceAccess access = m_passwords.wrap(
        SourceConsentPrompt::access(m_window, activeView()->document()->fileName()));
    if (settings.hasSource() && !session->open(settings, access, &error)) {
        data->error = error.toString();
        LabelMerge::showTypedContents(scene);
        ModalDialogs::warning(m_window, tr("Data"),
                              tr("The data source cannot be read:\n%1").arg(data->error));
        return data;
    }
    if (!settings.hasSource())
        session->adopt(nullptr, settings);
    data->session = session;
    return data;
}

void MergeController::showRecord(QGraphicsScene *scene, LabelData &data)
{
    MergeRecord record;
    DataError error;
    const bool hasRecords =
        data.session && (data.session->recordCount() > 0 || !data.session->settings().hasSource());
    if (!hasRecords || !data.session->record(data.current, 0, 1, 1, &record, &error)) {
        LabelMerge::showTypedContents(scene);
        if (!error.isEmpty())
            m_window->statusBar()->showMessage(error.toString(), 5000);
        return;
    }
    LabelMerge::showRecord(scene, record);
}

void MergeController::refresh()
{
    LabelData *data = ensureSession();
    const int count = data && data->session ? data->session->recordCount() : 0;
    if (data && count > 0)
        data->current = qBound(0, data->current, count - 1);
    if (DrawView *view = activeView())
        showRecord(view->scene(), *data);
    m_updating = true;
    m_number->setRange(count > 0 ? 1 : 0, count);
    m_number->setValue(count > 0 ? data->current + 1 : 0);
    m_updating = false;
    m_count->setText(QStringLiteral(" / %1 ").arg(count));
    m_navigator->setEnabled(count > 0);
    for (QAction *action : qAsConst(m_runActions))
        action->setEnabled(count > 0);
    m_menu->actions().first()->setEnabled(data != nullptr);
}

std::shared_ptr<const MergeSession> MergeController::activeSession()
{
    const LabelData *data = ensureSession();
    return data ? data->session : nullptr;
}

int MergeController::currentRecord() const
{
    DrawView *view = activeView();
    const auto it = view ? m_labels.constFind(view->scene()) : m_labels.constEnd();
    if (it == m_labels.constEnd() || !it->session || it->session->recordCount() == 0)
        return -1;
    return it->current;
}

int MergeController::recordCount() const
{
    DrawView *view = activeView();
    const auto it = view ? m_labels.constFind(view->scene()) : m_labels.constEnd();
    return it == m_labels.constEnd() || !it->session ? 0 : it->session->recordCount();
}

void MergeController::goToRecord(int index)
{
    LabelData *data = activeData();
    if (!data || !data->session)
        return;
    data->current = index;
    refresh();
}

void MergeController::firstRecord()
{
    goToRecord(0);
}

void MergeController::previousRecord()
{
    goToRecord(qMax(0, currentRecord() - 1));
}

void MergeController::nextRecord()
{
    goToRecord(currentRecord() + 1);
}

void MergeController::lastRecord()
{
    goToRecord(recordCount() - 1);
}

void MergeController::applySettings(const MergeSettings &settings)
{
    DrawView *view = activeView();
    if (!view)
        return;
    const MergeSettings before = LabelMerge::settings(view->scene());
    if (settings == before)
        return;
    // One step of the label's history; it marks the label modified.
    view->document()->undoStack()->push(new MergeSettingsCommand(view->scene(), before, settings));
    refresh();
}

void MergeController::showDataDialog()
{
    DrawView *view = activeView();
    if (!view)
        return;
    DataDialog dialog(LabelMerge::settings(view->scene()), m_window);
    if (ModalDialogs::exec(&dialog) == QDialog::Accepted) {
        SourceConsentPrompt::allowChosen(view->document()->fileName(), dialog.settings().sql);
        applySettings(dialog.settings());
    }
}

MergeProgress MergeController::progressDialog(const QString &what)
{
    return windowProgress(m_window, what);
}

bool MergeController::planRun(MergeRun::Plan *plan)
{
    LabelData *data = ensureSession();
    if (!data || !data->session || data->session->recordCount() == 0)
        return false;
    RecordRunDialog dialog(data->session->recordCount(), data->current, m_window);
    if (ModalDialogs::exec(&dialog) != QDialog::Accepted)
        return false;
    plan->records.clear();
    for (int n = dialog.firstRecord(); n <= dialog.lastRecord(); ++n)
        plan->records.append(n - 1);
    plan->copies = dialog.copies();
    QString tooMany;
    if (!plan->checkSize(&tooMany)) {
        ModalDialogs::information(m_window, tr("Data"), tooMany);
        return false;
    }
    return acceptProblems(plan);
}

bool MergeController::acceptProblems(MergeRun::Plan *plan)
{
    DrawView *view = activeView();
    LabelData *data = activeData();
    QVector<RecordProblem> problems;
    if (!MergeCheck::checkRecords(view->scene(), *data->session, plan->records, &problems,
                                  progressDialog(tr("Checking records..."))))
        return false;
    refresh();
    if (problems.isEmpty())
        return true;
    QSet<int> bad;
    QStringList lines;
    for (const RecordProblem &problem : qAsConst(problems)) {
        bad.insert(problem.recordIndex);
        if (lines.size() < listedProblems)
            lines << problem.toString();
    }
    if (problems.size() > listedProblems)
        lines << tr("... and %n more problem(s)", nullptr, problems.size() - listedProblems);
    const QString text =
        tr("%n record(s) have problems; nothing has been written yet:\n\n%1\n\nSkip these "
           "records and go on?",
           nullptr, bad.size())
            .arg(lines.join(QLatin1Char('\n')));
    if (ModalDialogs::question(m_window, tr("Data"), text, QMessageBox::Yes | QMessageBox::No,
                               QMessageBox::No) != QMessageBox::Yes)
        return false;
    QVector<int> kept;
    for (const int index : qAsConst(plan->records)) {
        if (!bad.contains(index))
            kept << index;
    }
    plan->records = kept;
    if (kept.isEmpty()) {
        ModalDialogs::information(m_window, tr("Data"), tr("There are no records left to write."));
        return false;
    }
    return true;
}

void MergeController::reportOutcome(MergeRun::Outcome outcome, const QString &error)
{
    refresh();
    if (outcome == MergeRun::Outcome::Failed)
        ModalDialogs::warning(m_window, tr("Data"),
                              tr("The output failed; no file was written:\n%1").arg(error));
    else if (outcome == MergeRun::Outcome::Cancelled)
        m_window->statusBar()->showMessage(tr("Cancelled; no file was written"), 5000);
}

void MergeController::checkRecords()
{
    LabelData *data = ensureSession();
    if (!data || !data->session)
        return;
    MergeRun::Plan plan;
    plan.records = RecordRange().indexes(data->session->recordCount());
    const QStringList unknown = MergeCheck::unknownNames(activeView()->scene(), *data->session);
    QVector<RecordProblem> problems;
    if (!MergeCheck::checkRecords(activeView()->scene(), *data->session, plan.records, &problems,
                                  progressDialog(tr("Checking records..."))))
        return;
    refresh();
    QStringList lines;
    for (const QString &name : unknown)
        lines << tr("Unknown field name \"%1\"").arg(name);
    for (int i = 0; i < problems.size() && i < listedProblems; ++i)
        lines << problems.at(i).toString();
    if (problems.size() > listedProblems)
        lines << tr("... and %n more problem(s)", nullptr, problems.size() - listedProblems);
    if (lines.isEmpty())
        ModalDialogs::information(
            m_window, tr("Data"),
            tr("All %n record(s) passed the check.", nullptr, plan.records.size()));
    else
        ModalDialogs::warning(m_window, tr("Data"), lines.join(QLatin1Char('\n')));
}

void MergeController::printRecords()
{
    MergeRun::Plan plan;
    if (!planRun(&plan))
        return;
    // The run keeps to the label it was planned on, whichever window is
    // current once the print dialog closes.
    DrawView *view = activeView();
    const std::shared_ptr<MergeSession> session = activeData()->session;
    QPrinter printer(QPrinter::HighResolution);
    LabelPrinter::prepareForLabel(printer, LabelRenderer(view->scene()).labelSize());
    QPrintDialog dialog(&printer, m_window);
    // The records' copies are the run's; only where on a partly used sheet
    // it starts is asked here.
    const SheetPrintTab *sheet =
        SheetPrintTab::addTo(dialog, SceneStock::stock(view->scene()), false);
    if (ModalDialogs::exec(&dialog) != QDialog::Accepted)
        return;
    plan.firstSlot = sheet ? sheet->firstPosition() : 0;
    plan.page = LabelPrinter::pageOptions(view->scene(), printer);
    if (QueuePrint::isQueue(printer)) {
        printRecordsOnQueue(view->scene(), *session, plan, printer,
                            view->document()->displayName());
        return;
    }
    QString error;
    const int lastJob = PrintJobStatus::lastJobBefore(printer);
    const auto outcome = MergeRun::print(view->scene(), *session, plan, printer,
                                         progressDialog(tr("Printing...")), &error);
    reportOutcome(outcome, error);
    if (outcome == MergeRun::Outcome::Written)
        PrintJobStatus::follow(m_window, printer, lastJob);
}

void MergeController::printRecordsOnQueue(QGraphicsScene *scene, const MergeSession &session,
                                          MergeRun::Plan plan, const QPrinter &printer,
                                          const QString &title)
{
    const QString queue = printer.printerName();
    plan.render = LabelPrinter::outputOptions();
    plan.pageWithoutStock = QueuePrint::chosenPage(printer);
    const bool zpl = QueuePrint::takesZpl(queue);
    QTemporaryDir scratch;
    QString error = scratch.errorString();
    MergeRun::Outcome outcome = MergeRun::Outcome::Failed;
    const QString path =
        scratch.filePath(zpl ? QStringLiteral("job.zpl") : QStringLiteral("job.pdf"));
    if (scratch.isValid())
        outcome = zpl ? MergeRun::writeZpl(scene, session, plan, path, Zpl::queueDotsPerInch(queue),
                                           progressDialog(tr("Printing...")), &error)
                      : MergeRun::writePdf(scene, session, plan, path,
                                           progressDialog(tr("Printing...")), &error);
    int job = 0;
    if (outcome == MergeRun::Outcome::Written) {
        job = QueuePrint::submit(queue, path, title, zpl, scene, plan.pageWithoutStock, &error);
        if (job == 0)
            outcome = MergeRun::Outcome::Failed;
    }
    reportOutcome(outcome, error);
    PrintJobStatus::followJob(m_window, queue, job);
}

void MergeController::exportRecordsPdf()
{
    MergeRun::Plan plan;
    if (!planRun(&plan))
        return;
    const QString path =
        ModalDialogs::getSaveFileName(m_window, tr("Save As"), QStringLiteral("marquetta.pdf"));
    if (path.isEmpty())
        return;
    plan.page = LabelPrinter::fileOptions(activeView()->scene());
    QString error;
    const auto outcome = MergeRun::writePdf(activeView()->scene(), *activeData()->session, plan,
                                            path, progressDialog(tr("Exporting PDF...")), &error);
    reportOutcome(outcome, error);
}

void MergeController::exportRecordsImages()
{
    MergeRun::Plan plan;
    if (!planRun(&plan))
        return;
    QString path = ModalDialogs::getSaveFileName(
        m_window, tr("Save Image"), QStringLiteral("label-%05d.png"),
        tr("PNG (*.png);;BMP (*.bmp);;JPEG (*.jpg *.jpeg);;All files (*.*)"));
    if (path.isEmpty())
        return;
    if (!MergeRun::isNumberPattern(path)) {
        // Numbered before the suffix: label.png gives label-00001.png, ...
        const QFileInfo info(path);
        QString base = info.completeBaseName();
        base.replace(QLatin1Char('%'), QLatin1String("%%"));
        path = info.dir().filePath(base + QStringLiteral("-%05d.") + info.suffix());
    }
    // The resolution is asked as for a single picture, and remembered with it.
    const QString resolutionKey = QStringLiteral("export/pictureResolution");
    PictureResolutionDialog resolution(
        LabelRenderer(activeView()->scene()).labelSize(),
        QSettings().value(resolutionKey, LabelFiles::defaultPictureResolution).toInt(), m_window);
    if (resolution.resolution() <= 0 || ModalDialogs::exec(&resolution) != QDialog::Accepted)
        return;
    QSettings().setValue(resolutionKey, resolution.resolution());
    QString error;
    const auto outcome = MergeRun::writeImages(activeView()->scene(), *activeData()->session, plan,
                                               path, progressDialog(tr("Exporting pictures...")),
                                               &error, resolution.resolution());
    reportOutcome(outcome, error);
}

// Beside the design: the first column and the item, so the films of a label
// with several barcodes tell which is which ("${sku}-${ITEM}.eps").
QString MergeController::proposedFilmPattern()
{
    DrawView *view = activeView();
    const LabelData *data = activeData();
    const QStringList columns = data && data->session ? data->session->fieldNames() : QStringList();
    const QString first = columns.isEmpty()
                              ? QStringLiteral("RECORD")
                              : MergeFieldList::fieldText(columns.first()).mid(2).chopped(1);
    const QString name = QStringLiteral("${%1}-${ITEM}.eps").arg(first);
    const LabelDocument *document = view ? view->document() : nullptr;
    if (!document || document->isUntitled())
        return name;
    return QFileInfo(document->fileName()).dir().filePath(name);
}

void MergeController::exportRecordFilms()
{
    MergeRun::Plan plan;
    if (!planRun(&plan))
        return;
    // The folder and format come from a file name; a name with ${…} fields
    // is the pattern of the film names, otherwise each film is named after
    // its merged content.
    const QString path = ModalDialogs::getSaveFileName(
        m_window, tr("Choose the film folder, format and naming"), proposedFilmPattern(),
        tr("EPS (*.eps);;PDF (*.pdf);;SVG (*.svg);;EMF (*.emf);;BMP (*.bmp);;PCX (*.pcx);;GIF "
           "(*.gif);;TIF "
           "(*.tif);;TXT (*.txt)"));
    if (path.isEmpty())
        return;
    const QFileInfo info(path);
    const QString pattern =
        info.completeBaseName().contains(QLatin1String("${")) ? info.completeBaseName() : QString();
    QStringList written;
    QString error;
    const auto outcome =
        MergeRun::writeFilms(activeView()->scene(), *activeData()->session, plan,
                             info.absolutePath(), QLatin1Char('.') + info.suffix().toLower(),
                             pattern, progressDialog(tr("Exporting films...")), &written, &error);
    reportOutcome(outcome, error);
    if (outcome == MergeRun::Outcome::Written)
        m_window->statusBar()->showMessage(tr("%n film file(s) written", nullptr, written.size()),
                                           5000);
}
