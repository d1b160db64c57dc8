#include "verify/symbologyreading.h"

#include <QCoreApplication>
#include <zint.h>

namespace Verification
{
namespace
{

using F = ZXing::BarcodeFormat;

// The one list of what can be verified. Everything else, among them the
// postal codes, Code 11, the 2 of 5 variants other than interleaved,
// Telepen, MSI and UK Plessey, Pharmacode, Channel Code, DataBar Limited,
// MicroPDF417, Codablock-F, Code 16k, Code 49, Aztec Runes, DotCode, Han Xin,
// Code One, Grid Matrix, Ultracode, rectangular Micro QR and the composites,
// is not read by the reader.
const SymbologyReading kReadings[] = {
    {BARCODE_CODE128, F::Code128, NormalForm::Content, true},
    {BARCODE_CODE128B, F::Code128, NormalForm::Content, true},
    {BARCODE_GS1_128, F::Code128, NormalForm::Gs1, true},
    {BARCODE_EAN14, F::Code128, NormalForm::Gs1, true},
    {BARCODE_NVE18, F::Code128, NormalForm::Gs1, true},
    {BARCODE_DPD, F::Code128, NormalForm::Content, true},
    {BARCODE_HIBC_128, F::Code128, NormalForm::Hibc, true},
    {BARCODE_CODE39, F::Code39, NormalForm::Printed, true},
    {BARCODE_EXCODE39, F::Code39, NormalForm::Content, true},
    {BARCODE_LOGMARS, F::Code39, NormalForm::Printed, true},
    {BARCODE_VIN, F::Code39, NormalForm::Printed, true},
    {BARCODE_PZN, F::Code39, NormalForm::Pzn, true},
    {BARCODE_CODE32, F::Code39, NormalForm::Code32, true},
    {BARCODE_HIBC_39, F::Code39, NormalForm::Hibc, true},
    {BARCODE_CODE93, F::Code93, NormalForm::Content, true},
    {BARCODE_CODABAR, F::Codabar, NormalForm::Printed, true},
    {BARCODE_C25INTER, F::ITF, NormalForm::HumanReadable, true},
    {BARCODE_DPLEIT, F::ITF, NormalForm::HumanReadable, true},
    {BARCODE_DPIDENT, F::ITF, NormalForm::HumanReadable, true},
    {BARCODE_ITF14, F::ITF, NormalForm::HumanReadable, true},
    {BARCODE_EANX, F::EAN13 | F::EAN8, NormalForm::HumanReadable, true},
    {BARCODE_EANX_CHK, F::EAN13 | F::EAN8, NormalForm::HumanReadable, true},
    {BARCODE_ISBNX, F::EAN13, NormalForm::HumanReadable, true},
    {BARCODE_UPCA, F::UPCA, NormalForm::HumanReadable, true},
    {BARCODE_UPCA_CHK, F::UPCA, NormalForm::HumanReadable, true},
    {BARCODE_UPCE, F::UPCE, NormalForm::HumanReadable, true},
    {BARCODE_UPCE_CHK, F::UPCE, NormalForm::HumanReadable, true},
    {BARCODE_DBAR_OMN, F::DataBar, NormalForm::DataBarGtin, true},
    {BARCODE_DBAR_STK, F::DataBar, NormalForm::DataBarGtin, false},
    {BARCODE_DBAR_OMNSTK, F::DataBar, NormalForm::DataBarGtin, false},
    {BARCODE_DBAR_EXP, F::DataBarExpanded, NormalForm::Gs1, true},
    {BARCODE_DBAR_EXPSTK, F::DataBarExpanded, NormalForm::Gs1, false},
    {BARCODE_QRCODE, F::QRCode, NormalForm::Content, false},
    {BARCODE_HIBC_QR, F::QRCode, NormalForm::Hibc, false},
    {BARCODE_UPNQR, F::QRCode, NormalForm::Content, false},
    {BARCODE_MICROQR, F::MicroQRCode, NormalForm::Content, false},
    {BARCODE_DATAMATRIX, F::DataMatrix, NormalForm::Content, false},
    {BARCODE_HIBC_DM, F::DataMatrix, NormalForm::Hibc, false},
    {BARCODE_AZTEC, F::Aztec, NormalForm::Content, false},
    {BARCODE_HIBC_AZTEC, F::Aztec, NormalForm::Hibc, false},
    {BARCODE_PDF417, F::PDF417, NormalForm::Content, false},
    {BARCODE_PDF417COMP, F::PDF417, NormalForm::Content, false},
    {BARCODE_HIBC_PDF, F::PDF417, NormalForm::Hibc, false},
    {BARCODE_MAXICODE, F::MaxiCode, NormalForm::Content, false},
};

} // namespace

const SymbologyReading *readingOf(int symbology)
{
    for (const SymbologyReading &reading : kReadings) {
        if (reading.symbology == symbology)
            return &reading;
    }
    return nullptr;
}

QString whyNotVerifiable(int symbology)
{
    if (symbology >= BARCODE_EANX_CC && symbology <= BARCODE_DBAR_EXPSTK_CC)
        return QCoreApplication::translate(
            "Verification", "The reader reads only the linear part of composite symbols");
    return QCoreApplication::translate("Verification",
                                       "The reader does not support this symbology");
}

QString readerGap(int symbology, const QString &gs1Data)
{
    const bool expanded = symbology == BARCODE_DBAR_EXP || symbology == BARCODE_DBAR_EXPSTK;
    const bool gtinOnly = gs1Data.size() == 16 && gs1Data.startsWith(QLatin1String("01"));
    if (expanded && gtinOnly)
        return QCoreApplication::translate(
            "Verification", "The reader cannot read GS1 DataBar Expanded holding only (01)");
    return QString();
}

} // namespace Verification
