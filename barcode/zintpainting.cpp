// Painting half of the renderer: the symbol's outline (symboloutline.h)
// placed in the target, and the human-readable text in our own font.
#include "barcode/zintrenderer.h"

#include "barcode/dotgrid.h"
#include "barcode/symboloutline.h"

#include <QPainter>
#include <zint.h>

#include <algorithm>

namespace Zint
{

void QZint::render(QPainter &painter, const QRectF &target, const DotGrid::Device *dots)
{
    const bool ok = encodeForPainting();
    if (ok && !dots && copySymbol(painter, target))
        return;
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
    painter.drawText(target, Qt::AlignCenter | Qt::TextWordWrap, userError());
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

    SymbolOutline::Style style;
    style.bar = m_fgColor;
    style.space = m_bgColor;
    style.bwr = m_bwr;
    style.dotsPerUnit = dotsPerUnit;
    if (!m_plotMade) {
        m_plot = VectorPlot(m_symbol);
        m_plotMade = true;
    }
    painter.save();
    SymbolOutline::paint(painter, m_symbol, m_plot, style);
    painter.restore();
    if (!m_keepPlot) {
        m_plot = VectorPlot();
        m_plotMade = false;
    }
    if (!copyTexts(painter))
        paintTexts(painter);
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
