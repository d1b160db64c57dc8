#include "dialogs/verifyalldialog.h"

#include "dialogs/windowprogress.h"

#include "barcode/symbologycatalogue.h"
#include "items/barcodeitem.h"
#include "items/recordverification.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace
{

enum Column { ItemColumn, SymbologyColumn, ExpectedColumn, ReadColumn, StatusColumn, GradeColumn };

QTableWidgetItem *cell(const QString &text)
{
    auto *item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    item->setToolTip(text);
    return item;
}

// The symbology as the film dialogs name it, with the library's number.
QString symbologyName(int symbology)
{
    for (const SymbologyCatalogue *catalogue :
         {&oneDCatalogue, &twoDCatalogue, &productCatalogue}) {
        const int index = catalogue->indexOf(symbology);
        if (index >= 0)
            return QStringLiteral("%1 (%2)")
                .arg(QString::fromUtf8(catalogue->entry(index).text).trimmed())
                .arg(symbology);
    }
    return QString::number(symbology);
}

QString recordList(const QVector<int> &records, int total)
{
    QStringList numbers;
    for (const int index : records)
        numbers << QString::number(index + 1);
    if (total > records.size())
        numbers << QStringLiteral("…");
    return numbers.join(QStringLiteral(", "));
}

} // namespace

VerifyAllDialog::VerifyAllDialog(QWidget *parent)
    : QDialog(parent), m_summary(new QLabel(this)), m_table(new QTableWidget(this))
{
    setWindowTitle(tr("Verify all barcodes"));
    m_summary->setObjectName(QStringLiteral("verificationSummary"));
    m_summary->setWordWrap(true);
    m_summary->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_table->setObjectName(QStringLiteral("verificationTable"));
    m_table->setColumnCount(6);
    m_table->setHorizontalHeaderLabels(
        {tr("Barcode"), tr("Symbology"), tr("Expected"), tr("Read"), tr("Status"), tr("Contrast")});
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->verticalHeader()->setVisible(false);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    connect(m_table, &QTableWidget::cellClicked, this, [this](int row, int) { selectRow(row); });

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    QPushButton *again = buttons->addButton(tr("Verify again"), QDialogButtonBox::ActionRole);
    again->setObjectName(QStringLiteral("verifyAgainButton"));
    connect(again, &QPushButton::clicked, this, [this] { verifyRecords(m_scene, m_session); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_summary);
    layout->addWidget(m_table, 1);
    layout->addWidget(buttons);
    resize(760, 400);
}

int VerifyAllDialog::rowCount() const
{
    return m_table->rowCount();
}

QString VerifyAllDialog::summaryText() const
{
    return m_summary->text();
}

MergeProgress VerifyAllDialog::progressDialog()
{
    if (m_progress)
        return m_progress;
    return windowProgress(this, tr("Verifying barcodes..."));
}

void VerifyAllDialog::verifyRecords(QGraphicsScene *scene,
                                    std::shared_ptr<const MergeSession> session)
{
    m_scene = scene;
    m_session = std::move(session);
    m_items.clear();
    m_table->setRowCount(0);
    const RecordVerification::Summary summary =
        RecordVerification::verify(scene, m_session.get(), progressDialog());
    addRows(summary);
    showSummary(summary);
    m_table->resizeColumnsToContents();
    showAllColumns();
}

// The dialog widens, up to its screen, until the status and contrast at the
// right need no scrolling to be read.
void VerifyAllDialog::showAllColumns()
{
    QSize wanted = sizeHint().expandedTo(size());
    if (const QScreen *shown = screen())
        wanted = wanted.boundedTo(shown->availableGeometry().size());
    resize(wanted);
}

void VerifyAllDialog::addRows(const RecordVerification::Summary &summary)
{
    for (const RecordVerification::ItemFindings &findings : summary.items) {
        const Verification::Result &result = findings.shown;
        const int row = m_table->rowCount();
        m_table->insertRow(row);
        m_items.append(findings.item);
        QString status =
            findings.problem.isEmpty() ? Verification::outcomeText(result) : findings.problem;
        if (summary.perRecord)
            status =
                findings.failedRecords == 0
                    ? tr("all %n record(s) pass: %1", nullptr, summary.recordsChecked).arg(status)
                    : tr("%n record(s) with problems (records %1): %2", nullptr,
                         findings.failedRecords)
                          .arg(recordList(findings.failedExamples, findings.failedRecords), status);
        m_table->setItem(row, ItemColumn,
                         cell(QStringLiteral("%1  %2").arg(row + 1).arg(findings.description)));
        m_table->setItem(row, SymbologyColumn, cell(symbologyName(result.symbology)));
        m_table->setItem(row, ExpectedColumn, cell(result.expected));
        m_table->setItem(row, ReadColumn, cell(result.read));
        m_table->setItem(row, StatusColumn, cell(status));
        m_table->setItem(row, GradeColumn, cell(Verification::contrastText(result.contrast)));
        const QColor ink =
            findings.failedRecords == 0 ? QColor(0x1a, 0x7f, 0x37) : QColor(0xc6, 0x28, 0x28);
        m_table->item(row, StatusColumn)->setForeground(ink);
    }
}

void VerifyAllDialog::showSummary(const RecordVerification::Summary &summary)
{
    QStringList lines;
    if (!m_scene) {
        lines << tr("No label is open.");
    } else if (summary.items.isEmpty()) {
        lines << tr("This label has no barcodes: there is nothing to verify.");
    } else if (!summary.perRecord) {
        const int failed = int(std::count_if(
            summary.items.cbegin(), summary.items.cend(),
            [](const RecordVerification::ItemFindings &f) { return f.failedRecords > 0; }));
        lines << (failed == 0
                      ? tr("All %n barcode(s) pass verification.", nullptr, summary.items.size())
                      : tr("%1 of %n barcode(s) have problems.", nullptr, summary.items.size())
                            .arg(failed));
    } else {
        QString line =
            tr("Checked %n barcode(s) on %1 records (of %2): ", nullptr, summary.items.size())
                .arg(summary.recordsChecked)
                .arg(summary.recordCount);
        line += summary.failedRecords.isEmpty()
                    ? tr("all pass.")
                    : tr("%n record(s) with problems (records %1).", nullptr,
                         summary.failedRecords.size())
                          .arg(recordList(summary.failedRecords.mid(0, 10),
                                          summary.failedRecords.size()));
        lines << line;
    }
    if (summary.cancelled)
        lines << tr("Cancelled: the other records were not checked.");
    lines += summary.sourceProblems;
    m_summary->setText(lines.join(QLatin1Char('\n')));
}

// The barcode may have been deleted or moved to no label since it was listed.
void VerifyAllDialog::selectRow(int row)
{
    if (row < 0 || row >= m_items.size())
        return;
    BarcodeItem *item = m_items.at(row);
    if (!item || !item->scene())
        return;
    QGraphicsScene *scene = item->scene();
    scene->clearSelection();
    item->setSelected(true);
    for (QGraphicsView *view : scene->views())
        view->ensureVisible(item);
}
