/*
 * Adds zoom and pan to one graphics view through an event filter on the view and its viewport. Key
 * and focus events on the view track whether Space is held; wheel and mouse events on the viewport
 * drive zooming and panning, and a true return keeps them from the view and its tools. Panning
 * state (active flag, starting button, last position) persists between press, move and release.
 * zoomAbout and fitLabel are static and work on any view, refreshing rulers only on a label view.
 */
#include "view/viewnavigator.h"

#include "view/drawview.h"

#include <QGraphicsView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace
{
// The label view's rulers follow its zoom; plain views have none.
void refreshRulers(QGraphicsView *view)
{
    // The cast yields null for views without rulers, which are left alone.
    if (auto *labelView = qobject_cast<DrawView *>(view))
        labelView->updateRuler();
}
} // namespace

// Parented to the view so it is deleted with it; mouse and wheel events arrive at the viewport,
// keys at the view.
ViewNavigator::ViewNavigator(QGraphicsView *view) : QObject(view), m_view(view)
{
    view->installEventFilter(this);
    view->viewport()->installEventFilter(this);
}

void ViewNavigator::zoomAbout(QGraphicsView *view, double factor, const QPoint &viewportPos)
{
    // The horizontal scale stands for the zoom. Example: at 38 a factor of 1.2 gives 45.6, clamped
    // to 40, so the view scales by 40/38.
    const double current = view->transform().m11();
    const double target = std::clamp(current * factor, MinimumZoom, MaximumZoom);
    // A degenerate or mirrored scale, or a clamp that leaves the zoom unchanged, does nothing.
    if (current <= 0 || qFuzzyCompare(target, current))
        return;
    const QPointF anchor = view->mapToScene(viewportPos);
    const QGraphicsView::ViewportAnchor oldAnchor = view->transformationAnchor();
    // Without an anchor the scale moves nothing by itself; the scroll bars then correct the drift,
    // though their range limits may keep the point from landing exactly.
    view->setTransformationAnchor(QGraphicsView::NoAnchor);
    view->scale(target / current, target / current);
    view->setTransformationAnchor(oldAnchor);
    // Scroll so that the anchor is back under the pointer.
    const QPoint drift = view->mapFromScene(anchor) - viewportPos;
    view->horizontalScrollBar()->setValue(view->horizontalScrollBar()->value() + drift.x());
    view->verticalScrollBar()->setValue(view->verticalScrollBar()->value() + drift.y());
    refreshRulers(view);
}

void ViewNavigator::fitLabel(QGraphicsView *view)
{
    if (!view->scene())
        return;
    view->fitInView(view->scene()->sceneRect(), Qt::KeepAspectRatio);
    refreshRulers(view);
}

bool ViewNavigator::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_view) {
        // Space is only a modifier for dragging; held keys repeat.
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
            auto *key = static_cast<QKeyEvent *>(event);
            // Auto-repeated presses are ignored so the state follows only real presses and
            // releases; every Space event is consumed.
            if (key->key() == Qt::Key_Space && !key->isAutoRepeat())
                setSpaceHeld(event->type() == QEvent::KeyPress);
            if (key->key() == Qt::Key_Space)
                return true;
        } else if (event->type() == QEvent::FocusOut) {
            // The release may go to another widget, so losing focus counts as letting go.
            setSpaceHeld(false);
        }
        return false;
    }
    switch (event->type()) {
    case QEvent::Wheel:
        return wheel(static_cast<QWheelEvent *>(event));
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        return mousePress(static_cast<QMouseEvent *>(event));
    case QEvent::MouseMove:
        return mouseMove(static_cast<QMouseEvent *>(event));
    case QEvent::MouseButtonRelease:
        return mouseRelease(static_cast<QMouseEvent *>(event));
    default:
        return false;
    }
}

bool ViewNavigator::wheel(QWheelEvent *event)
{
    // Without Ctrl the wheel scrolls as usual.
    if (!(event->modifiers() & Qt::ControlModifier))
        return false;
    const int delta = event->angleDelta().y();
    // One notch of 120 zooms by 1.2; a 60-unit step zooms by about 1.095, and negative deltas zoom
    // out. A Ctrl wheel event with no vertical motion is still consumed.
    if (delta != 0)
        zoomAbout(m_view, std::pow(WheelStep, delta / 120.0), event->position().toPoint());
    event->accept();
    return true;
}

bool ViewNavigator::mousePress(QMouseEvent *event)
{
    const bool pan =
        event->button() == Qt::MiddleButton || (m_spaceHeld && event->button() == Qt::LeftButton);
    // Other presses are swallowed while a pan is active and passed on otherwise; double-clicks
    // come through here too.
    if (!pan)
        return m_panning; // other buttons wait until the drag ends
    m_panning = true;
    m_panButton = event->button();
    m_lastPos = event->pos();
    m_view->viewport()->setCursor(Qt::ClosedHandCursor);
    return true;
}

bool ViewNavigator::mouseMove(QMouseEvent *event)
{
    if (!m_panning)
        return false;
    // Scroll bars move against the pointer, so the label follows the hand: dragging 10 pixels
    // right lowers the horizontal value by 10.
    const QPoint delta = event->pos() - m_lastPos;
    m_lastPos = event->pos();
    m_view->horizontalScrollBar()->setValue(m_view->horizontalScrollBar()->value() - delta.x());
    m_view->verticalScrollBar()->setValue(m_view->verticalScrollBar()->value() - delta.y());
    return true;
}

bool ViewNavigator::mouseRelease(QMouseEvent *event)
{
    if (!m_panning)
        return false;
    // Only the button that started the pan ends it; other releases during a pan are swallowed.
    if (event->button() == m_panButton) {
        m_panning = false;
        m_panButton = Qt::NoButton;
        // Restores the cursor for the current Space state: open hand if still held, default
        // otherwise.
        setSpaceHeld(m_spaceHeld);
    }
    return true;
}

void ViewNavigator::setSpaceHeld(bool held)
{
    m_spaceHeld = held;
    // During a pan the closed-hand cursor stays; only the state is recorded.
    if (m_panning)
        return;
    if (held)
        m_view->viewport()->setCursor(Qt::OpenHandCursor);
    else
        m_view->viewport()->unsetCursor();
}
