#include "canvas/drawscene.h"

#include "canvas/drawtool.h"
#include "canvas/scenegrid.h"
#include "canvas/scenestock.h"
#include "items/rendercontext.h"
#include "items/shapeops.h"

#include <QGraphicsRectItem>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QPainter>
#include <QtMath>

namespace
{

// A permanent plain rectangle item (type 3); walks over the scene's items
// tell it apart from shapes by its type. Its pen leaves a dot at the origin,
// an editing aid that outputs leave out.
class SceneMarker : public QGraphicsRectItem
{
public:
    SceneMarker() : QGraphicsRectItem(QRectF(0, 0, 0, 0)) {}
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override
    {
        if (renderContextFor(this, painter).editingAids)
            QGraphicsRectItem::paint(painter, option, widget);
    }
};

} // namespace

DrawScene::DrawScene(QObject *parent) : QGraphicsScene(parent), grid(new SceneGrid)
{
    auto *marker = new SceneMarker;
    marker->setAcceptHoverEvents(true);
    addItem(marker);
}

DrawScene::~DrawScene()
{
    delete grid;
}

void DrawScene::setView(QGraphicsView *view)
{
    viewWidget = view;
}

QGraphicsView *DrawScene::view() const
{
    return viewWidget.data();
}

void DrawScene::mouseEvent(QGraphicsSceneMouseEvent *event)
{
    switch (event->type()) {
    case QEvent::GraphicsSceneMousePress:
        QGraphicsScene::mousePressEvent(event);
        break;
    case QEvent::GraphicsSceneMouseMove:
        QGraphicsScene::mouseMoveEvent(event);
        break;
    case QEvent::GraphicsSceneMouseRelease:
        QGraphicsScene::mouseReleaseEvent(event);
        break;
    default:
        break;
    }
}

namespace
{

QPointF nudgeFor(int key)
{
    switch (key) {
    case Qt::Key_Left:
        return {-1, 0};
    case Qt::Key_Up:
        return {0, -1};
    case Qt::Key_Right:
        return {1, 0};
    case Qt::Key_Down:
        return {0, 1};
    default:
        return {0, 0};
    }
}

bool isArrowKey(int key)
{
    return key == Qt::Key_Left || key == Qt::Key_Up || key == Qt::Key_Right || key == Qt::Key_Down;
}

} // namespace

void DrawScene::keyPressEvent(QKeyEvent *event)
{
    const QPointF offset = nudgeFor(event->key());
    // A modifier pressed before the arrow must not end the nudge: only an
    // arrow starts one, and only its release (or another key) reports it.
    if (isArrowKey(event->key()))
        nudged = true;
    nudgeOffset += offset;
    if (isArrowKey(event->key())) {
        const QList<QGraphicsItem *> items = selectedItems();
        for (QGraphicsItem *item : items)
            item->moveBy(offset.x(), offset.y());
    }
    QGraphicsScene::keyPressEvent(event);
}

void DrawScene::keyReleaseEvent(QKeyEvent *event)
{
    // A held arrow repeats press and release; the nudge ends, and becomes
    // one step, only when the key is really let go.
    if (event->isAutoRepeat() && isArrowKey(event->key())) {
        QGraphicsScene::keyReleaseEvent(event);
        return;
    }
    // Releasing a modifier after the arrow reports nothing more; a nudge
    // that moved nothing is no edit.
    if (nudged && !nudgeOffset.isNull() && !selectedItems().isEmpty())
        emit itemMoved(nullptr, nudgeOffset);
    nudged = false;
    nudgeOffset = QPointF(0, 0);
    QGraphicsScene::keyReleaseEvent(event);
}

// The scene never runs the default mouse handling by itself: the current
// tool decides, and calls mouseEvent() when it wants it.
void DrawScene::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    if (DrawTool *tool = DrawTool::findTool(DrawTool::currentShape))
        tool->mousePressEvent(event, this);
}

void DrawScene::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    if (DrawTool *tool = DrawTool::findTool(DrawTool::currentShape))
        tool->mouseMoveEvent(event, this);
}

void DrawScene::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    if (DrawTool *tool = DrawTool::findTool(DrawTool::currentShape))
        tool->mouseReleaseEvent(event, this);
}

void DrawScene::mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event)
{
    if (DrawTool *tool = DrawTool::findTool(DrawTool::currentShape))
        tool->mouseDoubleClickEvent(event, this);
    emit doubleClickHandled();
}

void DrawScene::drawBackground(QPainter *painter, const QRectF &rect)
{
    // Outputs get the white label alone: no grey surround, no grid.
    const bool editing = renderContext(painter).editingAids;
    const std::optional<QPainterPath> shape = SceneStock::labelShape(this);
    if (!shape) {
        const auto under = [this, editing, &rect](QPainter *p) {
            if (editing)
                QGraphicsScene::drawBackground(p, rect);
            p->fillRect(sceneRect(), Qt::white);
        };
        if (editing)
            grid->paintGrid(painter, sceneRect().toRect(), rect, under);
        else
            under(painter);
        return;
    }
    if (editing)
        QGraphicsScene::drawBackground(painter, rect);
    // A rounded or round label: white and gridded only within its shape,
    // outlined on the canvas so its edge is seen where items meet it.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->fillPath(*shape, Qt::white);
    if (editing) {
        painter->save();
        painter->setClipPath(*shape, Qt::IntersectClip);
        // The grid's square border would cut across the rounded corners; it
        // is pushed outside the shape, whose own outline follows.
        const QRectF label = sceneRect();
        grid->paintGrid(painter,
                        QRect(qFloor(label.left()), qFloor(label.top()), qCeil(label.width()) + 2,
                              qCeil(label.height()) + 2),
                        rect);
        painter->restore();
        painter->setPen(QPen(Qt::gray, 0));
        painter->setBrush(Qt::NoBrush);
        painter->drawPath(*shape);
    }
    painter->restore();
}

void DrawScene::announceItemEdited(QGraphicsItem *item)
{
    if (auto *scene = item ? qobject_cast<DrawScene *>(item->scene()) : nullptr)
        emit scene->itemEdited(item);
}

QRectF DrawScene::boxOf(const QGraphicsItem *item)
{
    return item->mapToScene(ShapeOps::localRect(item)).boundingRect();
}

SnapResult DrawScene::snapSelection(const QRectF &moving, double tolerance) const
{
    if (!snapping)
        return {};
    SnapTargets targets;
    targets.label = sceneRect();
    targets.gridStep = grid->cellSize.width();
    for (QGraphicsItem *item : items()) {
        if (!item->parentItem() && !item->isSelected() && ShapeOps::isShape(item))
            targets.items << boxOf(item);
    }
    // The same reach on screen at every zoom.
    const double scale = viewWidget ? viewWidget->transform().m11() : 1.0;
    return snapBox(moving, targets, tolerance / (scale > 0 ? scale : 1.0));
}

void DrawScene::showGuides(const QVector<QLineF> &guides)
{
    if (guides == shownGuides)
        return;
    // Old and new lines are repainted, so none stays behind as a trail.
    const auto invalidateLines = [this](const QVector<QLineF> &lines) {
        for (const QLineF &line : lines)
            invalidate(QRectF(line.p1(), line.p2()).normalized().adjusted(-2, -2, 2, 2),
                       ForegroundLayer);
    };
    invalidateLines(shownGuides);
    shownGuides = guides;
    invalidateLines(shownGuides);
}

void DrawScene::drawForeground(QPainter *painter, const QRectF &rect)
{
    Q_UNUSED(rect)
    if (shownGuides.isEmpty() || !renderContext(painter).editingAids)
        return;
    painter->save();
    QPen pen(QColor(255, 0, 160));
    pen.setCosmetic(true);
    pen.setStyle(Qt::DashLine);
    painter->setPen(pen);
    painter->drawLines(shownGuides);
    painter->restore();
}
