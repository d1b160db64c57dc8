#include "verify/reader.h"

#include <ZXing/ReadBarcode.h>

#include <QSysInfo>

namespace Verification
{
namespace
{

ZXing::DecodeHints hintsFor(const ReadOptions &options, bool pure)
{
    ZXing::DecodeHints hints;
    hints.setFormats(options.formats);
    hints.setIsPure(pure);
    hints.setTryRotate(false);
    hints.setTryHarder(!pure);
    hints.setBinarizer(ZXing::Binarizer::FixedThreshold);
    hints.setTryCode39ExtendedMode(options.code39Extended);
    hints.setReturnCodabarStartEnd(true);
    if (options.utf8)
        hints.setCharacterSet("UTF-8");
    hints.setEanAddOnSymbol(options.eanAddOn ? ZXing::EanAddOnSymbol::Require
                                             : ZXing::EanAddOnSymbol::Ignore);
    return hints;
}

} // namespace

Reading readSymbol(const QImage &image, const ReadOptions &options)
{
    if (image.isNull())
        return {};
    const QImage rgb =
        image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32
            ? image
            : image.convertToFormat(QImage::Format_RGB32);
    // 32-bit pixels are stored B, G, R, A in memory on little-endian machines.
    const ZXing::ImageFormat format = QSysInfo::ByteOrder == QSysInfo::LittleEndian
                                          ? ZXing::ImageFormat::BGRX
                                          : ZXing::ImageFormat::XRGB;
    const ZXing::ImageView view(rgb.constBits(), rgb.width(), rgb.height(), format,
                                rgb.bytesPerLine());
    for (const bool pure : {true, false}) {
        const ZXing::Result result = ZXing::ReadBarcode(view, hintsFor(options, pure));
        if (result.isValid())
            return {true, QString::fromStdWString(result.text())};
    }
    return {};
}

} // namespace Verification
