/*
 * Carries out merge runs: each entry point checks the plan's size, then lets a LabelWalk read
 * every label's record from the session in run order and hands it to a writer-specific callback.
 * PDF and printing paint pages through paintPages, ZPL appends one format per label to a file,
 * pictures are rendered into a scratch folder and moved into place at the end, and films write one
 * file per record and barcode. The PDF and ZPL files are built under a temporary name by
 * AtomicWrite::writeThrough, with an optional Outcome telling a refused target from a failed or
 * cancelled walk. The progress callback can cancel between any two labels.
 */
#include "app/mergerun.h"

#include "app/labelprinter.h"
#include "barcode/film/filmwriter.h"
#include "base/atomicwrite.h"
#include "base/filenames.h"
#include "base/replacebytes.h"
#include "canvas/scenestock.h"
#include "data/mergetemplate.h"
#include "items/barcodeitem.h"
#include "items/filmnames.h"
#include "output/labelfiles.h"
#include "output/labeljob.h"
#include "output/labelrenderer.h"
#include "output/pagelayout.h"
#include "output/pdfpagebox.h"
#include "output/stocklayout.h"
#include "output/zplfile.h"
#include "output/zpllabel.h"
#include "output/zplwriter.h"

#include <optional>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <memory>

namespace MergeRun
{
namespace
{

const QRegularExpression &conversionPattern()
{
    // The alternatives are tried left to right at each '%', so "%05d" or "%3d" matches the first,
    // "%%" the second, and any other '%' (as in "%x" or "%123d", whose width has too many digits)
    // falls to the lone '%'. Static, so it is compiled once.
    static const QRegularExpression conversion(QStringLiteral("%(0?)(\\d{0,2})d|%%|%"));
    return conversion;
}

// Reads the record of each label in turn and hands it to `draw`; the label
// on screen keeps showing the record it shows.
class LabelWalk
{
public:
    // Holds references only: the session and plan must outlive the walk.
    LabelWalk(const MergeSession &session, const Plan &plan) : m_session(session), m_plan(plan) {}

    // `draw(labelNumber, record)` returns false to fail the run with its
    // message.
    Outcome
    run(const std::function<bool(int label, const MergeRecord &record, QString *error)> &draw,
        const MergeProgress &progress, QString *error)
    {
        const int total = m_plan.labelCount();
        int label = 0;
        // Labels are numbered across records and copies. For example, records {4, 7} with 2 copies
        // give labels 1 and 2 from record 4, then 3 and 4 from record 7. The label counter
        // advances in the inner loop's header.
        for (const int recordIndex : m_plan.records) {
            for (int copy = 0; copy < m_plan.copies; ++copy, ++label) {
                // Progress is told the labels done so far before each label, and once more with
                // total/total after the last; a false answer at any call cancels the run.
                if (progress && !progress(label, total))
                    return Outcome::Cancelled;
                MergeRecord record;
                DataError readError;
                // The record is read with its copy, the copy count and the label's 1-based number
                // as well as its index; a read error fails the run with that error's text.
                if (!m_session.record(recordIndex, copy, m_plan.copies, label + 1, &record,
                                      &readError)) {
                    *error = readError.toString();
                    return Outcome::Failed;
                }
                if (!draw(label + 1, record, error))
                    return Outcome::Failed;
            }
        }
        if (progress && !progress(total, total))
            return Outcome::Cancelled;
        return Outcome::Written;
    }

private:
    const MergeSession &m_session;
    const Plan &m_plan;
};

// The layout of the scene's stock, or one label per page without stock.
std::unique_ptr<PageLayout> layoutFor(QGraphicsScene *scene, int firstSlot,
                                      const QPageSize &pageWithoutStock = QPageSize())
{
    // Without stock, the default QPageSize is invalid; whatever SingleLabelLayout does with that
    // decides the page.
    if (const std::optional<LabelStock> stock = SceneStock::stock(scene))
        return std::make_unique<StockLayout>(*stock, firstSlot);
    return std::make_unique<SingleLabelLayout>(pageWithoutStock);
}

// One place of a layout: a job of one label painted there.
class SlotLayout : public PageLayout
{
public:
    // Forwards everything to the wrapped layout except firstSlot, so a job of one label lands on
    // `slot`; it keeps a reference, so the wrapped layout must outlive it.
    SlotLayout(const PageLayout &layout, int slot) : m_layout(layout), m_slot(slot) {}
    QPageSize filePageSize(const QSizeF &labelSize) const override
    {
        return m_layout.filePageSize(labelSize);
    }
    int labelsPerPage() const override { return m_layout.labelsPerPage(); }
    int firstSlot() const override { return m_slot; }
    QRectF labelPlace(int slot, const QSizeF &pageSize, const QSizeF &labelSize) const override
    {
        return m_layout.labelPlace(slot, pageSize, labelSize);
    }

private:
    const PageLayout &m_layout;
    int m_slot;
};

// Paints every label of the plan through the label renderer (true size, no
// editing aids) in the places of `layout`, a new page whenever a page is
// full; labels are painted one by one so that a run can stop between two.
Outcome paintPages(QGraphicsScene *scene, const MergeSession &session, const Plan &plan,
                   const PageLayout &layout, QPagedPaintDevice &device, const QSizeF &pagePoints,
                   qreal dotsPerInch, const MergeProgress &progress, QString *error,
                   LabelRenderer::Options options = LabelRenderer::Options())
{
    QPainter painter;
    if (!painter.begin(&device)) {
        *error = QCoreApplication::translate("MergeRun", "the output cannot start");
        return Outcome::Failed;
    }
    const LabelRenderer renderer(scene, options);
    // At least one label per page, so the modulo below never divides by zero; the first slot is
    // clamped into the page.
    const int perPage = qMax(1, layout.labelsPerPage());
    const int first = qBound(0, layout.firstSlot(), perPage - 1);
    LabelWalk walk(session, plan);
    const Outcome outcome = walk.run(
        [&](int label, const MergeRecord &record, QString *message) {
            // For example, with 10 places and first slot 7, label 1 goes to slot 7, label 3 to
            // slot 9, and label 4 wraps to slot 0 on a new page.
            const int slot = (first + label - 1) % perPage;
            const SlotLayout place(layout, slot);
            LabelJob job;
            job.renderer = &renderer;
            job.layout = &place;
            job.context = renderer.outputContext();
            // Points at the walk's local record, which lives only during this callback; the job is
            // painted before it returns.
            job.context->record = &record;
            job.page = plan.page;
            // A new page starts only when a label after the first lands on slot 0, so a run
            // starting at slot 0 does not open with a blank page. A failed page or label reports
            // the label number.
            if ((label > 1 && slot == 0 && !device.newPage()) ||
                !paintLabelJob(painter, device, pagePoints, dotsPerInch, job)) {
                *message =
                    QCoreApplication::translate("MergeRun", "page %1 cannot be started").arg(label);
                return false;
            }
            return true;
        },
        progress, error);
    // A failing end only overrides a written run; a cancelled or failed run keeps its own outcome
    // and message.
    if (!painter.end() && outcome == Outcome::Written) {
        *error = QCoreApplication::translate("MergeRun", "the output did not finish");
        return Outcome::Failed;
    }
    return outcome;
}

} // namespace

int Plan::labelCount() const
{
    // Multiplied in 64 bits so that a huge product cannot wrap; negative copies count as none. For
    // example, 2000 records × 600 copies = 1,200,000, above maxLabels, gives -1.
    const qint64 count = qint64(records.size()) * qMax(copies, 0);
    return count > maxLabels ? -1 : int(count);
}

bool Plan::checkSize(QString *error) const
{
    if (labelCount() >= 0)
        return true;
    *error = QCoreApplication::translate(
                 "MergeRun", "%1 records × %2 copies are more than %3 labels in one run")
                 .arg(records.size())
                 .arg(copies)
                 .arg(maxLabels);
    return false;
}

Outcome writePdf(QGraphicsScene *scene, const MergeSession &session, const Plan &plan,
                 const QString &path, const MergeProgress &progress, QString *error)
{
    if (!plan.checkSize(error))
        return Outcome::Failed;
    const std::unique_ptr<PageLayout> layout =
        layoutFor(scene, plan.firstSlot, plan.pageWithoutStock);
    // The page comes from the label's size; an invalid page means the label has no extent.
    const QPageSize pageSize = layout->filePageSize(LabelRenderer(scene).labelSize());
    if (!pageSize.isValid()) {
        *error = QCoreApplication::translate("MergeRun", "the label is empty");
        return Outcome::Failed;
    }
    // Stays unset when the target is refused before any page is painted.
    std::optional<Outcome> outcome;
    // The same exact point size is used for painting and for correcting the finished file.
    const QSizeF pagePoints = PdfPageBox::exactPoints(pageSize);
    const auto writeTemporary = [&](const QString &temporaryPath) {
        {
            QPdfWriter writer(temporaryPath);
            writer.setCreator(QCoreApplication::applicationName());
            writer.setResolution(LabelRenderer::canvasDotsPerInch());
            writer.setPageLayout(QPageLayout(pageSize, QPageLayout::Portrait, QMarginsF()));
            outcome = paintPages(scene, session, plan, *layout, writer, pagePoints,
                                 writer.resolution(), progress, error, plan.render);
        }
        if (outcome != Outcome::Written)
            return false;
        // The page boxes are corrected to the exact points. If that fails, the outcome becomes
        // Failed, keeping the message correctFile set.
        if (PdfPageBox::correctFile(temporaryPath, pagePoints, error))
            return true;
        outcome = Outcome::Failed;
        return false;
    };
    QString writeError;
    // Long runs: the file has no name until it is whole, so that no kill
    // leaves a part of it behind.
    if (!AtomicWrite::writeThrough(path, writeTemporary, &writeError,
                                   AtomicWrite::TemporaryName::Any) &&
        outcome.value_or(Outcome::Written) == Outcome::Written) {
        *error = writeError;
        return Outcome::Failed;
    }
    // An outcome that was never set counts as a failure.
    return outcome.value_or(Outcome::Failed);
}

Outcome writeZpl(QGraphicsScene *scene, const MergeSession &session, const Plan &plan,
                 const QString &path, int dotsPerInch, const MergeProgress &progress,
                 QString *error)
{
    if (!plan.checkSize(error))
        return Outcome::Failed;
    std::optional<Outcome> outcome;
    const LabelRenderer renderer(scene);
    const auto writeTemporary = [&](const QString &temporaryPath) {
        QFile file(temporaryPath);
        // Unbuffered, so that a full disk fails the write that meets it.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) {
            *error = file.errorString();
            outcome = Outcome::Failed;
            return false;
        }
        LabelWalk walk(session, plan);
        // One writer for the whole run; its output is taken after each label and appended, so the
        // file grows one format at a time.
        Zpl::Writer writer;
        outcome = walk.run(
            [&](int, const MergeRecord &record, QString *message) {
                RenderContext context = renderer.outputContext();
                context.record = &record;
                Zpl::writeLabel(scene, context, dotsPerInch, writer);
                // The append's error message becomes the run's error.
                return Zpl::append(file, writer.take(), message);
            },
            progress, error);
        return outcome == Outcome::Written;
    };
    QString writeError;
    // Long runs: the file has no name until it is whole, so that no kill
    // leaves a part of it behind.
    if (!AtomicWrite::writeThrough(path, writeTemporary, &writeError,
                                   AtomicWrite::TemporaryName::Any) &&
        outcome.value_or(Outcome::Written) == Outcome::Written) {
        *error = writeError;
        return Outcome::Failed;
    }
    return outcome.value_or(Outcome::Failed);
}

Outcome print(QGraphicsScene *scene, const MergeSession &session, const Plan &plan,
              QPrinter &printer, const MergeProgress &progress, QString *error)
{
    if (!plan.checkSize(error))
        return Outcome::Failed;
    const std::unique_ptr<PageLayout> layout = layoutFor(scene, plan.firstSlot);
    // Only on stock is the printer's page replaced; without stock the printer keeps the paper
    // chosen for it.
    if (SceneStock::stock(scene)) {
        // On stock the page is the stock's, as for a single label.
        printer.setPageOrientation(QPageLayout::Portrait);
        printer.setPageSize(layout->filePageSize(LabelRenderer(scene).labelSize()));
    }
    const Outcome outcome =
        paintPages(scene, session, plan, *layout, printer, LabelPrinter::pageSize(printer),
                   printer.resolution(), progress, error, LabelPrinter::outputOptions());
    // A cancelled run aborts the print job so that the pages sent so far are dropped.
    if (outcome == Outcome::Cancelled)
        printer.abort();
    return outcome;
}

bool isNumberPattern(const QString &pattern)
{
    // Counts the %d conversions. For example, "out-%05d.png" and "a%%b%d" pass; "%d-%d" (two),
    // "plain" (none) and "50%" (lone %) do not.
    int conversions = 0;
    QRegularExpressionMatchIterator it = conversionPattern().globalMatch(pattern);
    while (it.hasNext()) {
        const QString found = it.next().captured(0);
        // A lone '%' fails the pattern at once.
        if (found == QLatin1String("%"))
            return false;
        // The bool adds 1 for each %d and 0 for each %% escape.
        conversions += found != QLatin1String("%%");
    }
    return conversions == 1;
}

// Rebuilds the pattern from the text between matches and each replaced match. For example,
// "out-%05d.png" with 42 gives "out-00042.png", and "%3d" with 7 gives "  7". An empty width reads
// as 0, meaning no padding; "%%" and a lone '%' both become '%'.
QString patternPath(const QString &pattern, int number)
{
    QString path;
    int last = 0;
    QRegularExpressionMatchIterator it = conversionPattern().globalMatch(pattern);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        path += pattern.mid(last, m.capturedStart() - last);
        if (m.captured(0) == QLatin1String("%%") || m.captured(0) == QLatin1String("%"))
            path += QLatin1Char('%');
        else
            path += QStringLiteral("%1").arg(number, m.captured(2).toInt(), 10,
                                             QLatin1Char(m.captured(1).isEmpty() ? ' ' : '0'));
        last = m.capturedEnd();
    }
    return path + pattern.mid(last);
}

Outcome writeImages(QGraphicsScene *scene, const MergeSession &session, const Plan &plan,
                    const QString &pattern, const MergeProgress &progress, QString *error,
                    int dotsPerInch)
{
    if (!plan.checkSize(error))
        return Outcome::Failed;
    // The pictures are moved into place only once all are written; the
    // scratch folder and whatever is left in it go away in every case.
    QStringList targets;
    // Every target name is derived and checked before anything is painted, so a name that cannot
    // be written fails the run before any work. labelCount is non-negative here, since checkSize
    // passed.
    for (int label = 1; label <= plan.labelCount(); ++label) {
        targets << patternPath(pattern, label);
        if (!AtomicWrite::checkWritable(targets.last(), error)) {
            *error = QStringLiteral("%1: %2").arg(targets.last(), *error);
            return Outcome::Failed;
        }
    }
    // With no labels, the pattern's own folder is used.
    const QDir targetDir = QFileInfo(targets.value(0, pattern)).absoluteDir();
    // QTemporaryDir removes the folder and whatever is in it when it goes out of scope, on every
    // return below.
    QTemporaryDir scratch(targetDir.filePath(QStringLiteral(".marquetta-run-XXXXXX")));
    if (!scratch.isValid()) {
        const QString why = FileNames::folderProblem(targetDir.path());
        *error = why.isEmpty()
                     ? QCoreApplication::translate("MergeRun", "cannot write in the folder %1")
                           .arg(targetDir.path())
                     : why;
        return Outcome::Failed;
    }
    QStringList written;
    LabelWalk walk(session, plan);
    const LabelRenderer renderer(scene);
    const Outcome outcome = walk.run(
        [&](int label, const MergeRecord &record, QString *message) {
            // Named by the label number and the target's suffix. For example, label 12 with target
            // out-00012.png becomes "12.png" in the scratch folder.
            const QString temporary = scratch.filePath(
                QStringLiteral("%1.%2").arg(label).arg(QFileInfo(targets.at(label - 1)).suffix()));
            RenderContext context = renderer.outputContext();
            context.record = &record;
            // A null picture is a failure whose message renderPicture set.
            const QImage image = LabelFiles::renderPicture(renderer, dotsPerInch, context, message);
            if (image.isNull() || !LabelFiles::saveImage(image, temporary, message))
                return false;
            written << temporary;
            return true;
        },
        progress, error);
    // A cancelled or failed run returns before any move, so no target is touched.
    if (outcome != Outcome::Written)
        return outcome;
    // `written` and `targets` line up by index, since labels are written in order from 1 and each
    // adds one entry.
    for (int i = 0; i < written.size(); ++i) {
        // Through a symbolic link at the target, as every writer does.
        const QString &target = targets.at(i);
        QString reason;
        if (!AtomicWrite::replaceWith(written.at(i), target, &reason)) {
            *error =
                QCoreApplication::translate("MergeRun", "cannot move the picture into place as %1")
                    .arg(target) +
                QStringLiteral(": ") + reason;
            return Outcome::Failed;
        }
    }
    return Outcome::Written;
}

namespace
{

// The film of this record, not of the one the label shows; made in memory
// and written in a few system calls where the format allows, since a run
// writes thousands.
bool writeRecordFilm(BarcodeItem &barcode, const MergeRecord &record, const QString &path,
                     QString *message)
{
    // The format follows the path's suffix. A format that cannot be made in memory is written
    // through a temporary file; the others are built as bytes and put in place in one step.
    const Zint::FilmFormat format = Zint::filmFormatOf(path);
    if (!Zint::filmInMemory(format)) {
        const auto write = [&barcode, &record](const QString &temporary) {
            return barcode.writeFilmFile(&record, temporary);
        };
        return AtomicWrite::writeThrough(path, write, message);
    }
    QByteArray bytes;
    return barcode.filmBytes(&record, format, &bytes, message) &&
           AtomicWrite::replaceBytes(path, bytes, message);
}

} // namespace

Outcome writeFilms(QGraphicsScene *scene, const MergeSession &session, const Plan &plan,
                   const QString &directory, const QString &suffix, const QString &namePattern,
                   const MergeProgress &progress, QStringList *written, QString *error)
{
    if (!plan.checkSize(error))
        return Outcome::Failed;
    // mkpath also succeeds when the folder already exists and creates missing parents.
    if (!QDir().mkpath(directory)) {
        const QString why = FileNames::folderCreationProblem(directory);
        *error =
            QCoreApplication::translate("MergeRun", "cannot create the folder %1").arg(directory) +
            (why.isEmpty() ? QString() : QStringLiteral(": ") + why);
        return Outcome::Failed;
    }
    const QDir dir(directory);
    // Each barcode has its own pattern, naming its item where the label has
    // more than one, so the films of a record tell which barcode each is.
    // Parsed here, not taken from the paint cache, which may be emptied
    // while the run paints.
    QList<BarcodeItem *> barcodes;
    // Only mergeable items are searched, so barcodes that take no record data make no films.
    for (QGraphicsItem *item : MergeCheck::mergeableItems(scene)) {
        if (auto *barcode = dynamic_cast<BarcodeItem *>(item))
            barcodes << barcode;
    }
    const bool several = barcodes.size() > 1;
    QVector<MergeTemplate> nameTemplates;
    // One template per barcode, at the same index; an empty name pattern parses an empty string
    // that goes unused.
    for (BarcodeItem *barcode : qAsConst(barcodes))
        nameTemplates << MergeTemplate::parse(
            namePattern.isEmpty() ? QString()
                                  : FilmNames::itemPattern(namePattern, *barcode, several));
    FileNames::UniqueNames used;
    // Films are per record, not per label, so copies are forced to 1. A record listed twice is
    // written again under a numbered name.
    Plan onePerRecord = plan;
    onePerRecord.copies = 1;
    LabelWalk walk(session, onePerRecord);
    const Outcome outcome = walk.run(
        [&](int, const MergeRecord &record, QString *message) {
            for (int i = 0; i < barcodes.size(); ++i) {
                BarcodeItem *barcode = barcodes.at(i);
                QString base = nameTemplates.at(i).resolve(record);
                // Without a pattern, the name is the barcode's merged content, plus "-" and the
                // item tag when the label has several barcodes.
                if (namePattern.isEmpty()) {
                    base = barcode->effectiveValue(&record);
                    if (several)
                        base += QLatin1Char('-') + FilmNames::itemTag(*barcode);
                }
                // One set of used names spans the whole run, so equal names from different records
                // or barcodes are numbered instead of overwriting each other.
                const QString name = used.take(base, suffix);
                const QString path = dir.filePath(name);
                if (!writeRecordFilm(*barcode, record, path, message)) {
                    *message = QStringLiteral("%1: %2").arg(path, *message);
                    return false;
                }
                // Appended after each finished file, so on failure the list holds the films
                // written before it.
                written->append(path);
            }
            return true;
        },
        progress, error);
    // The films were not flushed one by one; the run is done once they are.
    if (outcome == Outcome::Written && !written->isEmpty() &&
        !AtomicWrite::syncFolder(directory, error))
        return Outcome::Failed;
    return outcome;
}

} // namespace MergeRun
