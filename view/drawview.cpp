#include "view/drawview.h"

#include "canvas/drawscene.h"
#include "dialogs/itemdialogs.h"
#include "document/labeldocument.h"
#include "view/qtrulebar.h"

#include <QGraphicsItem>
#include <QMouseEvent>

namespace
{
// The rulers are 16 pixels thick; the viewport starts just inside them.
constexpr int rulerThickness = 16;
constexpr double zoomFactor = 1.2;
} // namespace

DrawView::DrawView(LabelDocument *document)
    : QGraphicsView(document->scene(), nullptr), m_document(document)
{
    connect(m_document, &LabelDocument::modificationChanged, this, [this](bool modified) {
        setWindowModified(modified);
        emit modificationChanged(modified);
    });
    connect(m_document, &LabelDocument::saved, this, &DrawView::saved);
    connect(m_document, &LabelDocument::fileNameChanged, this, &DrawView::showFileName);
    // Tools ask; the window that shows the label opens the editor over it.
    connect(m_document->scene(), &DrawScene::editorRequested, this,
            [this](QGraphicsItem *item) { ItemDialogs::openFor(item, this); });
    horizontalRuler = new QtRuleBar(Qt::Horizontal, this, this);
    verticalRuler = new QtRuleBar(Qt::Vertical, this, this);
    cornerBox = new QtCornerBox(this);
    setViewport(new QWidget);
    setAttribute(Qt::WA_DeleteOnClose);
    if (!m_document->fileName().isEmpty())
        showFileName();
    setWindowModified(m_document->isModified());
}

DrawView::~DrawView()
{
    // The history goes with the window, first, while this is still a label
    // window; the label's scene lives on with its document.
    disconnect(m_document, nullptr, this, nullptr);
    m_document->discardHistory();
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

void DrawView::showFileName()
{
    setWindowTitle(m_document->displayName() + QStringLiteral("[*]"));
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
