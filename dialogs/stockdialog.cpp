/*
 * Edits one label stock, held in m_stock in millimetres, through a searchable catalogue list and
 * form fields that show lengths in millimetres or inches. The constructor builds the widgets,
 * lists the catalogue with fillCatalogue and shows m_stock in the fields with showStock. Each
 * field edit calls readFields, which copies every field back into m_stock and then calls
 * showValidity to check the stock, enable OK and the keep button, and pass the stock to the
 * preview. Picking a catalogue row replaces m_stock with that entry. keepAsUserStock writes
 * m_stock into the user's stock file and reloads the catalogue. m_showing stops readFields from
 * running while showStock fills the fields.
 */
#include "dialogs/stockdialog.h"

#include "dialogs/stockpreview.h"
#include "stock/stockcatalogue.h"
#include "ui/modaldialogs.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QVBoxLayout>

namespace
{
// Converts between the millimetres m_stock holds and the inches shown, so that 25.4 mm shows as
// 1.000 in.
constexpr double millimetresPerInch = 25.4;
}

// The catalogue is loaded once here and loaded again only after a stock is kept.
StockDialog::StockDialog(const LabelStock &initial, QWidget *parent)
    : QDialog(parent), m_stock(initial), m_catalogue(StockCatalogue::allStocks())
{
    setObjectName(QStringLiteral("stockDialog"));
    setWindowTitle(tr("标签设置"));
    m_preview = new StockPreview(this);
    m_preview->setObjectName(QStringLiteral("stockPreview"));
    m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *columns = new QHBoxLayout;
    // buildCatalogue and buildFields create m_search, m_list, m_rollFields, m_sheetFields,
    // m_problem and m_keep, so they must run before the layouts below use those widgets.
    buildCatalogue();
    auto *left = new QVBoxLayout;
    left->addWidget(m_search);
    left->addWidget(m_list);
    columns->addLayout(left, 3);
    auto *middle = new QVBoxLayout;
    buildFields();
    columns->addLayout(middle, 3);
    // buildFields keeps no member pointer to the label group, so it is found by its object name,
    // which must stay "labelGroup".
    middle->addWidget(findChild<QGroupBox *>(QStringLiteral("labelGroup")));
    middle->addWidget(m_rollFields);
    middle->addWidget(m_sheetFields);
    middle->addStretch();
    columns->addWidget(m_preview, 4);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addWidget(m_problem);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(m_keep);
    bottom->addStretch();
    bottom->addWidget(m_buttons);
    layout->addLayout(bottom);

    // fillCatalogue fills the list with its signals blocked, so no catalogue entry replaces
    // `initial`; showStock then shows `initial` and its validity.
    fillCatalogue();
    showStock();
    m_list->setMinimumWidth(320);
    resize(980, 560);
    // Typing searches the catalogue at once.
    m_search->setFocus();
}

void StockDialog::buildCatalogue()
{
    m_search = new QLineEdit(this);
    m_search->setObjectName(QStringLiteral("stockSearch"));
    m_search->setPlaceholderText(tr("搜索标签 (名称或尺寸)"));
    m_search->setClearButtonEnabled(true);
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("stockList"));
    // Every keystroke filters the list again.
    connect(m_search, &QLineEdit::textChanged, this, &StockDialog::fillCatalogue);
    // Moving to another row loads that entry into the fields and overwrites any values entered by
    // hand.
    connect(m_list, &QListWidget::currentRowChanged, this, &StockDialog::takeCatalogueEntry);
}

// With keyboard tracking off, valueChanged, and with it readFields, fires when typing ends (Enter,
// focus loss or an arrow step), not at each digit.
QDoubleSpinBox *StockDialog::addLength(const char *objectName)
{
    auto *box = new QDoubleSpinBox(this);
    box->setObjectName(QString::fromLatin1(objectName));
    box->setKeyboardTracking(false);
    connect(box, qOverload<double>(&QDoubleSpinBox::valueChanged), this, &StockDialog::readFields);
    return box;
}

void StockDialog::buildFields()
{
    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("stockName"));
    // The name goes straight into m_stock rather than through readFields. textEdited fires only
    // for user edits, so showStock's setText does not come back here.
    connect(m_name, &QLineEdit::textEdited, this,
            [this](const QString &text) { m_stock.name = text.trimmed(); });
    m_kind = new QComboBox(this);
    m_kind->setObjectName(QStringLiteral("stockKind"));
    m_kind->addItem(tr("卷装 (每页一张)"), LabelStock::Roll);
    m_kind->addItem(tr("单张纸 (多张标签)"), LabelStock::Sheet);
    m_unit = new QComboBox(this);
    m_unit->setObjectName(QStringLiteral("stockUnit"));
    m_unit->addItem(tr("毫米"), LabelStock::Millimetre);
    m_unit->addItem(tr("英寸"), LabelStock::Inch);
    m_shape = new QComboBox(this);
    m_shape->setObjectName(QStringLiteral("stockShape"));
    m_shape->addItem(tr("矩形"), LabelStock::Rect);
    m_shape->addItem(tr("圆角矩形"), LabelStock::RoundRect);
    m_shape->addItem(tr("椭圆 / 圆形"), LabelStock::Ellipse);
    // Kind, unit and shape all report to readFields, which handles a unit change on its own path.
    for (QComboBox *box : {m_kind, m_unit, m_shape})
        connect(box, qOverload<int>(&QComboBox::currentIndexChanged), this,
                &StockDialog::readFields);
    m_labelWidth = addLength("labelWidth");
    m_labelHeight = addLength("labelHeight");
    m_cornerRadius = addLength("cornerRadius");
    m_gap = addLength("gap");
    m_pageWidth = addLength("pageWidth");
    m_pageHeight = addLength("pageHeight");
    m_left = addLength("leftOffset");
    m_top = addLength("topOffset");
    m_hpitch = addLength("hpitch");
    m_vpitch = addLength("vpitch");
    // Columns and rows each range from 1 to LabelStock::maxLabelsPerPage, so neither can be zero.
    for (QSpinBox **box : {&m_columns, &m_rows}) {
        *box = new QSpinBox(this);
        (*box)->setRange(1, LabelStock::maxLabelsPerPage);
        (*box)->setKeyboardTracking(false);
        connect(*box, qOverload<int>(&QSpinBox::valueChanged), this, &StockDialog::readFields);
    }
    m_columns->setObjectName(QStringLiteral("columns"));
    m_rows->setObjectName(QStringLiteral("rows"));

    auto *labelGroup = new QGroupBox(tr("标签"), this);
    labelGroup->setObjectName(QStringLiteral("labelGroup"));
    auto *labelForm = new QFormLayout(labelGroup);
    labelForm->addRow(tr("名称:"), m_name);
    labelForm->addRow(tr("类型:"), m_kind);
    labelForm->addRow(tr("单位:"), m_unit);
    labelForm->addRow(tr("宽度:"), m_labelWidth);
    labelForm->addRow(tr("高度:"), m_labelHeight);
    labelForm->addRow(tr("形状:"), m_shape);
    labelForm->addRow(tr("圆角半径:"), m_cornerRadius);

    m_rollFields = new QGroupBox(tr("卷装"), this);
    auto *rollForm = new QFormLayout(m_rollFields);
    rollForm->addRow(tr("标签间隙:"), m_gap);

    m_sheetFields = new QGroupBox(tr("纸张"), this);
    auto *sheetForm = new QFormLayout(m_sheetFields);
    sheetForm->addRow(tr("纸张宽度:"), m_pageWidth);
    sheetForm->addRow(tr("纸张高度:"), m_pageHeight);
    sheetForm->addRow(tr("列数:"), m_columns);
    sheetForm->addRow(tr("行数:"), m_rows);
    sheetForm->addRow(tr("左边距:"), m_left);
    sheetForm->addRow(tr("上边距:"), m_top);
    sheetForm->addRow(tr("水平间距:"), m_hpitch);
    sheetForm->addRow(tr("垂直间距:"), m_vpitch);

    m_problem = new QLabel(this);
    m_problem->setObjectName(QStringLiteral("stockProblem"));
    m_problem->setWordWrap(true);
    m_problem->setStyleSheet(QStringLiteral("color: #b00000"));
    m_keep = new QPushButton(tr("保存到我的标签"), this);
    m_keep->setObjectName(QStringLiteral("keepStock"));
    connect(m_keep, &QPushButton::clicked, this, &StockDialog::keepAsUserStock);
}

double StockDialog::toShown(double millimetres) const
{
    // Depends on m_stock.unit being set before any conversion; for example, 50.8 mm shows as 2 in.
    return m_stock.unit == LabelStock::Inch ? millimetres / millimetresPerInch : millimetres;
}

double StockDialog::fromShown(double shown) const
{
    // The inverse of toShown, so 2 in is read back as 50.8 mm.
    return m_stock.unit == LabelStock::Inch ? shown * millimetresPerInch : shown;
}

void StockDialog::showUnit()
{
    // showStock calls this before it sets any values, because setValue clamps to the range and the
    // range depends on the unit.
    const bool inch = m_stock.unit == LabelStock::Inch;
    for (QDoubleSpinBox *box : {m_labelWidth, m_labelHeight, m_cornerRadius, m_gap, m_pageWidth,
                                m_pageHeight, m_left, m_top, m_hpitch, m_vpitch}) {
        box->setDecimals(inch ? 3 : 2);
        box->setSingleStep(inch ? 0.01 : 0.5);
        // The upper bound is LabelStock::maxLength converted to the shown unit, so both units
        // allow the same physical length.
        box->setRange(0, toShown(LabelStock::maxLength));
        box->setSuffix(inch ? tr(" 英寸") : tr(" 毫米"));
    }
}

void StockDialog::showStock()
{
    // Each setCurrentIndex and setValue below emits into readFields; m_showing keeps those calls
    // from reading half-filled fields back into m_stock.
    m_showing = true;
    m_name->setText(m_stock.name);
    m_kind->setCurrentIndex(m_kind->findData(m_stock.kind));
    m_unit->setCurrentIndex(m_unit->findData(m_stock.unit));
    m_shape->setCurrentIndex(m_shape->findData(m_stock.shape));
    showUnit();
    // The page fields show pageSize() rather than the stored pageWidth and pageHeight.
    const QSizeF page = m_stock.pageSize();
    const std::pair<QDoubleSpinBox *, double> lengths[] = {{m_labelWidth, m_stock.labelWidth},
                                                           {m_labelHeight, m_stock.labelHeight},
                                                           {m_cornerRadius, m_stock.cornerRadius},
                                                           {m_gap, m_stock.gap},
                                                           {m_pageWidth, page.width()},
                                                           {m_pageHeight, page.height()},
                                                           {m_left, m_stock.left},
                                                           {m_top, m_stock.top},
                                                           {m_hpitch, m_stock.hpitch},
                                                           {m_vpitch, m_stock.vpitch}};
    for (const auto &length : lengths)
        length.first->setValue(toShown(length.second));
    m_columns->setValue(m_stock.columns);
    m_rows->setValue(m_stock.rows);
    m_showing = false;
    // These two run after m_showing is cleared, so they see the finished stock.
    updateKindFields();
    showValidity();
}

void StockDialog::readFields()
{
    if (m_showing)
        return;
    // A unit change is handled first and alone. Only m_stock.unit changes, and showStock shows the
    // unchanged millimetres in the new unit, so a 50 mm width becomes 1.969 in. Reading the fields
    // here would instead take the old numbers as the new unit.
    const auto unit = LabelStock::Unit(m_unit->currentData().toInt());
    if (unit != m_stock.unit) {
        // Another unit shows the same stock in other numbers.
        m_stock.unit = unit;
        showStock();
        return;
    }
    m_stock.kind = LabelStock::Kind(m_kind->currentData().toInt());
    m_stock.shape = LabelStock::Shape(m_shape->currentData().toInt());
    m_stock.labelWidth = fromShown(m_labelWidth->value());
    m_stock.labelHeight = fromShown(m_labelHeight->value());
    // The corner radius is kept only for rounded rectangles; any other shape stores 0, whatever
    // the disabled box shows.
    m_stock.cornerRadius =
        m_stock.shape == LabelStock::RoundRect ? fromShown(m_cornerRadius->value()) : 0;
    m_stock.gap = fromShown(m_gap->value());
    m_stock.pageWidth = fromShown(m_pageWidth->value());
    m_stock.pageHeight = fromShown(m_pageHeight->value());
    m_stock.columns = m_columns->value();
    m_stock.rows = m_rows->value();
    m_stock.left = fromShown(m_left->value());
    m_stock.top = fromShown(m_top->value());
    m_stock.hpitch = fromShown(m_hpitch->value());
    m_stock.vpitch = fromShown(m_vpitch->value());
    // For a roll, the page size follows from the label size and gap through LabelStock::roll and
    // replaces the values of the page fields, which are hidden for rolls.
    if (m_stock.kind == LabelStock::Roll) {
        const LabelStock roll =
            LabelStock::roll(m_stock.name, m_stock.labelWidth, m_stock.labelHeight, m_stock.gap);
        m_stock.pageWidth = roll.pageWidth;
        m_stock.pageHeight = roll.pageHeight;
    }
    updateKindFields();
    showValidity();
}

void StockDialog::updateKindFields()
{
    const bool sheet = m_stock.kind == LabelStock::Sheet;
    m_sheetFields->setVisible(sheet);
    m_rollFields->setVisible(!sheet);
    // Only RoundRect uses a corner radius, so the box is editable only for that shape.
    m_cornerRadius->setEnabled(m_stock.shape == LabelStock::RoundRect);
}

void StockDialog::showValidity()
{
    QString why;
    // A stock passes only if isValid accepts it and its labels fit the page. Otherwise isValid's
    // reason, or the fit message, is shown.
    bool usable = m_stock.isValid(&why);
    if (usable && !m_stock.labelsFitPage()) {
        usable = false;
        why = tr("标签超出纸张范围");
    }
    m_problem->setText(usable ? QString() : why);
    m_problem->setVisible(!usable);
    // OK and keep are enabled only for a passing stock, but the preview gets the stock either way.
    m_buttons->button(QDialogButtonBox::Ok)->setEnabled(usable);
    m_keep->setEnabled(usable);
    m_preview->setStock(m_stock);
}

void StockDialog::fillCatalogue()
{
    // "60x40", "60 × 40" and "60*40" all mean the 60 × 40 labels; every
    // word searched for must appear, in any order.
    static const QRegularExpression times(QStringLiteral("(?<=\\d)\\s*[xX*\\x{d7}]\\s*(?=\\d)"));
    const auto normalised = [](QString text) {
        return text.replace(times, QStringLiteral("\u00d7"));
    };
    // Words are split on whitespace. An empty search gives no words, and all_of over no words is
    // true, so every entry is listed.
    const QStringList words =
        normalised(m_search->text())
            .split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    // Signals are blocked so that clearing and refilling the list does not load an entry into the
    // fields.
    const QSignalBlocker quiet(m_list);
    m_list->clear();
    for (size_t index = 0; index < m_catalogue.size(); ++index) {
        const LabelStock &entry = m_catalogue[index];
        const QString shown = QStringLiteral("%1  —  %2").arg(entry.name, entry.description());
        const QString searched = normalised(shown);
        const bool wanted =
            std::all_of(words.begin(), words.end(), [&searched](const QString &word) {
                return searched.contains(word, Qt::CaseInsensitive);
            });
        if (!wanted)
            continue;
        auto *item = new QListWidgetItem(shown, m_list);
        // The item stores its catalogue index, which shownStockNames, chooseStock and
        // takeCatalogueEntry use to find the stock.
        item->setData(Qt::UserRole, int(index));
    }
}

void StockDialog::setFilter(const QString &text)
{
    // Going through the search field's textChanged runs fillCatalogue, just as typing does.
    m_search->setText(text);
}

QStringList StockDialog::shownStockNames() const
{
    QStringList names;
    for (int row = 0; row < m_list->count(); ++row)
        names << m_catalogue[size_t(m_list->item(row)->data(Qt::UserRole).toInt())].name;
    return names;
}

// Searches only the rows shown now, so a stock that the filter hides is not found and false is
// returned. Names are compared exactly, and the first match wins.
bool StockDialog::chooseStock(const QString &name)
{
    for (int row = 0; row < m_list->count(); ++row) {
        const int index = m_list->item(row)->data(Qt::UserRole).toInt();
        if (m_catalogue[size_t(index)].name == name) {
            // Setting the current row loads the stock through takeCatalogueEntry.
            m_list->setCurrentRow(row);
            return true;
        }
    }
    return false;
}

void StockDialog::takeCatalogueEntry()
{
    const QListWidgetItem *item = m_list->currentItem();
    // With no current row, for example after the list is emptied, m_stock stays as it is.
    if (!item)
        return;
    m_stock = m_catalogue[size_t(item->data(Qt::UserRole).toInt())];
    showStock();
}

// Reads the user's stock file, replaces the stock with a matching name or appends this one, writes
// the file back and reloads the catalogue so the kept stock is listed. An unnamed stock is
// refused, and any failure warns and stops.
void StockDialog::keepAsUserStock()
{
    if (m_stock.name.isEmpty()) {
        ModalDialogs::warning(this, tr("Marquetta"), tr("请先为标签输入一个名称。"));
        return;
    }
    const QString path = StockCatalogue::userStocksPath();
    QString error;
    std::vector<LabelStock> own = StockCatalogue::loadUserStocks(path, &error);
    if (!error.isEmpty()) {
        // A file that cannot be read is not overwritten with a new one.
        ModalDialogs::warning(this, tr("Marquetta"),
                              tr("无法读取我的标签 %1:\n%2").arg(path, error));
        return;
    }
    // Names are compared case-insensitively, so keeping "Labels" over "labels" replaces that stock
    // instead of adding a second one.
    auto same = std::find_if(own.begin(), own.end(), [this](const LabelStock &stock) {
        return stock.name.compare(m_stock.name, Qt::CaseInsensitive) == 0;
    });
    if (same != own.end())
        *same = m_stock;
    else
        own.push_back(m_stock);
    if (!StockCatalogue::saveUserStocks(own, path, &error)) {
        ModalDialogs::warning(this, tr("Marquetta"),
                              tr("无法保存我的标签 %1:\n%2").arg(path, error));
        return;
    }
    m_catalogue = StockCatalogue::allStocks();
    // The refill keeps the current search text.
    fillCatalogue();
}
