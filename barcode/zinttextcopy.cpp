// The human-readable text of a symbol painted by copying device pixels.
//
// Large digits (an EAN-13 drawn a few centimetres wide) are past Qt's glyph
// cache and are filled as outlines at every paint, which costs many times
// all the bars. So the device pixels under the text are kept together with
// the same pixels once the text is drawn on them; at the next paint, when
// the pixels under the text are the kept ones and the symbol, its font, the
// scale and the sub-pixel offset are the same, the drawn pixels are copied
// back instead of drawing the text again. That gives the very pixels drawing
// would. Devices other than raster images (PDF, printers, SVG), rotated or
// mirrored painting, and painting that is not plain source-over draw the
// text as always.
#include "barcode/zintrenderer.h"

#include <QFontMetricsF>
#include <QPaintEngine>
#include <QPainter>
#include <zint.h>

#include <cmath>

namespace Zint
{

namespace
{

// Larger text pictures cost more memory than drawing costs time.
constexpr qint64 kMaxCopiedPixels = 2 * 1000 * 1000;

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

QByteArray number(double value)
{
    return QByteArray::number(value, 'g', 17);
}

} // namespace

bool QZint::copyTexts(QPainter &painter)
{
    if (!m_copyTexts || !m_symbol->vector->strings)
        return false;
    const QTransform toDevice = painter.deviceTransform();
    if (toDevice.type() > QTransform::TxScale || toDevice.m11() <= 0 || toDevice.m22() <= 0 ||
        painter.opacity() != 1.0 ||
        painter.compositionMode() != QPainter::CompositionMode_SourceOver)
        return false;
    QImage *target = rasterTarget(painter);
    if (!target)
        return false;

    const QFont font = textFont();
    if (m_texts.isEmpty() || font != m_textFont || painter.device()->logicalDpiY() != m_textDpi)
        layOutTexts(painter, font);
    const QFontMetricsF metrics(font, painter.device());
    QRectF textArea;
    // Glyphs may reach past their metrics (overhangs, hinting), and
    // antialiasing a pixel further: the box takes a quarter of the line
    // height more on every side. What lies off the device is never drawn.
    const qreal overhang = metrics.height() / 4;
    for (const PaintedText &text : qAsConst(m_texts)) {
        const QRectF line(0, -metrics.ascent(), metrics.horizontalAdvance(text.text),
                          metrics.height());
        textArea |= (metrics.boundingRect(text.text) | line)
                        .adjusted(-overhang, -overhang, overhang, overhang)
                        .translated(text.baseline);
    }
    const QRect box =
        (toDevice.mapRect(textArea).toAlignedRect().adjusted(-2, -2, 2, 2)) & target->rect();
    if (box.isEmpty() || qint64(box.width()) * box.height() > kMaxCopiedPixels)
        return false;

    // The same scale and fractional offset give the same glyph pixels; a
    // whole number of pixels further they are the same pixels moved.
    const double wholeDx = std::floor(toDevice.dx());
    const double wholeDy = std::floor(toDevice.dy());
    const QByteArray key =
        m_paintedKey + '|' + font.key().toUtf8() + '|' +
        QByteArray::number(painter.device()->logicalDpiX()) + ',' +
        QByteArray::number(painter.device()->logicalDpiY()) + '|' + number(toDevice.m11()) + ',' +
        number(toDevice.m22()) + ',' + number(toDevice.dx() - wholeDx) + ',' +
        number(toDevice.dy() - wholeDy) + '|' + QByteArray::number(int(target->format())) + ',' +
        QByteArray::number(int(painter.renderHints())) + '|' +
        m_fgColor.name(QColor::HexArgb).toLatin1() + '|' + QByteArray::number(box.x() - wholeDx) +
        ',' + QByteArray::number(box.y() - wholeDy) + ',' + QByteArray::number(box.width()) + ',' +
        QByteArray::number(box.height());
    const QImage under = target->copy(box);
    if (key != m_copiedTextKey || under != m_textUnder) {
        drawTextPicture(painter, toDevice, box, under);
        m_copiedTextKey = key;
    }
    // Back to device pixels for the copy; the painter's clip stays as it is.
    const QPointF redirection =
        toDevice.map(QPointF()) - painter.combinedTransform().map(QPointF());
    painter.save();
    painter.resetTransform();
    painter.translate(-redirection);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(box.topLeft(), m_textDrawn);
    painter.restore();
    return true;
}

// Draws the text onto a copy of the pixels under it, as it would be drawn on
// the device: same transform up to whole pixels, same hints, same resolution.
void QZint::drawTextPicture(const QPainter &painter, const QTransform &toDevice, const QRect &box,
                            const QImage &under)
{
    m_textUnder = under;
    m_textDrawn = under.copy();
    m_textDrawn.setDotsPerMeterX(dotsPerMeter(painter.device()->logicalDpiX()));
    m_textDrawn.setDotsPerMeterY(dotsPerMeter(painter.device()->logicalDpiY()));
    QPainter picture(&m_textDrawn);
    picture.setRenderHints(painter.renderHints(), true);
    picture.setTransform(toDevice * QTransform::fromTranslate(-box.x(), -box.y()));
    paintTexts(picture);
}

} // namespace Zint
