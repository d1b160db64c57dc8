#include "dialogs/zplprintersdialog.h"

#include "output/zplqueue.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QSet>
#include <QTableWidget>
#include <QVBoxLayout>

namespace
{

const int resolutions[] = {203, 300, 600};

// Set on the check's item: the driver decides, not the user's mark.
const int byDriverRole = Qt::UserRole + 1;

} // namespace

ZplPrintersDialog::ZplPrintersDialog(const QVector<Cups::Queue> &queues, const QString &queueError,
                                     QWidget *parent)
    : QDialog(parent), m_table(new QTableWidget(0, 4, this))
{
    setWindowTitle(tr("ZPL Printers"));
    auto *layout = new QVBoxLayout(this);
    auto *intro =
        new QLabel(tr("Checked printers are sent the ZPL label language as it is (thermal label "
                      "printers); barcodes print at the printer's own resolution."),
                   this);
    intro->setWordWrap(true);
    layout->addWidget(intro);
    if (!queueError.isEmpty()) {
        auto *error =
            new QLabel(tr("Cannot read the print system's printers: %1").arg(queueError), this);
        error->setObjectName(QStringLiteral("queueError"));
        error->setWordWrap(true);
        layout->addWidget(error);
    }
    m_table->setObjectName(QStringLiteral("zplQueues"));
    m_table->setHorizontalHeaderLabels(
        {tr("Printer"), tr("Description"), tr("Sends ZPL"), tr("Resolution")});
    m_table->verticalHeader()->hide();
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->horizontalHeader()->setStretchLastSection(true);
    // The dialog opens wide enough for every column's longest text.
    m_table->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    connect(m_table, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *item) {
        if (item->column() == ZplColumn)
            updateRow(item->row());
    });
    QSet<QString> listed;
    for (const Cups::Queue &queue : queues) {
        addRow(queue.name, queue.description, Zpl::driverSpeaksZpl(queue.makeModel));
        listed.insert(queue.name);
    }
    for (const QString &marked : Zpl::markedQueues()) {
        if (!listed.contains(marked))
            addRow(marked, tr("(no longer in the print system)"), false);
    }
    m_table->resizeColumnsToContents();
    layout->addWidget(m_table, 1);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(sizeHint().expandedTo(QSize(560, 320)));
}

void ZplPrintersDialog::addRow(const QString &queue, const QString &description, bool byDriver)
{
    const int row = m_table->rowCount();
    m_table->insertRow(row);
    m_table->setItem(row, NameColumn, new QTableWidgetItem(queue));
    m_table->setItem(row, DescriptionColumn, new QTableWidgetItem(description));
    auto *check = new QTableWidgetItem;
    check->setData(byDriverRole, byDriver);
    const bool zpl = byDriver || Zpl::markedQueues().contains(queue);
    check->setCheckState(zpl ? Qt::Checked : Qt::Unchecked);
    check->setFlags(byDriver ? Qt::ItemIsSelectable
                             : Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    if (byDriver)
        check->setToolTip(tr("This printer's driver is for a ZPL printer: it is always sent ZPL"));
    m_table->setItem(row, ZplColumn, check);
    auto *resolution = new QComboBox(m_table);
    resolution->setAccessibleName(tr("Resolution of %1").arg(queue));
    for (const int dpi : resolutions)
        resolution->addItem(tr("%1 dpi").arg(dpi), dpi);
    resolution->setCurrentIndex(resolution->findData(Zpl::queueDotsPerInch(queue)));
    m_table->setCellWidget(row, ResolutionColumn, resolution);
    updateRow(row);
}

// The resolution matters only to a printer that is sent ZPL.
void ZplPrintersDialog::updateRow(int row)
{
    if (QWidget *resolution = m_table->cellWidget(row, ResolutionColumn))
        resolution->setEnabled(sendsZpl(row));
}

int ZplPrintersDialog::rowOf(const QString &queue) const
{
    for (int row = 0; row < m_table->rowCount(); ++row) {
        if (m_table->item(row, NameColumn)->text() == queue)
            return row;
    }
    return -1;
}

bool ZplPrintersDialog::sendsZpl(int row) const
{
    return m_table->item(row, ZplColumn)->checkState() == Qt::Checked;
}

void ZplPrintersDialog::setSendsZpl(int row, bool zpl)
{
    QTableWidgetItem *check = m_table->item(row, ZplColumn);
    if (!check->data(byDriverRole).toBool())
        check->setCheckState(zpl ? Qt::Checked : Qt::Unchecked);
}

int ZplPrintersDialog::dotsPerInch(int row) const
{
    return qobject_cast<QComboBox *>(m_table->cellWidget(row, ResolutionColumn))
        ->currentData()
        .toInt();
}

void ZplPrintersDialog::setDotsPerInch(int row, int dotsPerInch)
{
    auto *resolution = qobject_cast<QComboBox *>(m_table->cellWidget(row, ResolutionColumn));
    const int index = resolution->findData(dotsPerInch);
    if (index >= 0)
        resolution->setCurrentIndex(index);
}

void ZplPrintersDialog::apply() const
{
    for (int row = 0; row < m_table->rowCount(); ++row) {
        const QString queue = m_table->item(row, NameColumn)->text();
        // A driver's queue keeps the user's own mark, whatever it was: the
        // mark outlives a change of driver.
        if (!m_table->item(row, ZplColumn)->data(byDriverRole).toBool())
            Zpl::markQueue(queue, sendsZpl(row));
        if (sendsZpl(row))
            Zpl::setQueueDotsPerInch(queue, dotsPerInch(row));
    }
}
