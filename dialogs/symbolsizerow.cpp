/*
 * Builds the row that states a barcode's printed module, magnification and symbol size, along with
 * its fit-to-box and application controls, and fills it. add creates the widgets. refresh reads a
 * BarcodeItem, has describe compose the text, and sets the controls with their signals blocked.
 * describe scales the module by the box's fit and, given a printer resolution, to a whole number
 * of dots, and only then works out the percentage and the millimetre size.
 */
#include "dialogs/symbolsizerow.h"

#include "barcode/dotgrid.h"
#include "barcode/symbollimits.h"
#include "barcode/symbolsize.h"
#include "dialogs/verificationstatus.h"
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
    // Translates under the "SymbolSizeRow" context, because these free functions have no QObject
    // to provide tr.
    return QCoreApplication::translate("SymbolSizeRow", text);
}

} // namespace

QString describe(const BarcodeSettings &settings, const QSizeF &symbol, const QSizeF &printed,
                 int dotsPerInch)
{
    // An empty size yields an empty string, which refresh shows as "Content cannot be encoded".
    if (symbol.isEmpty() || printed.isEmpty())
        return QString();
    // A fitted symbol prints at the share of its own size the box leaves it.
    double fit = settings.fitToBox ? std::min(printed.width() / symbol.width(),
                                              printed.height() / symbol.height())
                                   : 1.0;
    double module = SymbolSize::moduleMillimetres(settings.scale) * fit;
    int dots = 0;
    if (dotsPerInch > 0) {
        // The printer's dots take the module to the nearest whole number of
        // them, the whole symbol with it.
        dots = DotGrid::snappedModule(module / 25.4 * dotsPerInch);
        const double snapped = dots * 25.4 / dotsPerInch;
        fit *= snapped / module;
        module = snapped;
    }
    const double percent = module / SymbolSize::kModuleMillimetres * 100.0;
    const double mm = SymbolSize::kMillimetresPerUnit * fit;
    const QString size = QStringLiteral("%1 × %2 mm")
                             .arg(symbol.width() * mm, 0, 'f', 2)
                             .arg(symbol.height() * mm, 0, 'f', 2);
    // The text gives dots only when a resolution was passed and the module snapped to more than
    // zero dots.
    if (dots > 0)
        return tr("Module %1 mm (%3 dots at %2 dpi) · %4% · %5")
            .arg(module, 0, 'f', 3)
            .arg(dotsPerInch)
            .arg(dots)
            .arg(percent, 0, 'f', 0)
            .arg(size);
    return tr("Module %1 mm · %2% · %3").arg(module, 0, 'f', 3).arg(percent, 0, 'f', 0).arg(size);
}

Row add(QWidget *labelParent, QWidget *checkParent)
{
    Row row;
    row.label = new QLabel(labelParent);
    row.label->setObjectName(QStringLiteral("symbolSizeLabel"));
    row.label->setWordWrap(true);
    row.fitToBox = new QCheckBox(tr("Fit to box"), checkParent);
    row.fitToBox->setObjectName(QStringLiteral("fitToBoxCheck"));
    row.fitToBox->setToolTip(
        tr("Scale the barcode into its box; the magnification follows the box"));
    row.application = new QComboBox(checkParent);
    row.application->setObjectName(QStringLiteral("applicationCombo"));
    // Applications are added in enum order so that each combo index equals its
    // SymbolLimits::Application value, which refresh relies on.
    for (int i = 0; i <= SymbolLimits::kLastApplication; ++i)
        row.application->addItem(SymbolLimits::applicationName(SymbolLimits::Application(i)));
    row.application->setToolTip(
        tr("Where the barcode is scanned: the size standard it is checked against"));
    return row;
}

void refresh(const Row &row, BarcodeItem *item)
{
    if (!row.label || !item)
        return;
    const QSizeF symbol = item->symbolSize();
    // Only a fitted item prints at its bounding box; otherwise the symbol keeps its own size.
    const QSizeF printed = item->fitToBox ? item->boundingRect().size() : symbol;
    const QString text = describe(*item, symbol, printed, VerificationStatus::alignedDotsPerInch());
    row.label->setText(text.isEmpty() ? tr("Content cannot be encoded") : text);
    // The blockers keep the controls from reporting the item's own values back as user changes.
    const QSignalBlocker quiet(row.fitToBox);
    row.fitToBox->setChecked(item->fitToBox);
    const QSignalBlocker quietChoice(row.application);
    row.application->setCurrentIndex(item->application);
}

} // namespace SymbolSizeRow
