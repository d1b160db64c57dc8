#pragma once

#include <QColor>
#include <QGraphicsRectItem>

// Visibility states of a handle. Shape items only use HandleOff and
// HandleActive; HandleInactive exists for handles that are shown but idle.
enum HandleState { HandleOff = 0, HandleInactive = 1, HandleActive = 2 };

// A small square (size handle) or circle (control point) drawn at a place of
// its shape. It is a child item of the shape and keeps its size in device
// pixels whatever the zoom and the shape's rotation. Its item type stays the
// plain rectangle type (3), which is how walks over items tell it apart.
class SizeHandleRect : public QGraphicsRectItem
{
public:
    SizeHandleRect(QGraphicsItem *parent, int number, bool controlStyle = false);

    // Shows or hides the handle; does nothing when the state is unchanged.
    void setState(HandleState s);

    int number;        // 1-8 size handles, 9 and above control points
    bool controlStyle; // drawn as a circle instead of a square
    HandleState state = HandleOff;
    QColor borderColor = QColor(QStringLiteral("white"));

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
               QWidget *widget = nullptr) override;

protected:
    void hoverEnterEvent(QGraphicsSceneHoverEvent *event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent *event) override;
};
