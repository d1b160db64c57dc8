#pragma once

#include <QImage>
#include <QRect>
#include <QSize>
#include <QTransform>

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
    // `rect` is the label area; its right and bottom are the last column and
    // row inside it. `exposed` is the part being painted.
    void paintGrid(QPainter *painter, const QRect &rect, const QRectF &exposed) const;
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
    bool paintFromCache(QPainter *painter, const QRect &rect, const QRectF &exposed) const;

    mutable CacheKey m_cacheKey;
    mutable QImage m_cache;
    // Where the picture is wholly opaque (the label inside its border).
    mutable QRect m_cacheOpaque;
};
