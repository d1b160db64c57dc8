#pragma once

#include "data/mergerecord.h"
#include "data/mergesettings.h"

class QGraphicsItem;
class QGraphicsScene;

// What a label scene knows of its data merge: the settings its design
// stores and the record it shows.
//
// Items keep their contents as typed (`${sku}` stays `${sku}` in the item,
// the design file and the undo history); what they paint is the content
// merged with the record bound to their scene. The view's record navigator,
// the design preview and each print run bind a record; a scene without one
// paints contents as typed.
namespace LabelMerge
{

void setSettings(QGraphicsScene *scene, const MergeSettings &settings);
// Empty settings for a scene that has none.
MergeSettings settings(const QGraphicsScene *scene);

void bindRecord(QGraphicsScene *scene, const MergeRecord &record);
void unbindRecord(QGraphicsScene *scene);
// The record bound to `scene`, or null.
const MergeRecord *boundRecord(const QGraphicsScene *scene);

// Puts back, when it goes, the record the scene showed when it was made:
// checks and print runs bind record after record to the scene on screen.
class BoundRecordKeeper
{
public:
    explicit BoundRecordKeeper(QGraphicsScene *scene);
    ~BoundRecordKeeper();
    BoundRecordKeeper(const BoundRecordKeeper &) = delete;
    BoundRecordKeeper &operator=(const BoundRecordKeeper &) = delete;

private:
    QGraphicsScene *m_scene;
    MergeRecord m_record;
    bool m_had = false;
};

// `typed` merged with the record of the item's scene; `typed` itself when
// the item is in no scene or its scene has no record.
QString mergedValue(const QGraphicsItem *item, const QString &typed);

} // namespace LabelMerge
