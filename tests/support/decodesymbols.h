#pragma once

#include <zint.h>

// The symbologies the film decode tests write and read back.
namespace DecodeSymbols
{

// The symbologies ZXing-C++ reads, with content and what it reads back.
struct Symbol {
    const char *name;
    int symbology;
    const char *content;
    int inputMode;
    const char *expected;
};
inline const Symbol kSymbols[] = {
    {"code128", BARCODE_CODE128, "Marquetta2022", UNICODE_MODE, "Marquetta2022"},
    {"ean-13", BARCODE_EANX, "690123456001", UNICODE_MODE, "6901234560015"},
    {"ean-8", BARCODE_EANX, "1234567", UNICODE_MODE, "12345670"},
    {"upc-a", BARCODE_UPCA, "01234567890", UNICODE_MODE, "012345678905"},
    {"upc-e", BARCODE_UPCE, "123456", UNICODE_MODE, "01234565"},
    {"itf-14", BARCODE_ITF14, "1234567890123", UNICODE_MODE, "12345678901231"},
    {"code39", BARCODE_CODE39, "MARQ-2022", UNICODE_MODE, "MARQ-2022"},
    {"codabar", BARCODE_CODABAR, "A123456B", UNICODE_MODE, "123456"},
    {"code93", BARCODE_CODE93, "MARQUETTA2022", UNICODE_MODE, "MARQUETTA2022"},
    {"databar", BARCODE_DBAR_OMN, "2001234567890", UNICODE_MODE, "20012345678909"},
    {"databar expanded", BARCODE_DBAR_EXP, "[01]98898765432106[3202]012345", GS1_MODE,
     "(01)98898765432106(3202)012345"},
    {"qr", BARCODE_QRCODE, "Marquetta2022", UNICODE_MODE, "Marquetta2022"},
    {"micro qr", BARCODE_MICROQR, "Marquetta", UNICODE_MODE, "Marquetta"},
    {"data matrix", BARCODE_DATAMATRIX, "Marquetta2022", UNICODE_MODE, "Marquetta2022"},
    {"pdf417", BARCODE_PDF417, "Marquetta2022", UNICODE_MODE, "Marquetta2022"},
    {"aztec", BARCODE_AZTEC, "Marquetta2022", UNICODE_MODE, "Marquetta2022"},
    {"maxicode", BARCODE_MAXICODE, "MARQUETTA2022", UNICODE_MODE, "MARQUETTA2022"},
};
} // namespace DecodeSymbols
