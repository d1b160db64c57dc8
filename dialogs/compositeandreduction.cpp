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
    auto *note =
        new QLabel(tr("At this magnification raster films cannot show the reduction"), parent);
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
    row.label = new QLabel(tr("Linear part:"), parent);
    row.label->setObjectName(QStringLiteral("primaryLabel"));
    row.edit = new QLineEdit(parent);
    row.edit->setObjectName(QStringLiteral("primaryEdit"));
    row.edit->setPlaceholderText(QStringLiteral("331234567890"));
    row.edit->setToolTip(tr("The linear part of the composite symbol (EAN/UPC digits, or GS1 data "
                            "for GS1-128 / DataBar); the content is the 2D part"));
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
