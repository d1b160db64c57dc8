#include "barcode/symbologycatalogue.h"

#include <QCoreApplication>

namespace
{

// Some entries deliberately repeat a number: "UPC-E + Check Digit" encodes as
// UPC-A with check digit (35) and "Australia Post Redirection" as the
// reply-paid variant (66); stored designs rely on these numbers.
constexpr CatalogueEntry kOneD[] = {
    {QT_TRANSLATE_NOOP("tmDialog", "Code 11"), 1},
    {QT_TRANSLATE_NOOP("tmDialog", "2 of 5 Standard (Matrix) "), 2},
    {QT_TRANSLATE_NOOP("tmDialog", "2 of 5 Interleaved"), 3},
    {QT_TRANSLATE_NOOP("tmDialog", "2 of 5 IATA "), 4},
    {QT_TRANSLATE_NOOP("tmDialog", "2 of 5 Data Logic"), 6},
    {QT_TRANSLATE_NOOP("tmDialog", "2 of 5 Industrial"), 7},
    {QT_TRANSLATE_NOOP("tmDialog", "Code 39 "), 8},
    {QT_TRANSLATE_NOOP("tmDialog", "Extended Code 39"), 9},
    {QT_TRANSLATE_NOOP("tmDialog", "EAN-13"), 13},
    {QT_TRANSLATE_NOOP("tmDialog", "EAN + Check Digit"), 14},
    {QT_TRANSLATE_NOOP("tmDialog", "GS1-128"), 16},
    {QT_TRANSLATE_NOOP("tmDialog", "Codabar"), 18},
    {QT_TRANSLATE_NOOP("tmDialog", "Code 128"), 20},
    {QT_TRANSLATE_NOOP("tmDialog", "Deutsche Post Leitcode"), 21},
    {QT_TRANSLATE_NOOP("tmDialog", "Deutsche Post Identcode "), 22},
    {QT_TRANSLATE_NOOP("tmDialog", "Code 93 "), 25},
    {QT_TRANSLATE_NOOP("tmDialog", "Flattermarken"), 28},
    {QT_TRANSLATE_NOOP("tmDialog", "GS1 DataBar Omnidirectional"), 29},
    {QT_TRANSLATE_NOOP("tmDialog", "GS1 DataBar Limited"), 30},
    {QT_TRANSLATE_NOOP("tmDialog", "GS1 DataBar Expanded"), 31},
    {QT_TRANSLATE_NOOP("tmDialog", "Telepen Alpha"), 32},
    {QT_TRANSLATE_NOOP("tmDialog", "UPC-A"), 34},
    {QT_TRANSLATE_NOOP("tmDialog", "UPC-A + Check Digit"), 35},
    {QT_TRANSLATE_NOOP("tmDialog", "UPC-E "), 37},
    {QT_TRANSLATE_NOOP("tmDialog", "UPC-E + Check Digit"), 35},
    {QT_TRANSLATE_NOOP("tmDialog", "USPS (U.S. Postal Service) POSTNET"), 40},
    {QT_TRANSLATE_NOOP("tmDialog", "MSI Plessey"), 47},
    {QT_TRANSLATE_NOOP("tmDialog", "Facing Identification Mark"), 49},
    {QT_TRANSLATE_NOOP("tmDialog", "LOGMARS"), 50},
    {QT_TRANSLATE_NOOP("tmDialog", "Pharmacode One-Track"), 51},
    {QT_TRANSLATE_NOOP("tmDialog", "Pharmazentralnummer"), 52},
    {QT_TRANSLATE_NOOP("tmDialog", "Code 128 (Subset B) "), 60},
    {QT_TRANSLATE_NOOP("tmDialog", "Australia Post Standard Customer"), 63},
    {QT_TRANSLATE_NOOP("tmDialog", "Australia Post Redirection"), 66},
    {QT_TRANSLATE_NOOP("tmDialog", "ISBN"), 69},
    {QT_TRANSLATE_NOOP("tmDialog", "Royal Mail 4 State"), 70},
    {QT_TRANSLATE_NOOP("tmDialog", "EAN-14"), 72},
    {QT_TRANSLATE_NOOP("tmDialog", "Vehicle Identification Number "), 73},
    {QT_TRANSLATE_NOOP("tmDialog", "SSCC-18(NVE-18)"), 75},
    {QT_TRANSLATE_NOOP("tmDialog", "Japanese Postal Code"), 76},
    {QT_TRANSLATE_NOOP("tmDialog", "Korea Post "), 77},
    {QT_TRANSLATE_NOOP("tmDialog", "USPS PLANET"), 82},
    {QT_TRANSLATE_NOOP("tmDialog", "USPS Intelligent Mail (OneCode)"), 85},
    {QT_TRANSLATE_NOOP("tmDialog", "UK Plessey"), 86},
    {QT_TRANSLATE_NOOP("tmDialog", "Telepen Numeric"), 87},
    {QT_TRANSLATE_NOOP("tmDialog", "ITF-14"), 89},
    {QT_TRANSLATE_NOOP("tmDialog", "Dutch Post KIX Code"), 90},
    {QT_TRANSLATE_NOOP("tmDialog", "DAFT Code "), 93},
    {QT_TRANSLATE_NOOP("tmDialog", "DPD Code"), 96},
    {QT_TRANSLATE_NOOP("tmDialog", "BARCODE_HIBC_128 "), 98},
    {QT_TRANSLATE_NOOP("tmDialog", "BARCODE_HIBC_39"), 99},
    {QT_TRANSLATE_NOOP("tmDialog", "Royal Mail 4-state Mailmark "), 121},
    {QT_TRANSLATE_NOOP("tmDialog", "Code 32 "), 129},
    {QT_TRANSLATE_NOOP("tmDialog", "EAN Composite "), 130},
    {QT_TRANSLATE_NOOP("tmDialog", "GS1-128 Composite"), 131},
    {QT_TRANSLATE_NOOP("tmDialog", "GS1 DataBar Omnidirectional Composite"), 132},
    {QT_TRANSLATE_NOOP("tmDialog", "GS1 DataBar Limited Composite"), 133},
    {QT_TRANSLATE_NOOP("tmDialog", "GS1 DataBar Expanded Composite "), 134},
    {QT_TRANSLATE_NOOP("tmDialog", "UPC-A Composite "), 135},
    {QT_TRANSLATE_NOOP("tmDialog", "UPC-E Composite"), 136},
    {QT_TRANSLATE_NOOP("tmDialog", "GS1 DataBar Stacked Composite"), 137},
    {QT_TRANSLATE_NOOP("tmDialog", "GS1 DataBar Stacked Omnidirectional Composite"), 138},
    {QT_TRANSLATE_NOOP("tmDialog", "Channel Code"), 140},
    {QT_TRANSLATE_NOOP("tmDialog", "GS1 DataBar Expanded Stacked Composite"), 139},
};

// "Pharmacode Two-Track" encodes as one-track Pharmacode (51) and "GS1 DataBar
// Stacked" as the stacked omnidirectional variant (80), as stored designs do.
constexpr CatalogueEntry kTwoD[] = {
    {QT_TRANSLATE_NOOP("twodDialog", "Code 16k "), 23},
    {QT_TRANSLATE_NOOP("twodDialog", "Code 49"), 24},
    {QT_TRANSLATE_NOOP("twodDialog", "Pharmacode Two-Track"), 51},
    {QT_TRANSLATE_NOOP("twodDialog", "PDF417"), 55},
    {QT_TRANSLATE_NOOP("twodDialog", "Compact PDF417 (Truncated PDF417)"), 56},
    {QT_TRANSLATE_NOOP("twodDialog", "MaxiCode"), 57},
    {QT_TRANSLATE_NOOP("twodDialog", "QR Code"), 58},
    {QT_TRANSLATE_NOOP("twodDialog", "Data Matrix (ECC200) "), 71},
    {QT_TRANSLATE_NOOP("twodDialog", "Codablock-F"), 74},
    {QT_TRANSLATE_NOOP("twodDialog", "GS1 DataBar Stacked"), 80},
    {QT_TRANSLATE_NOOP("twodDialog", "GS1 DataBar Expanded Stacked"), 81},
    {QT_TRANSLATE_NOOP("twodDialog", "MicroPDF417 "), 84},
    {QT_TRANSLATE_NOOP("twodDialog", "Aztec Code"), 92},
    {QT_TRANSLATE_NOOP("twodDialog", "Micro QR Code "), 97},
    {QT_TRANSLATE_NOOP("twodDialog", "HIBC Data Matrix"), 102},
    {QT_TRANSLATE_NOOP("twodDialog", "HIBC QR Code "), 104},
    {QT_TRANSLATE_NOOP("twodDialog", "HIBC PDF417"), 106},
    {QT_TRANSLATE_NOOP("twodDialog", "HIBC MicroPDF417 "), 108},
    {QT_TRANSLATE_NOOP("twodDialog", "HIBC Codablock-F"), 110},
    {QT_TRANSLATE_NOOP("twodDialog", "HIBC Aztec Code"), 112},
    {QT_TRANSLATE_NOOP("twodDialog", "DotCode"), 115},
    {QT_TRANSLATE_NOOP("twodDialog", "Han Xin (Chinese Sensible) Code"), 116},
    {QT_TRANSLATE_NOOP("twodDialog", "Aztec Runes"), 128},
    {QT_TRANSLATE_NOOP("twodDialog", "Code One"), 141},
    {QT_TRANSLATE_NOOP("twodDialog", "Grid Matrix "), 142},
    {QT_TRANSLATE_NOOP("twodDialog", "UPNQR "), 143},
    {QT_TRANSLATE_NOOP("twodDialog", "Ultracode"), 144},
    {QT_TRANSLATE_NOOP("twodDialog", "Rectangular Micro QR Code"), 145},
};

constexpr CatalogueEntry kProduct[] = {
    {QT_TRANSLATE_NOOP("jpDialog", "EAN-13"), 13},
    {QT_TRANSLATE_NOOP("jpDialog", "ITF-14"), 89},
};

// The border names as the catalogues translate them, so that a dialog
// without its own translation of them still shows them in its language.
const char *const kBorderContext = "BorderKinds";
[[maybe_unused]] const char *const kBorderNames[] = {
    QT_TRANSLATE_NOOP("BorderKinds", "No border"),
    QT_TRANSLATE_NOOP("BorderKinds", "Top and bottom bars"),
    QT_TRANSLATE_NOOP("BorderKinds", "Box"),
};

QStringList translated(const char *context, std::initializer_list<const char *> sources)
{
    QStringList texts;
    for (const char *source : sources) {
        QString text = QCoreApplication::translate(context, source);
        if (text == QString::fromUtf8(source))
            text = QCoreApplication::translate(kBorderContext, source);
        texts << text;
    }
    return texts;
}

} // namespace

const SymbologyCatalogue oneDCatalogue(kOneD);
const SymbologyCatalogue twoDCatalogue(kTwoD);
const SymbologyCatalogue productCatalogue(kProduct);

QStringList SymbologyCatalogue::texts(const char *context) const
{
    QStringList list;
    for (int i = 0; i < m_count; ++i)
        list << QCoreApplication::translate(context, m_entries[i].text);
    return list;
}

QVector<int> SymbologyCatalogue::numbers() const
{
    QVector<int> list;
    list.reserve(m_count);
    for (int i = 0; i < m_count; ++i)
        list << m_entries[i].symbology;
    return list;
}

int SymbologyCatalogue::numberAt(int index) const
{
    return index >= 0 && index < m_count ? m_entries[index].symbology : -1;
}

int SymbologyCatalogue::indexOf(int symbology) const
{
    for (int i = 0; i < m_count; ++i) {
        if (m_entries[i].symbology == symbology)
            return i;
    }
    return -1;
}

namespace Magnification
{

QStringList texts()
{
    QStringList list;
    for (int i = 0; i < count; ++i)
        list << QStringLiteral("%1%").arg(60 + 5 * i);
    return list;
}

double factorAt(int index)
{
    return 0.6 + 0.05 * index;
}

// The sum is taken in double from a single-precision 0.6 and rounded back to
// single precision; stored designs hold exactly these values.
float scaleAt(int index)
{
    const float factor = float(double(0.6f) + 0.05 * index);
    return factor * 0.5f;
}

int indexOfScale(float scale)
{
    for (int i = 0; i < count; ++i) {
        if (scaleAt(i) == scale)
            return i;
    }
    return -1;
}

} // namespace Magnification

namespace BorderKinds
{

QStringList texts(const char *context)
{
    return translated(context, {"No border", "Top and bottom bars", "Box"});
}

QStringList twoDTexts(const char *context)
{
    QStringList names = translated(context, {"No border", "Top and bottom bars", "Box"});
    // The two-dimensional film dialog has always named the bars differently
    // in Chinese; its own entry keeps that name.
    names[1] =
        QCoreApplication::translate(kBorderContext, "Top and bottom bars", "two-dimensional");
    return names;
}

} // namespace BorderKinds

namespace DataModes
{
QStringList texts()
{
    return {QStringLiteral("DATA_MODE"), QStringLiteral("UNICODE_MODE"),
            QStringLiteral("GS1_MODE")};
}
} // namespace DataModes

namespace FilmFileTypes
{
QStringList texts()
{
    return {QStringLiteral(".eps"), QStringLiteral(".svg"), QStringLiteral(".emf"),
            QStringLiteral(".bmp"), QStringLiteral(".pcx"), QStringLiteral(".gif"),
            QStringLiteral(".tif"), QStringLiteral(".png"), QStringLiteral(".txt"),
            // Appended: designs and dialogs keep the indices of the others.
            QStringLiteral(".pdf")};
}
} // namespace FilmFileTypes

namespace IndicatorDigits
{
QStringList texts()
{
    QStringList list;
    for (int digit = 0; digit <= 9; ++digit)
        list << QString::number(digit);
    return list;
}
} // namespace IndicatorDigits
