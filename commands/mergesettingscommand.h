#pragma once

#include "data/mergesettings.h"

#include <QCoreApplication>
#include <QPointer>
#include <QUndoCommand>

class QGraphicsScene;

// Records a change of a label's data settings (source, reading options,
// counters) made in the data dialog: undo puts the settings before it back,
// redo those after it. The scene may close while the step is in the history
// of another label's group; the step then does nothing.
class MergeSettingsCommand : public QUndoCommand
{
    Q_DECLARE_TR_FUNCTIONS(MergeSettingsCommand)
public:
    MergeSettingsCommand(QGraphicsScene *scene, const MergeSettings &before,
                         const MergeSettings &after, QUndoCommand *parent = nullptr);

    void undo() override;
    void redo() override;

private:
    QPointer<QGraphicsScene> m_scene;
    MergeSettings m_before;
    MergeSettings m_after;
};
