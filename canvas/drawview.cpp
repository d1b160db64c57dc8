#include "canvas/drawview.h"

#include "canvas/drawscene.h"
#include "canvas/qtrulebar.h"

#include <QFileInfo>
#include <QMouseEvent>
#include <QUndoStack>

namespace
{
// The rulers are 16 pixels thick; the viewport starts just inside them.
constexpr int rulerThickness = 16;
constexpr double zoomFactor = 1.2;
} // namespace

int DrawView::sequenceNumber = 1;

DrawView::DrawView(DrawScene *scene)
    : QGraphicsView(scene, nullptr), m_undoStack(new QUndoStack(this))
{
    connect(m_undoStack, &QUndoStack::cleanChanged, this, &DrawView::updateModified);
    horizontalRuler = new QtRuleBar(Qt::Horizontal, this, this);
    verticalRuler = new QtRuleBar(Qt::Vertical, this, this);
    cornerBox = new QtCornerBox(this);
    setViewport(new QWidget);
    setAttribute(Qt::WA_DeleteOnClose);
}

DrawView::~DrawView()
{
    // The history goes first, while this is still a label window: clearing
    // it reports a change of its clean state that must reach no one.
    disconnect(m_undoStack, nullptr, this, nullptr);
    delete m_undoStack;
}

DrawScene *DrawView::drawScene() const
{
    return qobject_cast<DrawScene *>(scene());
}

void DrawView::zoomIn()
{
    scale(zoomFactor, zoomFactor);
    updateRuler();
}

void DrawView::zoomOut()
{
    scale(1 / zoomFactor, 1 / zoomFactor);
    updateRuler();
}

void DrawView::updateRuler()
{
    if (!scene())
        return;
    const QRectF viewRect(rect());
    const QPoint origin = mapFromScene(scene()->sceneRect().topLeft());
    // The view is always scaled uniformly, so m11 serves both axes.
    const double factor = 1.0 / transform().m11();

    const double left = (viewRect.left() - origin.x()) * factor;
    const double right = (viewRect.right() - rulerThickness - origin.x()) * factor;
    horizontalRuler->setRange(left, right, right - left);
    horizontalRuler->update();

    const double top = (viewRect.top() - origin.y()) * factor;
    const double bottom = (viewRect.bottom() - rulerThickness - origin.y()) * factor;
    // The negated span makes the label-width estimate count a minus sign.
    verticalRuler->setRange(top, bottom, top - bottom);
    verticalRuler->update();
}

void DrawView::newFile()
{
    untitled = true;
    const int number = sequenceNumber++;
    currentFile = QStringLiteral("Marquetta-design%1.xml").arg(number);
    setWindowTitle(currentFile + QStringLiteral("[*]"));
}

bool DrawView::isModified() const
{
    return m_changedOutsideHistory || !m_undoStack->isClean();
}

void DrawView::setModified(bool modified)
{
    m_changedOutsideHistory = modified;
    if (!modified)
        m_undoStack->setClean();
    updateModified();
}

void DrawView::updateModified()
{
    const bool modified = isModified();
    setWindowModified(modified);
    if (modified != m_wasModified) {
        m_wasModified = modified;
        emit modificationChanged(modified);
    }
}

void DrawView::setCurrentFile(const QString &fileName)
{
    currentFile = QFileInfo(fileName).canonicalFilePath();
    untitled = false;
    setModified(false);
    setWindowTitle(userFriendlyCurrentFile() + QStringLiteral("[*]"));
}

QString DrawView::userFriendlyCurrentFile() const
{
    return QFileInfo(currentFile).fileName();
}

void DrawView::mouseMoveEvent(QMouseEvent *event)
{
    const QPointF scenePos = mapToScene(event->pos());
    horizontalRuler->updatePosition(event->pos());
    verticalRuler->updatePosition(event->pos());
    emit positionChanged(int(scenePos.x()), int(scenePos.y()));
    QGraphicsView::mouseMoveEvent(event);
}

void DrawView::resizeEvent(QResizeEvent *event)
{
    QGraphicsView::resizeEvent(event);
    setViewportMargins(rulerThickness - 1, rulerThickness - 1, 0, 0);
    horizontalRuler->resize(width() - rulerThickness - 1, rulerThickness);
    horizontalRuler->move(rulerThickness, 0);
    verticalRuler->resize(rulerThickness, height() - rulerThickness - 1);
    verticalRuler->move(0, rulerThickness);
    cornerBox->resize(rulerThickness, rulerThickness);
    cornerBox->move(0, 0);
    updateRuler();
}

void DrawView::scrollContentsBy(int dx, int dy)
{
    QGraphicsView::scrollContentsBy(dx, dy);
    updateRuler();
}
