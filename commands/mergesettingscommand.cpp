#include "commands/mergesettingscommand.h"

#include "items/labelmerge.h"

#include <QGraphicsScene>

MergeSettingsCommand::MergeSettingsCommand(QGraphicsScene *scene, const MergeSettings &before,
                                           const MergeSettings &after, QUndoCommand *parent)
    : QUndoCommand(tr("Change data settings"), parent), m_scene(scene), m_before(before),
      m_after(after)
{
}

void MergeSettingsCommand::undo()
{
    if (m_scene)
        LabelMerge::setSettings(m_scene, m_before);
}

void MergeSettingsCommand::redo()
{
    if (m_scene)
        LabelMerge::setSettings(m_scene, m_after);
}
