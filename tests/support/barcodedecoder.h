#pragma once

#include <QImage>
#include <QString>

// Decodes barcodes back with an independent reader (ZXing-C++), so tests can
// check that what we paint or write is a readable symbol with the content.
namespace BarcodeDecoder
{

struct Decoded {
    bool valid = false;
    QString text;
    QString format; // ZXing's name of the symbology, e.g. "QRCode", "EAN-13"
};

// Reads one symbol from an image. `fixedThreshold` binarises at 127, for
// images we rasterised ourselves; otherwise ZXing's adaptive binariser runs.
Decoded decode(const QImage &image, bool fixedThreshold = true);

// Surrounds an image with a white margin of `margin` pixels: film files and
// painted symbols without quiet zones need one to be found by a reader.
QImage withQuietMargin(const QImage &image, int margin);

} // namespace BarcodeDecoder
