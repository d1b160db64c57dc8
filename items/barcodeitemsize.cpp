// Sizing half of the barcode item: the symbol prints at its magnification,
// and the box follows it.
#include "items/barcodeitem.h"

#include "barcode/zintrenderer.h"
#include "items/rendercontext.h"

#include <QMetaObject>
#include <QTransform>
#include <zint.h>

#include <cmath>

namespace
{

// Symbols whose height follows their width: dragging either side sets the
// magnification.
bool fixedAspect(int symbology)
{
    return ZBarcode_Cap(symbology, ZINT_CAP_FIXED_RATIO) != 0;
}

} // namespace

Zint::QZint &BarcodeItem::paintRenderer() const
{
    // Made when first needed: a loaded label's items that are never shown
    // or sized (films of another page) need none.
    if (!m_paintRenderer)
        m_paintRenderer = std::make_unique<Zint::QZint>();
    return *m_paintRenderer;
}

QRectF BarcodeItem::symbolTarget(const Zint::QZint &renderer) const
{
    if (fitToBox)
        return m_localRect;
    // At the magnification's own size, centred: a record whose content is
    // longer than the one the box follows prints wider, not squeezed.
    const QSizeF size(renderer.vectorWidth(), renderer.vectorHeight());
    QRectF target(QPointF(), size);
    target.moveCenter(m_localRect.center());
    return target;
}

QSizeF BarcodeItem::symbolSize() const
{
    Zint::QZint &renderer = paintRenderer();
    pushSettings(renderer, BarcodeOutput::Paint, recordShownFor(this));
    if (!renderer.encode())
        return QSizeF();
    return QSizeF(renderer.vectorWidth(), renderer.vectorHeight());
}

void BarcodeItem::followSymbol()
{
    if (fitToBox)
        return;
    const QSizeF size = symbolSize();
    // Exactly the symbol's size: a box read back from a design, whose
    // numbers were rounded, takes the very size its source had.
    if (size.isEmpty() || size == m_localRect.size())
        return;
    QRectF box(QPointF(), size);
    box.moveCenter(m_localRect.center());
    prepareGeometryChange();
    m_localRect = box;
    width = box.width();
    height = box.height();
    initialRect = box;
    m_dragMeasured = false;
    placeHandles();
    update();
}

// Painting must not change the geometry it paints; the box follows once
// the paint is over.
void BarcodeItem::followSymbolLater()
{
    if (m_followQueued)
        return;
    m_followQueued = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_followQueued = false;
            followSymbol();
        },
        Qt::QueuedConnection);
}

void BarcodeItem::scaleBy(int handle, double sx, double sy, const QPointF &anchor)
{
    if (fitToBox) {
        RectLikeItem::scaleBy(handle, sx, sy, anchor);
        return;
    }
    if (!adjustScaleFactors(handle, sx, sy))
        return;
    if (!m_dragMeasured) {
        const QSizeF start = symbolSize();
        if (start.isEmpty()) {
            // Nothing to measure a magnification by: the box stretches.
            RectLikeItem::scaleBy(handle, sx, sy, anchor);
            return;
        }
        m_dragStartWidth = start.width();
        m_dragStartHeights = {start.height(), paintRenderer().encodedHeight(), scale};
        m_dragMeasured = true;
    }
    QTransform t;
    t.translate(anchor.x(), anchor.y());
    t.scale(sx, sy);
    t.translate(-anchor.x(), -anchor.y());
    const QRectF wanted = t.mapRect(initialRect);

    const bool widthHandle = handle != 2 && handle != 6;
    const bool heightHandle = handle != 4 && handle != 8;
    const float startScale = m_dragStartHeights.scale;
    if (widthHandle)
        scale = SymbolSize::scaleForWidth(wanted.width(), m_dragStartWidth, startScale);
    else if (fixedAspect(barcode_type))
        scale = SymbolSize::scaleForWidth(wanted.height(), m_dragStartHeights.symbol, startScale);
    if (heightHandle && !fixedAspect(barcode_type)) {
        const float bars =
            SymbolSize::barHeightForHeight(wanted.height(), m_dragStartHeights, scale);
        barHeight = std::round(bars * 10.0f) / 10.0f;
    }

    const QSizeF size = symbolSize();
    if (size.isEmpty())
        return;
    // The anchor keeps its place on the box, as in a plain stretch.
    const qreal fx =
        initialRect.width() > 0 ? (anchor.x() - initialRect.left()) / initialRect.width() : 0;
    const qreal fy =
        initialRect.height() > 0 ? (anchor.y() - initialRect.top()) / initialRect.height() : 0;
    stretchOrigin = anchor;
    prepareGeometryChange();
    m_localRect = QRectF(anchor.x() - fx * size.width(), anchor.y() - fy * size.height(),
                         size.width(), size.height());
    width = m_localRect.width();
    height = m_localRect.height();
    placeHandles();
    update();
}

void BarcodeItem::commitGeometry()
{
    followSymbol();
    RectLikeItem::commitGeometry();
    m_dragMeasured = false;
}
