// Painting half of the renderer: the library's vector description drawn with
// our bar-width reduction and our own text font.
#include "barcode/zintrenderer.h"

#include "barcode/barwidthreduction.h"
#include "barcode/dotgrid.h"

#include <QPainter>
#include <QPainterPath>
#include <zint.h>

#include <cmath>

namespace Zint
{

namespace
{

// Colour indices of the library's vector rectangles (Ultracode colours).
QColor rectangleColour(int index, const QColor &barColour)
{
    switch (index) {
    case -1:
        return barColour;
    case 1:
        return Qt::cyan;
    case 2:
        return Qt::blue;
    case 3:
        return Qt::magenta;
    case 4:
        return Qt::red;
    case 5:
        return Qt::yellow;
    case 6:
        return Qt::green;
    case 8:
        return Qt::white;
    default:
        return Qt::black;
    }
}

constexpr double kHexagonHalfWidth = 0.4330127018922193; // sqrt(3) / 4

} // namespace

void QZint::render(QPainter &painter, const QRectF &target, const DotGrid::Device *dots)
{
    const bool ok = encodeForPainting();
    painter.save();
    if (ok)
        paintSymbol(painter, target, dots);
    else
        paintError(painter, target);
    painter.restore();
}

// Items paint with their outline pen, which is often no pen at all: the error
// text then takes the bar colour so that it is seen.
void QZint::paintError(QPainter &painter, const QRectF &target) const
{
    painter.setRenderHint(QPainter::Antialiasing, true);
    if (painter.pen().style() == Qt::NoPen)
        painter.setPen(QPen(m_fgColor));
    QFont font(QStringLiteral("Helvetica"));
    font.setPointSize(14);
    painter.setFont(font);
    painter.drawText(target, Qt::AlignCenter | Qt::TextWordWrap, m_lastError);
}

void QZint::paintSymbol(QPainter &painter, const QRectF &target, const DotGrid::Device *dots)
{
    const qreal width = m_vectorWidth;
    const qreal height = m_vectorHeight;
    if (width <= 0 || height <= 0)
        return;
    // The library scales every vector length by the symbol's scale, with a
    // floor; one module is that many vector units.
    const qreal module = std::max(0.2f, m_symbol->scale * 2.0f);
    qreal dotsPerUnit = 0;
    if (const std::optional<DotGrid::AlignedSymbol> aligned = DotGrid::alignedSymbolTransform(
            painter, dots, target, QSizeF(width, height), module, m_text)) {
        // Snapping may make the symbol a little larger than its item; it is
        // not cut off there, or bars would be lost.
        painter.setWorldTransform(aligned->worldTransform);
        dotsPerUnit = aligned->dotsPerVectorUnit;
    } else {
        painter.setClipRect(target, Qt::IntersectClip);
        // Keep the aspect ratio and centre the symbol in the target.
        const qreal byWidth = target.width() / width;
        const qreal byHeight = target.height() / height;
        const qreal factor = byWidth < byHeight ? byWidth : byHeight;
        painter.translate(target.x() + (target.width() - width * factor) / 2,
                          target.y() + (target.height() - height * factor) / 2);
        painter.scale(factor, factor);
    }

    painter.fillRect(QRectF(0, 0, width, height), m_bgColor);
    paintRectangles(painter, dotsPerUnit);
    paintHexagons(painter);
    paintCircles(painter);
    if (!copyTexts(painter))
        paintTexts(painter);
}

// Every bar, border side and separator loses the same width about its centre
// line; rectangles spanning more than half the symbol keep their width. On a dot
// grid (`dotsPerUnit` dots to a vector unit) the narrowing is a whole number
// of dots, so that the bars' edges stay on the dots.
void QZint::paintRectangles(QPainter &painter, qreal dotsPerUnit) const
{
    for (const zint_vector_rect *rect = m_symbol->vector->rectangles; rect; rect = rect->next) {
        qreal reduction = barReduction(rect->width, m_vectorWidth, vectorModule(m_symbol), m_bwr);
        if (dotsPerUnit > 0)
            reduction = std::round(reduction * dotsPerUnit / 2) * 2 / dotsPerUnit;
        painter.fillRect(
            QRectF(rect->x + reduction / 2, rect->y, rect->width - reduction, rect->height),
            rectangleColour(rect->colour, m_fgColor));
    }
}

void QZint::paintHexagons(QPainter &painter) const
{
    const zint_vector_hexagon *hexagon = m_symbol->vector->hexagons;
    if (!hexagon)
        return;
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QBrush brush(m_fgColor);
    float diameter = -1;
    qreal half = 0, quarter = 0, side = 0;
    for (; hexagon; hexagon = hexagon->next) {
        if (hexagon->diameter != diameter) {
            diameter = hexagon->diameter;
            half = diameter / 2.0;
            quarter = diameter / 4.0;
            side = kHexagonHalfWidth * diameter;
        }
        const qreal x = hexagon->x;
        const qreal y = hexagon->y;
        QPainterPath path(QPointF(x, y + half));
        path.lineTo(x + side, y + quarter);
        path.lineTo(x + side, y - quarter);
        path.lineTo(x, y - half);
        path.lineTo(x - side, y - quarter);
        path.lineTo(x - side, y + quarter);
        path.closeSubpath();
        painter.fillPath(path, brush);
    }
}

// A circle with an outline width is a ring; without one it is a disc of the
// exact diameter (no cosmetic outline around it).
void QZint::paintCircles(QPainter &painter) const
{
    const zint_vector_circle *circle = m_symbol->vector->circles;
    if (!circle)
        return;
    painter.setRenderHint(QPainter::Antialiasing, true);
    for (; circle; circle = circle->next) {
        const QColor colour = circle->colour ? m_bgColor : m_fgColor;
        if (circle->width != 0) {
            painter.setPen(QPen(colour, circle->width));
            painter.setBrush(Qt::NoBrush);
        } else {
            painter.setPen(Qt::NoPen);
            painter.setBrush(colour);
        }
        const qreal radius = circle->diameter / 2.0;
        painter.drawEllipse(QPointF(circle->x, circle->y), radius, radius);
    }
}

// The human-readable text is drawn in the user's font, not the library's; its
// pixel size follows the magnification. A font given only in points has no
// pixel size and keeps its point size.
QFont QZint::textFont() const
{
    QFont font(m_font);
    const int pixelSize = int(m_font.pixelSize() * m_scale);
    if (pixelSize > 0)
        font.setPixelSize(pixelSize);
    return font;
}

// Centred and right-aligned strings are placed by their width in the font
// as the painter's device measures it. The strings are kept as text and
// drawn by drawText(): a QStaticText places glyphs at fractional positions
// a little differently, and the text would not look as it always has.
void QZint::layOutTexts(const QPainter &painter, const QFont &font)
{
    m_texts.clear();
    m_textArea = QRectF();
    ++m_textLayoutGeneration;
    m_textFont = font;
    m_textDpi = painter.device()->logicalDpiY();
    const QFontMetrics metrics(font, painter.device());
    for (const zint_vector_string *string = m_symbol->vector->strings; string;
         string = string->next) {
        const QString text = QString::fromUtf8(reinterpret_cast<const char *>(string->text));
        qreal x = string->x;
        if (string->halign != 1) {
            const int textWidth = metrics.boundingRect(text).width();
            x = string->halign == 2 ? string->x - textWidth : string->x - textWidth / 2.0;
        }
        m_texts.append({text, QPointF(x, string->y)});
    }
}

void QZint::paintTexts(QPainter &painter)
{
    if (!m_symbol->vector->strings)
        return;
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(m_fgColor));
    const QFont font = textFont();
    painter.setFont(font);
    if (m_texts.isEmpty() || font != m_textFont || painter.device()->logicalDpiY() != m_textDpi)
        layOutTexts(painter, font);
    for (const PaintedText &text : qAsConst(m_texts))
        painter.drawText(text.baseline, text.text);
}

} // namespace Zint
