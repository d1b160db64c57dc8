#pragma once

#include <Qt>

#include <functional>

class LabelDocument;

// The arrange menu's turns, flips and centring of the active label's
// selection, and Select All. Each changes every selected item together as
// one step of the label's history, or leaves none when nothing changes.
class ArrangeActions
{
public:
    using ActiveLabel = std::function<LabelDocument *()>;
    explicit ArrangeActions(ActiveLabel activeLabel);

    void selectAll();
    // Turns each selected item about its own centre; positive is clockwise
    // on screen.
    void rotate(double degrees);
    // Mirrors the selection's arrangement about its centre: positions,
    // turns and the corner points of lines and polygons. Content (text,
    // pictures, barcodes) is never drawn mirrored: a mirrored barcode
    // would not scan.
    void flip(Qt::Orientation orientation);
    // Moves the selection, as a whole, to the middle of the label across
    // (Qt::Horizontal) or down (Qt::Vertical).
    void centreOnLabel(Qt::Orientation orientation);

private:
    ActiveLabel m_activeLabel;
};
