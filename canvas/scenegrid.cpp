#include "canvas/scenegrid.h"

#include <QPaintEngine>
#include <QPainter>
#include <QRect>
#include <QRegion>

#include <algorithm>
#include <cmath>

namespace
{

// The grid positions from `first` in steps of `step` whose lines can touch
// [from, to]: one step of margin on either side, and never past `last`.
struct GridRun {
    qint64 begin;
    qint64 end;
};

GridRun linesCrossing(int first, int last, int step, qreal from, qreal to)
{
    const qint64 skipped = std::max<qint64>(0, qint64(std::floor((from - first) / step)) - 1);
    const qint64 begin = first + skipped * step;
    const qint64 end = std::min<qint64>(last, qint64(std::ceil(to)) + step);
    return {begin, end};
}

// The rectangle of a picture's wholly opaque pixels (the white label the
// grid is drawn on), or none when they do not form one.
QRect opaqueRectangle(const QImage &image)
{
    const auto opaque = [&image](int x, int y) {
        return qAlpha(reinterpret_cast<const QRgb *>(image.constScanLine(y))[x]) == 255;
    };
    // The first opaque pixel in reading order is the top left corner.
    int left = -1;
    int top = 0;
    for (; top < image.height() && left < 0; ++top) {
        for (int x = 0; x < image.width() && left < 0; ++x) {
            if (opaque(x, top))
                left = x;
        }
    }
    if (left < 0)
        return QRect();
    --top;
    int right = left;
    while (right + 1 < image.width() && opaque(right + 1, top))
        ++right;
    int bottom = top;
    while (bottom + 1 < image.height() && opaque(left, bottom + 1))
        ++bottom;
    const QRect candidate(QPoint(left, top), QPoint(right, bottom));
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (opaque(x, y) != candidate.contains(x, y))
                return QRect();
        }
    }
    return candidate;
}

// What lies under the copied part of the picture is replaced by it: a whole
// label's surround and white, painted and then overwritten, cost as much
// as the copy itself. They are painted around it only.
void paintUnderCopy(QPainter *painter, const QRect &copied, const SceneGrid::Underlay &under)
{
    painter->save();
    // The clip is set in device pixels with the world transform put back;
    // a painter with a window or viewport of its own keeps its whole clip.
    const QTransform world = painter->worldTransform();
    if (!copied.isEmpty() && painter->combinedTransform() == world) {
        const QRect everywhere(-0x1000000, -0x1000000, 0x2000000, 0x2000000);
        painter->resetTransform();
        painter->setClipRegion(QRegion(everywhere) - copied, Qt::IntersectClip);
        painter->setWorldTransform(world);
    }
    under(painter);
    painter->restore();
}

} // namespace

bool SceneGrid::CacheKey::operator==(const CacheKey &other) const
{
    return rect == other.rect && cellSize == other.cellSize && transform == other.transform;
}

namespace
{

// The pen the grid leaves set, as stroking it does.
QPen gridPen()
{
    return QPen(QColor(Qt::darkCyan), 0.2, Qt::DashLine);
}

} // namespace

void SceneGrid::paintGrid(QPainter *painter, const QRect &rect, const QRectF &exposed,
                          const Underlay &under) const
{
    if (paintFromCache(painter, rect, exposed, under)) {
        painter->setPen(gridPen());
        return;
    }
    if (under)
        under(painter);
    paintGridDirectly(painter, rect, exposed);
}

bool SceneGrid::paintFromCache(QPainter *painter, const QRect &rect, const QRectF &exposed,
                               const Underlay &under) const
{
    // Only a picture made with the very same transform gives the same
    // pixels (a transform that differs in its last bit may round a dash
    // differently); it starts at the device's origin so that it is painted
    // with that transform, and covers the label down to its far corner.
    constexpr qint64 maxCachePixels = 8'000'000;
    const QTransform t = painter->combinedTransform();
    if (!painter->paintEngine() || painter->paintEngine()->type() != QPaintEngine::Raster ||
        t.type() > QTransform::TxScale || t.m11() <= 0 || t.m22() <= 0)
        return false;
    // What lies left of or above the device's origin is never painted, on
    // the picture as on the device.
    const QRectF device = t.mapRect(QRectF(rect)).adjusted(-2, -2, 2, 2);
    const QSize size(int(std::ceil(device.right())), int(std::ceil(device.bottom())));
    if (size.isEmpty() || qint64(size.width()) * size.height() > maxCachePixels)
        return false;
    const CacheKey key{rect, cellSize, t};
    if (m_cache.isNull() || !(key == m_cacheKey)) {
        m_cache = QImage(size, QImage::Format_ARGB32_Premultiplied);
        if (m_cache.isNull())
            return false;
        m_cache.fill(Qt::transparent);
        QPainter picture(&m_cache);
        picture.setTransform(t);
        paintGridDirectly(&picture, rect, QRectF(rect));
        picture.end();
        m_cacheOpaque = opaqueRectangle(m_cache);
        m_cacheKey = key;
    }
    // Only the exposed part, as painting it would touch.
    const QRect target = t.mapRect(exposed)
                             .toAlignedRect()
                             .intersected(device.toAlignedRect())
                             .intersected(m_cache.rect());
    // Where the picture is opaque, blending it gives its own pixels: those
    // are copied, which costs a fraction of blending a whole label.
    const QRect copied = target & m_cacheOpaque;
    const bool copies = !copied.isEmpty() && painter->opacity() == 1.0 &&
                        painter->compositionMode() == QPainter::CompositionMode_SourceOver;
    if (under)
        paintUnderCopy(painter, copies ? copied : QRect(), under);
    painter->save();
    painter->resetTransform();
    if (copies) {
        for (const QRect &part : QRegion(target) - QRegion(copied))
            painter->drawImage(part, m_cache, part);
        painter->setCompositionMode(QPainter::CompositionMode_Source);
        painter->drawImage(copied, m_cache, copied);
    } else {
        painter->drawImage(target, m_cache, target);
    }
    painter->restore();
    return true;
}

void SceneGrid::paintGridDirectly(QPainter *painter, const QRect &rect, const QRectF &exposed) const
{
    painter->setPen(gridPen());
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->fillRect(rect, Qt::white);

    // Cells under a device pixel would only paint the label grey, and a label
    // far larger than the view would cost a line per cell: no lines then.
    // Otherwise only the lines crossing what is painted are drawn, each one
    // whole, so that its dashes fall where they always have.
    const qreal unitsToPixels = std::sqrt(std::abs(painter->combinedTransform().determinant()));
    const int step = std::min(cellSize.width(), cellSize.height());
    if (step > 0 && step * unitsToPixels >= 1) {
        // The lines stop short of the last column and row, which hold the border.
        const GridRun columns = linesCrossing(rect.left(), rect.right(), cellSize.width(),
                                              exposed.left(), exposed.right());
        for (qint64 x = columns.begin; x < columns.end; x += cellSize.width())
            painter->drawLine(int(x), rect.top(), int(x), rect.bottom());
        const GridRun rows = linesCrossing(rect.top(), rect.bottom(), cellSize.height(),
                                           exposed.top(), exposed.bottom());
        for (qint64 y = rows.begin; y < rows.end; y += cellSize.height())
            painter->drawLine(rect.left(), int(y), rect.right(), int(y));
    }

    painter->setPen(QPen(Qt::black, 0.2, Qt::SolidLine));
    painter->drawLine(rect.right(), rect.top(), rect.right(), rect.bottom());
    painter->drawLine(rect.left(), rect.bottom(), rect.right(), rect.bottom());
    painter->restore();
}
