#include "dialogs/compositeandreduction.h"

#include "barcode/barcodesettings.h"
#include "barcode/barwidthreducer.h"
#include "barcode/symbologycatalogue.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>

#include <zint.h>

namespace CompositeAndReduction
{

namespace
{

QString tr(const char *text)
{
    return QCoreApplication::translate("CompositeAndReduction", text);
}

// Symbols whose raster films are drawn with dots or coloured modules carry no
// bar-width reduction at any magnification; the note is about magnification.
bool hasRasterBars(const BarcodeSettings &settings)
{
    const int symbology = settings.barcode_type;
    const bool dotted = settings.dotty || symbology == BARCODE_DOTCODE; // always dotted
    return !dotted && symbology != BARCODE_MAXICODE && symbology != BARCODE_ULTRA;
}

} // namespace

QLabel *addReductionNote(QWidget *parent)
{
    auto *note = new QLabel(tr("当前放大系数下位图胶片无法体现减少量"), parent);
    note->setObjectName(QStringLiteral("reductionNoteLabel"));
    note->setWordWrap(true);
    note->setStyleSheet(QStringLiteral("color: #b00000;"));
    note->hide();
    return note;
}

void refreshReductionNote(QLabel *note, const BarcodeSettings &settings)
{
    note->setVisible(hasRasterBars(settings) &&
                     Zint::rasterReductionVanishes(settings.scale, settings.bwr));
}

PrimaryRow addPrimaryRow(QWidget *parent)
{
    PrimaryRow row;
    row.label = new QLabel(tr("线性部分："), parent);
    row.label->setObjectName(QStringLiteral("primaryLabel"));
    row.edit = new QLineEdit(parent);
    row.edit->setObjectName(QStringLiteral("primaryEdit"));
    row.edit->setPlaceholderText(QStringLiteral("331234567890"));
    row.edit->setToolTip(tr("组合码的线性部分（EAN/UPC 数字，或 GS1-128 / "
                            "DataBar 的 GS1 数据），条码内容为二维部分"));
    row.label->hide();
    row.edit->hide();
    return row;
}

bool refreshPrimaryRow(const PrimaryRow &row, const BarcodeSettings &settings)
{
    const bool composite = isCompositeSymbology(settings.barcode_type);
    if (row.edit->text() != settings.primary)
        row.edit->setText(settings.primary);
    row.label->setVisible(composite);
    row.edit->setVisible(composite);
    return composite;
}

} // namespace CompositeAndReduction
