#pragma once

#include <QString>

class BarcodeItem;
struct MergeRecord;

namespace Zpl
{

class Writer;
struct Placement;

// The symbologies thermal printers draw themselves.
enum class Symbology {
    None,
    Code128,
    Ean13,
    Ean8,
    UpcA,
    Code39,
    Interleaved2of5,
    QrCode,
    DataMatrix,
    Pdf417,
    Aztec
};

// A barcode's content as the printer's command for it takes it.
struct NativeContent {
    Symbology symbology = Symbology::None;
    QString data; // EAN and UPC without their check digit, which the printer adds
};

// The printer's command for a symbology of the barcode library and its
// content; Symbology::None when the printer has no command for it or the
// command would encode the content otherwise than the library does
// (characters beyond printable ASCII, GS1 data, EAN add-ons, ...).
NativeContent nativeContent(int librarySymbology, int inputMode, const QString &content);

// Writes `item`, its content merged with `record`, as the printer's own
// barcode command: the module in whole dots, the size and place it has on
// every other output. False, with nothing written, when the printer cannot
// draw it so (see nativeContent; also colours, borders, turns and modules
// beyond what the command takes); the item is then printed as a picture.
bool writeNativeBarcode(const BarcodeItem &item, const MergeRecord *record,
                        const Placement &placement, Writer &writer);

} // namespace Zpl
