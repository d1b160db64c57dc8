#include "items/labelmerge.h"

#include "data/mergetemplate.h"

#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QHash>

namespace LabelMerge
{
namespace
{

struct SceneMerge {
    MergeSettings settings;
    MergeRecord record;
    bool hasRecord = false;
};

QHash<const QGraphicsScene *, SceneMerge> &scenes()
{
    static QHash<const QGraphicsScene *, SceneMerge> all;
    return all;
}

SceneMerge &entry(QGraphicsScene *scene)
{
    auto it = scenes().find(scene);
    if (it == scenes().end()) {
        // A later scene at the same address must not inherit this one's data.
        QObject::connect(scene, &QObject::destroyed, [scene] { scenes().remove(scene); });
        it = scenes().insert(scene, SceneMerge());
    }
    return it.value();
}

} // namespace

void setSettings(QGraphicsScene *scene, const MergeSettings &settings)
{
    entry(scene).settings = settings;
}

MergeSettings settings(const QGraphicsScene *scene)
{
    const auto it = scenes().constFind(scene);
    return it == scenes().constEnd() ? MergeSettings() : it.value().settings;
}

void bindRecord(QGraphicsScene *scene, const MergeRecord &record)
{
    SceneMerge &merge = entry(scene);
    merge.record = record;
    merge.hasRecord = true;
    scene->update();
}

void unbindRecord(QGraphicsScene *scene)
{
    const auto it = scenes().find(scene);
    if (it != scenes().end() && it.value().hasRecord) {
        it.value().hasRecord = false;
        it.value().record = MergeRecord();
        scene->update();
    }
}

const MergeRecord *boundRecord(const QGraphicsScene *scene)
{
    const auto it = scenes().constFind(scene);
    return it != scenes().constEnd() && it.value().hasRecord ? &it.value().record : nullptr;
}

QString mergedValue(const QGraphicsItem *item, const QString &typed)
{
    if (!MergeTemplate::mayNeedMerging(typed))
        return typed;
    const MergeRecord *record = item->scene() ? boundRecord(item->scene()) : nullptr;
    return record ? MergeTemplate::cached(typed).resolve(*record) : typed;
}

BoundRecordKeeper::BoundRecordKeeper(QGraphicsScene *scene) : m_scene(scene)
{
    if (const MergeRecord *record = boundRecord(scene)) {
        m_record = *record;
        m_had = true;
    }
}

BoundRecordKeeper::~BoundRecordKeeper()
{
    if (m_had)
        bindRecord(m_scene, m_record);
    else
        unbindRecord(m_scene);
}

} // namespace LabelMerge
