#include "dialogs/verifyalldialog.h"

#include "barcode/symbologycatalogue.h"
#include "items/barcodeitem.h"
#include "verify/barcodeverifier.h"

#include <QDialogButtonBox>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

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

} // namespace

VerifyAllDialog::VerifyAllDialog(QWidget *parent) : QDialog(parent), m_table(new QTableWidget(this))
{
    setWindowTitle(tr("验证全部条码"));
    m_table->setObjectName(QStringLiteral("verificationTable"));
    m_table->setColumnCount(6);
    m_table->setHorizontalHeaderLabels(
        {tr("条码"), tr("码制"), tr("应读出"), tr("实际读出"), tr("状态"), tr("对比度")});
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->verticalHeader()->setVisible(false);
    m_table->horizontalHeader()->setStretchLastSection(true);
    connect(m_table, &QTableWidget::cellClicked, this, [this](int row, int) { selectRow(row); });

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    QPushButton *again = buttons->addButton(tr("重新验证"), QDialogButtonBox::ActionRole);
    again->setObjectName(QStringLiteral("verifyAgainButton"));
    connect(again, &QPushButton::clicked, this, [this] { verifyScene(m_scene); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_table);
    layout->addWidget(buttons);
    resize(760, 360);
}

int VerifyAllDialog::rowCount() const
{
    return m_table->rowCount();
}

void VerifyAllDialog::verifyScene(QGraphicsScene *scene)
{
    m_scene = scene;
    m_items.clear();
    m_table->setRowCount(0);
    if (!scene)
        return;
    for (QGraphicsItem *item : scene->items(Qt::DescendingOrder)) {
        if (auto *barcode = dynamic_cast<BarcodeItem *>(item))
            addRow(barcode);
    }
    m_table->resizeColumnsToContents();
}

void VerifyAllDialog::addRow(BarcodeItem *item)
{
    const Verification::Result result =
        Verification::verifyBarcode(item->mergedSettings(), item->barcodeKind());
    const int row = m_table->rowCount();
    m_table->insertRow(row);
    m_items.append(item);
    m_table->setItem(row, ItemColumn, cell(QString::number(row + 1)));
    m_table->setItem(row, SymbologyColumn, cell(symbologyName(result.symbology)));
    m_table->setItem(row, ExpectedColumn, cell(result.expected));
    m_table->setItem(row, ReadColumn, cell(result.read));
    m_table->setItem(row, StatusColumn, cell(Verification::outcomeText(result)));
    m_table->setItem(row, GradeColumn, cell(Verification::contrastText(result.contrast)));
    const QColor ink = result.acceptable() && result.contrast.grade != Verification::Grade::F
                           ? QColor(0x1a, 0x7f, 0x37)
                           : QColor(0xc6, 0x28, 0x28);
    m_table->item(row, StatusColumn)->setForeground(ink);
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
