#include "items/rendercontext.h"

#include "data/mergetemplate.h"

#include <QGraphicsItem>
#include <QGraphicsScene>

namespace
{

const RenderContext &canvasDefaults()
{
    static const RenderContext defaults;
    return defaults;
}

} // namespace

LabelContext::LabelContext() = default;
LabelContext::~LabelContext() = default;

const RenderContext &LabelContext::renderContext(const QPainter *painter) const
{
    // Outputs nest (a preview painting a picture of the label); the newest
    // one with this painter counts.
    for (auto it = m_outputs.rbegin(); it != m_outputs.rend(); ++it) {
        if (it->painter == painter)
            return *it->context;
    }
    return m_canvas;
}

const MergeRecord *LabelContext::recordShown() const
{
    return m_shown ? &*m_shown : nullptr;
}

void LabelContext::showRecord(const MergeRecord &record)
{
    m_shown = record;
    m_canvas.record = &*m_shown;
    canvasContextChanged();
}

void LabelContext::showTypedContents()
{
    if (!m_shown)
        return;
    m_shown.reset();
    m_canvas.record = nullptr;
    canvasContextChanged();
}

LabelContext::OutputScope::OutputScope(LabelContext *label, const QPainter *painter,
                                       const RenderContext &context)
    : m_label(label)
{
    if (m_label)
        m_label->m_outputs.push_back(Output{painter, &context});
}

LabelContext::OutputScope::~OutputScope()
{
    if (m_label)
        m_label->m_outputs.pop_back();
}

LabelContext *labelContextOf(QGraphicsScene *scene)
{
    return dynamic_cast<LabelContext *>(scene);
}

const LabelContext *labelContextOf(const QGraphicsScene *scene)
{
    return dynamic_cast<const LabelContext *>(scene);
}

const RenderContext &renderContextFor(const QGraphicsItem *item, const QPainter *painter)
{
    const LabelContext *label = item ? labelContextOf(item->scene()) : nullptr;
    return label ? label->renderContext(painter) : canvasDefaults();
}

bool paintsCanvas(const QGraphicsItem *item, const QPainter *painter)
{
    const LabelContext *label = item ? labelContextOf(item->scene()) : nullptr;
    return !label || label->paintsCanvas(painter);
}

const MergeRecord *recordShownFor(const QGraphicsItem *item)
{
    const LabelContext *label = item ? labelContextOf(item->scene()) : nullptr;
    return label ? label->recordShown() : nullptr;
}

QString mergedWith(const MergeRecord *record, const QString &typed)
{
    if (!record || !MergeTemplate::mayNeedMerging(typed))
        return typed;
    return MergeTemplate::cached(typed).resolve(*record);
}
