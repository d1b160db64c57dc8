#pragma once

#include <QSize>

class QPainter;
class QRect;

// Paints the white label area with its dashed grid and its right and bottom
// border.
class SceneGrid
{
public:
    // `rect` is the label area; its right and bottom are the last column and
    // row inside it.
    void paintGrid(QPainter *painter, const QRect &rect) const;

    QSize cellSize{20, 20};
};
