/*
 * Paints a label's scene rectangle at true size through the scene's own rendering, scaled from
 * points to device pixels and clipped to the label, with an output scope holding the render
 * context while the scene paints.
 */
#include "output/labelrenderer.h"

#include "items/labelmerge.h"

#include <QGraphicsScene>
#include <QImage>
#include <QPainter>

LabelRenderer::LabelRenderer(QGraphicsScene *scene) : LabelRenderer(scene, Options())
{
}

LabelRenderer::LabelRenderer(QGraphicsScene *scene, Options options)
    : m_scene(scene), m_options(options)
{
}

int LabelRenderer::canvasDotsPerInch()
{
    // A new picture takes the application's default logical resolution, the
    // one widgets and so the canvas paint text at.
    return QImage(1, 1, QImage::Format_RGB32).logicalDpiY();
}

QRectF LabelRenderer::labelRect() const
{
    // Without a scene the rectangle is empty, so paint draws nothing.
    return m_scene ? m_scene->sceneRect() : QRectF();
}

QSizeF LabelRenderer::deviceSize(qreal dotsPerInch) const
{
    // A label 144 points wide at 300 dpi is 600 pixels wide.
    return labelSize() * (dotsPerInch / pointsPerInch);
}

RenderContext LabelRenderer::outputContext() const
{
    RenderContext context;
    context.editingAids = m_options.editingAids;
    context.record = LabelMerge::recordShown(m_scene);
    return context;
}

void LabelRenderer::paint(QPainter *painter, qreal dotsPerInch, const QPointF &topLeft) const
{
    paint(painter, dotsPerInch, outputContext(), topLeft);
}

void LabelRenderer::paint(QPainter *painter, qreal dotsPerInch, const RenderContext &context,
                          const QPointF &topLeft) const
{
    const QRectF label = labelRect();
    if (!painter || label.isEmpty() || !(dotsPerInch > 0))
        return;
    painter->save();
    painter->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                            QPainter::SmoothPixmapTransform);
    painter->translate(topLeft);
    // After this scale the painter counts points, so the clip and target below are in label units.
    const qreal scale = dotsPerInch / pointsPerInch;
    painter->scale(scale, scale);
    const QRectF target(QPointF(0, 0), label.size());
    // Intersecting keeps any clip the caller has already set.
    painter->setClipRect(target, Qt::IntersectClip);
    {
        // The braces end the scope before the painter is restored, so the context covers only this
        // render.
        const LabelContext::OutputScope output(labelContextOf(m_scene), painter, context);
        // Source and target have the same size, so the scene maps one unit to one unit.
        m_scene->render(painter, target, label, Qt::IgnoreAspectRatio);
    }
    painter->restore();
}
