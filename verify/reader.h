#pragma once

#include <ZXing/BarcodeFormat.h>

#include <QImage>
#include <QString>

// Reads a symbol back from a picture with the independent reader.
namespace Verification
{

struct Reading {
    bool found = false;
    QString text;
};

struct ReadOptions {
    ZXing::BarcodeFormats formats;
    bool code39Extended = false; // Full ASCII Code 39 pairs
    bool eanAddOn = false;       // read an EAN/UPC add-on and append it after a blank
    bool utf8 = false; // bytes without a character set are UTF-8, as scanners set so read them
};

// First as a clean picture of one symbol (fast), then searching the whole
// picture, which also finds symbols framed by a border.
Reading readSymbol(const QImage &image, const ReadOptions &options);

} // namespace Verification
