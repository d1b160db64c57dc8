#pragma once

#include "barcode/barcodesettingspush.h"

class BarcodeItem;
class QLabel;
class QWidget;
struct BarcodeSettings;

namespace Verification
{
struct Result;
}

// The verification status line the film dialogs and edit panels show below
// their form or preview.
namespace VerificationStatus
{

// A word-wrapped label named "verificationLabel" right below `above` in the
// layout that holds it, so that the window makes room for it.
QLabel *addBelow(QWidget *above);
// The same label in `parent`, for the caller to put into a layout.
QLabel *create(QWidget *parent);

// The resolution the panels verify at: the default printer's, or 300 dpi
// (as PDFs are read) without one.
int outputDotsPerInch();
// The default printer's resolution when barcodes are snapped to its dots
// (the print setting, on unless turned off), 0 without a printer: what a
// module prints at.
int alignedDotsPerInch();
// Verifies the barcode as it prints at outputDotsPerInch() and shows its
// status in `label`: green when it reads back equal, red when it does not
// or is at risk, grey when it cannot be verified; the tooltip gives what
// was expected and what was read.
void show(QLabel *label, const BarcodeSettings &settings, BarcodeItemKind kind);
void showResult(QLabel *label, const Verification::Result &result);
// show() for the item's merged settings, followed by the first of the
// item's size and quiet-zone warnings (all of them in the tooltip), in
// orange when the symbol reads but breaks its limits.
void showItem(QLabel *label, const BarcodeItem *item);
// The item's verification as showItem() makes it, and showItem() with it
// given: the warnings follow the item's place on its label (a neighbour
// over its quiet zone), which changes far more often than the symbol.
Verification::Result verifyItem(const BarcodeItem *item);
void showItem(QLabel *label, const BarcodeItem *item, const Verification::Result &result);

} // namespace VerificationStatus
