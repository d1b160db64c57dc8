#include "support/barcodedecoder.h"

#include <ZXing/ReadBarcode.h>

#include <QPainter>

namespace BarcodeDecoder
{

Decoded decode(const QImage &image, bool fixedThreshold)
{
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    ZXing::ImageView view(grey.constBits(), grey.width(), grey.height(), ZXing::ImageFormat::Lum,
                          grey.bytesPerLine());
    ZXing::DecodeHints hints;
    hints.setTryHarder(true);
    hints.setTryRotate(true);
    hints.setBinarizer(fixedThreshold ? ZXing::Binarizer::FixedThreshold
                                      : ZXing::Binarizer::LocalAverage);
    const ZXing::Result result = ZXing::ReadBarcode(view, hints);
    Decoded decoded;
    decoded.valid = result.isValid();
    decoded.text = QString::fromStdWString(result.text());
    decoded.format = QString::fromStdString(ZXing::ToString(result.format()));
    return decoded;
}

QImage withQuietMargin(const QImage &image, int margin)
{
    QImage framed(image.width() + 2 * margin, image.height() + 2 * margin, QImage::Format_RGB32);
    framed.fill(Qt::white);
    QPainter painter(&framed);
    painter.drawImage(margin, margin, image);
    return framed;
}

} // namespace BarcodeDecoder
