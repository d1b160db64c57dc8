#include "items/labelmerge.h"

#include "items/rendercontext.h"

namespace LabelMerge
{

void setSettings(QGraphicsScene *scene, const MergeSettings &settings)
{
    if (LabelContext *label = labelContextOf(scene))
        label->setMergeSettings(settings);
}

MergeSettings settings(const QGraphicsScene *scene)
{
    const LabelContext *label = labelContextOf(scene);
    return label ? label->mergeSettings() : MergeSettings();
}

void showRecord(QGraphicsScene *scene, const MergeRecord &record)
{
    if (LabelContext *label = labelContextOf(scene))
        label->showRecord(record);
}

void showTypedContents(QGraphicsScene *scene)
{
    if (LabelContext *label = labelContextOf(scene))
        label->showTypedContents();
}

const MergeRecord *recordShown(const QGraphicsScene *scene)
{
    const LabelContext *label = labelContextOf(scene);
    return label ? label->recordShown() : nullptr;
}

} // namespace LabelMerge
