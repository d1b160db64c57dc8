#pragma once

class QPainter;
class QStyleOptionGraphicsItem;

// The editing aids of the canvas: the label's grid, the blue stretch-origin
// crosses, selection frames, size and control handles and the scene's marker
// item. They help while a label is edited and have no place on a printed or
// exported label.
//
// Outputs paint the very scene the canvas shows; instead of changing the
// selection or hiding items they mark the painter they paint with as clean
// for as long as they paint, and everything that draws an aid asks here
// first. The canvas never marks its painters, so it keeps every aid.
namespace EditingAids
{

// False while `painter` paints for an output that leaves the aids out.
bool shownOn(const QPainter *painter);

// True when the item painted with `option` is selected and its selection
// aids (frame, control lines) may be drawn on `painter`.
bool selectionShownOn(const QPainter *painter, const QStyleOptionGraphicsItem *option);

// Marks `painter` as clean from construction to destruction. Scopes nest;
// the painter must outlive the scope.
class HiddenScope
{
public:
    explicit HiddenScope(const QPainter *painter);
    ~HiddenScope();
    HiddenScope(const HiddenScope &) = delete;
    HiddenScope &operator=(const HiddenScope &) = delete;

private:
    const QPainter *m_painter;
};

} // namespace EditingAids
