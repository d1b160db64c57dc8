#pragma once

#include <QSize>

class QPainter;
class QRect;
class QRectF;

// Paints the white label area with its dashed grid and its right and bottom
// border.
class SceneGrid
{
public:
    // `rect` is the label area; its right and bottom are the last column and
    // row inside it. `exposed` is the part being painted.
    void paintGrid(QPainter *painter, const QRect &rect, const QRectF &exposed) const;

    QSize cellSize{20, 20};
};
