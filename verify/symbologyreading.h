#pragma once

#include <ZXing/BarcodeFormat.h>

#include <QString>

// How the independent reader sees each library symbology: which of its
// formats reads it back and how the content is written in what it returns.
// Symbologies missing from the table are the ones the reader does not
// support; they cannot be verified.
namespace Verification
{

// How the content appears in the reader's text.
enum class NormalForm {
    Content,       // as entered
    HumanReadable, // as the library prints it: check digits, zero padding, add-on
    DataBarGtin,   // the 14 digits of the (01) element
    Gs1,           // application identifiers and data, without brackets or separators
    Printed,       // as the library prints it, without Code 39 start/stop asterisks
    Pzn,           // "-" and the eight digits
    Code32,        // the number in the Italian pharmacode's base-32 letters
    Hibc,          // "+", the data in upper case and the modulo-43 check character
};

struct SymbologyReading {
    int symbology;
    ZXing::BarcodeFormats formats;
    NormalForm form;
    bool linear; // one row of bars: a strip across them is enough to read it
};

// The reader's view of a symbology, or null when the reader does not support it.
const SymbologyReading *readingOf(int symbology);

// Symbologies the reader could see but whose content it cannot give back
// whole (composites: only the linear part is read), with the reason.
QString whyNotVerifiable(int symbology);

// Symbols the reader supports but fails on through a gap of its own, with the
// reason; empty when there is none. `gs1Data` is the element string without
// brackets. The reader reads no GS1 DataBar Expanded symbol that carries
// nothing but a (01) GTIN.
QString readerGap(int symbology, const QString &gs1Data);

} // namespace Verification
