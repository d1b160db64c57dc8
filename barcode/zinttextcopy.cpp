// The human-readable text of a symbol painted by copying device pixels.
//
// Large digits (an EAN-13 drawn a few centimetres wide) are past Qt's glyph
// cache and are filled as outlines at every paint, which costs many times
// all the bars. So the device pixels the text covers are kept, as they were
// under it and once it is drawn on them; at the next paint, when the pixels
// under the text are the kept ones and the symbol, its font, the scale and
// the sub-pixel offset are the same, the drawn pixels are copied back
// instead of drawing the text again. Drawing blends each pixel with the
// text's coverage of it alone, so that gives the very pixels drawing would.
// Devices other than raster images (PDF, printers, SVG), rotated or mirrored
// painting, and painting that is not plain source-over draw the text as
// always.
//
// A symbol kept for the canvas (setKeepPlot) is copied whole the same way:
// its pixels are drawn once on a clear picture at the same scale and
// sub-pixel offset, and when every pixel it paints there is opaque (an
// opaque background under bars and text, nothing reaching past it), copying
// them gives the very pixels painting would over whatever lay under them.
// A label of many barcodes then repaints at the cost of copying them.
//
// Where the text lies wholly inside the symbol's opaque background, the
// pixels under it are the background and bars this very paint put there,
// which the key determines; they are then read only when the picture is
// made, and each later paint costs the copy of the text's pixels alone.
#include "barcode/zintrenderer.h"

#include <QFontMetricsF>
#include <QPaintEngine>
#include <QPainter>
#include <zint.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <tuple>

namespace Zint
{

namespace
{

// Larger text pictures cost more memory than drawing costs time.
constexpr qint64 kMaxCopiedPixels = 2 * 1000 * 1000;
// Every barcode on the canvas keeps its own picture: a symbol larger than
// this on screen (zoomed far in) is painted as always.
constexpr qint64 kMaxSymbolPixels = 400 * 1000;

// The image the painter ends up drawing on (a widget's backing store
// included), where it is one that copies are made for.
QImage *rasterTarget(QPainter &painter)
{
    QPaintEngine *engine = painter.paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster)
        return nullptr;
    QPaintDevice *device = engine->paintDevice();
    if (!device || device->devType() != QInternal::Image)
        return nullptr;
    auto *image = static_cast<QImage *>(device);
    if (image->devicePixelRatioF() != 1.0)
        return nullptr;
    switch (image->format()) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
        return image;
    default:
        return nullptr;
    }
}

int dotsPerMeter(int dotsPerInch)
{
    return int(std::lround(dotsPerInch / 0.0254));
}

// The device pixels wholly covered by a rectangle.
QRect coveredPixels(const QRectF &rect)
{
    const int left = int(std::ceil(rect.left()));
    const int top = int(std::ceil(rect.top()));
    const int right = int(std::floor(rect.right()));
    const int bottom = int(std::floor(rect.bottom()));
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

// The bounding rectangle of the pixels of a premultiplied image that are
// not wholly transparent.
QRect opaquePart(const QImage &image)
{
    int left = image.width();
    int right = -1;
    int top = -1;
    int bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        int first = 0;
        while (first < image.width() && qAlpha(line[first]) == 0)
            ++first;
        if (first == image.width())
            continue;
        int last = image.width() - 1;
        while (qAlpha(line[last]) == 0)
            --last;
        if (top < 0)
            top = y;
        bottom = y;
        left = std::min(left, first);
        right = std::max(right, last);
    }
    if (top < 0)
        return QRect();
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

// The rectangle of a picture's painted pixels when they are all opaque and
// form one, else an empty one.
QRect opaqueRectangleOnly(const QImage &image)
{
    const QRect painted = opaquePart(image);
    for (int y = painted.top(); y <= painted.bottom(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = painted.left(); x <= painted.right(); ++x) {
            if (qAlpha(line[x]) != 255)
                return QRect();
        }
    }
    return painted;
}

// Whether the painter's clip lets every pixel of `box` (device pixels) be
// painted, with a pixel to spare for the rounding of a clip given in
// fractions of pixels.
bool clipHolds(const QPainter &painter, const QTransform &toDevice, const QRect &box)
{
    if (!painter.hasClipping())
        return true;
    const QRegion clip = toDevice.map(painter.clipRegion());
    return (QRegion(box.adjusted(-1, -1, 1, 1)) - clip).isEmpty();
}

// Copied pixels equal drawn ones only under an upright, unmirrored scale,
// full opacity and plain blending.
bool copiesLikeDrawing(const QPainter &painter)
{
    const QTransform toDevice = painter.deviceTransform();
    return toDevice.type() <= QTransform::TxScale && toDevice.m11() > 0 && toDevice.m22() > 0 &&
           painter.opacity() == 1.0 &&
           painter.compositionMode() == QPainter::CompositionMode_SourceOver;
}

} // namespace

// The text's extent in vector units, with room for glyphs that reach past
// their metrics (overhangs, hinting) and for antialiasing: a quarter of the
// line height more on every side.
QRectF QZint::textArea(const QPainter &painter, const QFont &font)
{
    if (!m_textArea.isNull())
        return m_textArea;
    const QFontMetricsF metrics(font, painter.device());
    const qreal overhang = metrics.height() / 4;
    for (const PaintedText &text : qAsConst(m_texts)) {
        const QRectF line(0, -metrics.ascent(), metrics.horizontalAdvance(text.text),
                          metrics.height());
        m_textArea |= (metrics.boundingRect(text.text) | line)
                          .adjusted(-overhang, -overhang, overhang, overhang)
                          .translated(text.baseline);
    }
    return m_textArea;
}

// Everything the pixels of the picture depend on besides the pixels under
// the text. The same scale and fractional offset give the same glyph pixels;
// a whole number of pixels further they are the same pixels moved. It holds
// what paints the pixels under the text inside the symbol too; the layout
// changes with the encoding, the font and the resolution.
QZint::TextCopyKey QZint::textCopyKey(const QPainter &painter, const QTransform &toDevice,
                                      const QImage &target, const QRect &box) const
{
    const double wholeDx = std::floor(toDevice.dx());
    const double wholeDy = std::floor(toDevice.dy());
    TextCopyKey key;
    key.layout = m_textLayoutGeneration;
    key.dpiX = painter.device()->logicalDpiX();
    key.dpiY = painter.device()->logicalDpiY();
    key.scaleX = toDevice.m11();
    key.scaleY = toDevice.m22();
    key.fractionX = toDevice.dx() - wholeDx;
    key.fractionY = toDevice.dy() - wholeDy;
    key.format = int(target.format());
    key.hints = int(painter.renderHints());
    key.bars = m_fgColor.rgba();
    key.spaces = m_bgColor.rgba();
    key.reduction = m_bwr;
    key.box = box.translated(-int(wholeDx), -int(wholeDy));
    return key;
}

bool QZint::TextCopyKey::operator==(const TextCopyKey &other) const
{
    const auto fields = [](const TextCopyKey &k) {
        return std::tie(k.layout, k.dpiX, k.dpiY, k.scaleX, k.scaleY, k.fractionX, k.fractionY,
                        k.format, k.hints, k.bars, k.spaces, k.reduction, k.box);
    };
    return fields(*this) == fields(other);
}

bool QZint::copyTexts(QPainter &painter)
{
    if (!m_copyTexts || !m_symbol->vector->strings)
        return false;
    const QTransform toDevice = painter.deviceTransform();
    if (!copiesLikeDrawing(painter))
        return false;
    QImage *target = rasterTarget(painter);
    if (!target)
        return false;

    const QFont font = textFont();
    if (m_texts.isEmpty() || font != m_textFont || painter.device()->logicalDpiY() != m_textDpi)
        layOutTexts(painter, font);
    const QRect box =
        (toDevice.mapRect(textArea(painter, font)).toAlignedRect().adjusted(-2, -2, 2, 2)) &
        target->rect();
    if (box.isEmpty() || qint64(box.width()) * box.height() > kMaxCopiedPixels)
        return false;

    const TextCopyKey key = textCopyKey(painter, toDevice, *target, box);
    if (!(key == m_copiedTextKey)) {
        drawTextPicture(painter, toDevice, *target, box);
        m_copiedTextKey = key;
    } else if (!looseUnderKept(*target, box.topLeft() + m_textCover.topLeft())) {
        drawTextPicture(painter, toDevice, *target, box);
    }
    const QRect covered = m_textCover.translated(box.topLeft());
    if (covered.isEmpty())
        return true;
    // Back to device pixels for the copy; the painter's clip stays as it is.
    const QPointF redirection =
        toDevice.map(QPointF()) - painter.combinedTransform().map(QPointF());
    painter.save();
    painter.resetTransform();
    painter.translate(-redirection);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(covered.topLeft(), m_textDrawn);
    painter.restore();
    return true;
}

// Finds the pixels of `box` the text covers (measured on a clear picture,
// with two pixels to spare for the device's own antialiasing) and keeps them
// as they are on the device and with the text drawn on them as it would be
// drawn there: same transform up to whole pixels, same hints, same
// resolution.
void QZint::drawTextPicture(const QPainter &painter, const QTransform &toDevice,
                            const QImage &target, const QRect &box)
{
    const QTransform toPicture = toDevice * QTransform::fromTranslate(-box.x(), -box.y());
    const auto drawOn = [&](QImage &picture, const QTransform &transform) {
        picture.setDotsPerMeterX(dotsPerMeter(painter.device()->logicalDpiX()));
        picture.setDotsPerMeterY(dotsPerMeter(painter.device()->logicalDpiY()));
        QPainter textPainter(&picture);
        textPainter.setRenderHints(painter.renderHints(), true);
        textPainter.setTransform(transform);
        paintTexts(textPainter);
    };
    QImage cover(box.size(), QImage::Format_ARGB32_Premultiplied);
    cover.fill(Qt::transparent);
    drawOn(cover, toPicture);
    m_textCover = opaquePart(cover);
    if (!m_textCover.isEmpty())
        m_textCover = m_textCover.adjusted(-2, -2, 2, 2) & QRect(QPoint(), box.size());
    // The text is drawn on the whole box as drawing on a smaller picture
    // places a few edge pixels of large glyphs differently.
    const QImage under = target.copy(box);
    QImage drawn = under.copy();
    drawOn(drawn, toPicture);
    m_textUnder = under.copy(m_textCover);
    m_textDrawn = drawn.copy(m_textCover);
    const QRect covered = m_textCover.translated(box.topLeft());
    // Inside the opaque background every pixel under the text is painted by
    // this paint: background, then bars. The rest (glyphs reaching past the
    // symbol, what the clip kept this paint from painting) is compared at
    // every paint.
    QRegion loose(covered);
    if (m_bgColor.alpha() == 255) {
        const QRect inside =
            covered & coveredPixels(toDevice.mapRect(QRectF(0, 0, m_vectorWidth, m_vectorHeight)));
        if (!inside.isEmpty() && clipHolds(painter, toDevice, inside))
            loose -= inside;
    }
    m_textLoose.clear();
    for (const QRect &rect : loose)
        m_textLoose.append(rect.translated(-covered.topLeft()));
}

// Whether the pixels under the text that the key does not decide are those
// the picture was drawn on; `at` is where the picture goes on the device.
bool QZint::looseUnderKept(const QImage &target, const QPoint &at) const
{
    const int bytesPerPixel = target.depth() / 8;
    for (const QRect &rect : m_textLoose) {
        const size_t bytes = size_t(rect.width() * bytesPerPixel);
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            const uchar *device =
                target.constScanLine(at.y() + y) + (at.x() + rect.x()) * bytesPerPixel;
            const uchar *kept = m_textUnder.constScanLine(y) + rect.x() * bytesPerPixel;
            if (std::memcmp(device, kept, bytes) != 0)
                return false;
        }
    }
    return true;
}

QZint::SymbolCopyKey QZint::symbolCopyKey(const QPainter &painter, const QTransform &toDevice,
                                          const QImage &device, const QRectF &target,
                                          const QRect &box) const
{
    const double wholeDx = std::floor(toDevice.dx());
    const double wholeDy = std::floor(toDevice.dy());
    SymbolCopyKey key;
    key.encoding = m_encodingGeneration;
    key.target = target;
    key.scaleX = toDevice.m11();
    key.scaleY = toDevice.m22();
    key.fractionX = toDevice.dx() - wholeDx;
    key.fractionY = toDevice.dy() - wholeDy;
    key.dpiX = painter.device()->logicalDpiX();
    key.dpiY = painter.device()->logicalDpiY();
    key.format = int(device.format());
    key.hints = int(painter.renderHints());
    key.bars = m_fgColor.rgba();
    key.spaces = m_bgColor.rgba();
    key.reduction = m_bwr;
    key.font = textFont();
    key.box = box.translated(-int(wholeDx), -int(wholeDy));
    return key;
}

bool QZint::SymbolCopyKey::operator==(const SymbolCopyKey &other) const
{
    const auto fields = [](const SymbolCopyKey &k) {
        return std::tie(k.encoding, k.target, k.scaleX, k.scaleY, k.fractionX, k.fractionY, k.dpiX,
                        k.dpiY, k.format, k.hints, k.bars, k.spaces, k.reduction, k.box);
    };
    return fields(*this) == fields(other) && font == other.font;
}

bool QZint::copySymbol(QPainter &painter, const QRectF &target)
{
    if (!m_copyTexts || !m_keepPlot)
        return false;
    const QTransform toDevice = painter.deviceTransform();
    if (!copiesLikeDrawing(painter))
        return false;
    QImage *device = rasterTarget(painter);
    if (!device)
        return false;
    // A pixel to spare on every side for the rounding of the symbol's edges.
    const QRect box =
        toDevice.mapRect(target).toAlignedRect().adjusted(-1, -1, 1, 1) & device->rect();
    if (box.isEmpty() || qint64(box.width()) * box.height() > kMaxSymbolPixels)
        return false;
    const SymbolCopyKey key = symbolCopyKey(painter, toDevice, *device, target, box);
    if (!(key == m_symbolCopyKey)) {
        drawSymbolPicture(painter, toDevice, target, box);
        m_symbolCopyKey = key;
    }
    if (m_symbolPainted.isEmpty())
        return false;
    // Back to device pixels for the copy; the painter's clip stays as it is.
    const QPointF redirection =
        toDevice.map(QPointF()) - painter.combinedTransform().map(QPointF());
    painter.save();
    painter.resetTransform();
    painter.translate(-redirection);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(box.topLeft() + m_symbolPainted.topLeft(), m_symbolPicture, m_symbolPainted);
    painter.restore();
    return true;
}

// Paints the symbol on a clear picture of `box` as it would be painted on
// the device: same transform up to whole pixels, same hints, same
// resolution; the text drawn, not copied.
void QZint::drawSymbolPicture(const QPainter &painter, const QTransform &toDevice,
                              const QRectF &target, const QRect &box)
{
    if (m_symbolPicture.size() != box.size())
        m_symbolPicture = QImage(box.size(), QImage::Format_ARGB32_Premultiplied);
    m_symbolPainted = QRect();
    if (m_symbolPicture.isNull())
        return;
    m_symbolPicture.fill(Qt::transparent);
    m_symbolPicture.setDotsPerMeterX(dotsPerMeter(painter.device()->logicalDpiX()));
    m_symbolPicture.setDotsPerMeterY(dotsPerMeter(painter.device()->logicalDpiY()));
    QPainter picture(&m_symbolPicture);
    picture.setRenderHints(painter.renderHints(), true);
    picture.setTransform(toDevice * QTransform::fromTranslate(-box.x(), -box.y()));
    const bool copyTexts = m_copyTexts;
    m_copyTexts = false;
    paintSymbol(picture, target, nullptr);
    m_copyTexts = copyTexts;
    picture.end();
    m_symbolPainted = opaqueRectangleOnly(m_symbolPicture);
}

} // namespace Zint
