#pragma once

#include "data/mergerecord.h"
#include "data/mergesettings.h"

class QGraphicsScene;

// The data merge of a label, for code that holds its scene: the settings its
// design stores and the record its canvas shows, kept by the scene's label
// context (rendercontext.h). Items keep their contents as typed (`${sku}`
// stays `${sku}` in the item, the design file and the undo history); what
// the canvas paints is the content merged with the record shown, and what
// an output paints is merged with the record of its own render context.
// A scene that is not a label's has no settings and shows no record.
namespace LabelMerge
{

void setSettings(QGraphicsScene *scene, const MergeSettings &settings);
// Empty settings for a scene that has none.
MergeSettings settings(const QGraphicsScene *scene);

void showRecord(QGraphicsScene *scene, const MergeRecord &record);
void showTypedContents(QGraphicsScene *scene);
// The record the canvas of `scene` shows, or null.
const MergeRecord *recordShown(const QGraphicsScene *scene);

} // namespace LabelMerge
