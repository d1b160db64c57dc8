#pragma once

#include "barcode/barcodesettingspush.h"
#include "verify/reader.h"
#include "verify/verification.h"

struct BarcodeSettings;
struct zint_symbol;

// Verifies a barcode as it prints: its settings are encoded as the item
// encodes them, drawn with its colours and bar-width reduction at its true
// size at the output's resolution (each pixel a printer dot, inked or not),
// read back by the independent reader and compared with the content in the
// reader's normal form. A symbol read back whose modules are under two dots
// is at risk. Also grades the colours' contrast.
namespace Verification
{

// The resolution a symbol is read at when the output's is not known: PDFs
// are read at 300 dpi.
constexpr int kDefaultOutputDpi = 300;
// Printers need at least this many dots a module to print bars reliably.
constexpr double kMinimumModuleDots = 2.0;

// `encoded`, when given, is the item's symbol already encoded for painting
// from these settings (with its vector description); it is then not encoded
// again. `output` chooses the settings the item hands its renderer for
// painting or for film files; `outputDpi` is the output's resolution.
Result verifyBarcode(const BarcodeSettings &settings, BarcodeItemKind kind,
                     BarcodeOutput output = BarcodeOutput::Paint,
                     const zint_symbol *encoded = nullptr, int outputDpi = kDefaultOutputDpi);

// The checks that need no reading: contrast, content the symbology cannot
// carry. Status stays Equal when nothing is wrong.
Result precheck(const BarcodeSettings &settings);

struct SymbologyReading;

// What to ask the reader for and what it should give back, for a symbol
// encoded from `settings`.
struct ReadPlan {
    QString expected;
    bool gs1 = false;
    ReadOptions options;
};
ReadPlan planReading(const BarcodeSettings &settings, const SymbologyReading &reading,
                     const zint_symbol *symbol);

// Compares what was read with what was expected, setting Equal or Different.
void judgeReading(Result &result, bool found, const QString &read, bool gs1);

} // namespace Verification
