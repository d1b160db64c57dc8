#include "dialogs/symbolsizerow.h"

#include "barcode/symbollimits.h"
#include "barcode/symbolsize.h"
#include "items/barcodeitem.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QSignalBlocker>

#include <algorithm>

namespace SymbolSizeRow
{

namespace
{

QString tr(const char *text)
{
    return QCoreApplication::translate("SymbolSizeRow", text);
}

} // namespace

QString describe(const BarcodeSettings &settings, const QSizeF &symbol, const QSizeF &printed)
{
    if (symbol.isEmpty() || printed.isEmpty())
        return QString();
    // A fitted symbol prints at the share of its own size the box leaves it.
    const double fit = settings.fitToBox ? std::min(printed.width() / symbol.width(),
                                                    printed.height() / symbol.height())
                                         : 1.0;
    const double module = SymbolSize::moduleMillimetres(settings.scale) * fit;
    const double percent = module / SymbolSize::kModuleMillimetres * 100.0;
    const double mm = SymbolSize::kMillimetresPerUnit * fit;
    return tr("模块 %1 mm · 放大 %2% · %3 × %4 mm")
        .arg(module, 0, 'f', 3)
        .arg(percent, 0, 'f', 0)
        .arg(symbol.width() * mm, 0, 'f', 2)
        .arg(symbol.height() * mm, 0, 'f', 2);
}

Row add(QWidget *labelParent, const QRect &labelGeometry, QWidget *checkParent,
        const QRect &checkGeometry)
{
    Row row;
    row.label = new QLabel(labelParent);
    row.label->setObjectName(QStringLiteral("symbolSizeLabel"));
    row.label->setGeometry(labelGeometry);
    row.label->setWordWrap(true);
    row.fitToBox = new QCheckBox(tr("适应框"), checkParent);
    row.fitToBox->setObjectName(QStringLiteral("fitToBoxCheck"));
    row.fitToBox->setGeometry(checkGeometry);
    row.fitToBox->setToolTip(tr("把条码缩放到框内，放大系数随框而变"));
    row.application = new QComboBox(checkParent);
    row.application->setObjectName(QStringLiteral("applicationCombo"));
    row.application->setGeometry(checkGeometry.x(), checkGeometry.bottom() + 3,
                                 checkGeometry.width(), kApplicationHeight - 3);
    for (int i = 0; i <= SymbolLimits::kLastApplication; ++i)
        row.application->addItem(SymbolLimits::applicationName(SymbolLimits::Application(i)));
    row.application->setToolTip(tr("条码的使用场合：决定检查所依据的尺寸标准"));
    return row;
}

void refresh(const Row &row, BarcodeItem *item)
{
    if (!row.label || !item)
        return;
    const QSizeF symbol = item->symbolSize();
    const QSizeF printed = item->fitToBox ? item->boundingRect().size() : symbol;
    const QString text = describe(*item, symbol, printed);
    row.label->setText(text.isEmpty() ? tr("内容无法编码") : text);
    const QSignalBlocker quiet(row.fitToBox);
    row.fitToBox->setChecked(item->fitToBox);
    const QSignalBlocker quietChoice(row.application);
    row.application->setCurrentIndex(item->application);
}

} // namespace SymbolSizeRow
