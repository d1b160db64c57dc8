#pragma once

#include <QObject>
#include <QPoint>

class QGraphicsView;
class QMouseEvent;
class QWheelEvent;

// The canvas habits of drawing programs on one label view: Ctrl + wheel
// zooms about the pointer, the middle button (or Space held with the left
// button) drags the label around. Installed on the view and its viewport;
// what it handles never reaches the drawing tools.
class ViewNavigator : public QObject
{
    Q_OBJECT
public:
    static constexpr double MinimumZoom = 0.05;
    static constexpr double MaximumZoom = 40.0;
    static constexpr double WheelStep = 1.2; // per notch of 120

    // Owned by the view.
    explicit ViewNavigator(QGraphicsView *view);

    // Scales by `factor` keeping the scene point under `viewportPos` in
    // place; the zoom stays within the limits above.
    static void zoomAbout(QGraphicsView *view, double factor, const QPoint &viewportPos);
    // Shows the whole label (the scene rectangle) as large as the window allows.
    static void fitLabel(QGraphicsView *view);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool wheel(QWheelEvent *event);
    bool mousePress(QMouseEvent *event);
    bool mouseMove(QMouseEvent *event);
    bool mouseRelease(QMouseEvent *event);
    void setSpaceHeld(bool held);

    QGraphicsView *m_view;
    bool m_panning = false;
    bool m_spaceHeld = false;
    Qt::MouseButton m_panButton = Qt::NoButton;
    QPoint m_lastPos;
};
