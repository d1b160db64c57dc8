#pragma once

#include <QImage>
#include <QRect>
#include <QSize>
#include <QTransform>

#include <functional>

class QPainter;
class QRectF;

// Paints the white label area with its dashed grid and its right and bottom
// border.
//
// A dashed line is stroked dash by dash, and a large label has thousands of
// dashes: painted on a raster device at a scale and offset it was painted at
// before, the grid is copied from a picture of it made then, which gives the
// very pixels painting would.
class SceneGrid
{
public:
    // What is painted under the grid (the surround, the white label); the
    // grid may restrict the painter's clip to the pixels it does not cover.
    using Underlay = std::function<void(QPainter *)>;

    // `rect` is the label area; its right and bottom are the last column and
    // row inside it. `exposed` is the part being painted. `under`, when
    // given, is painted first.
    void paintGrid(QPainter *painter, const QRect &rect, const QRectF &exposed,
                   const Underlay &under = {}) const;
    // The same, always stroked line by line.
    void paintGridDirectly(QPainter *painter, const QRect &rect, const QRectF &exposed) const;

    QSize cellSize{20, 20};

private:
    // What decides the picture's pixels: the label area, the cells and the
    // transform they are painted with.
    struct CacheKey {
        QRect rect;
        QSize cellSize;
        QTransform transform;
        bool operator==(const CacheKey &other) const;
    };
    bool paintFromCache(QPainter *painter, const QRect &rect, const QRectF &exposed,
                        const Underlay &under) const;

    mutable CacheKey m_cacheKey;
    mutable QImage m_cache;
    // Where the picture is wholly opaque (the label inside its border).
    mutable QRect m_cacheOpaque;
};
