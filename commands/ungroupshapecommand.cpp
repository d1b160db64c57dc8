#include "commands/ungroupshapecommand.h"

#include "commands/groupmembers.h"
#include "items/graphicsitemgroup.h"

#include <QGraphicsScene>

UnGroupShapeCommand::UnGroupShapeCommand(GraphicsItemGroup *group, QGraphicsScene *scene,
                                         QUndoCommand *parent)
    : QUndoCommand(parent), items(group->shapeChildren()), group(group), scene(scene)
{
    GroupMembers::retainAll(group, items);
    setText(tr("Ungroup"));
}

UnGroupShapeCommand::~UnGroupShapeCommand()
{
    GroupMembers::releaseAll(group, items);
}

void UnGroupShapeCommand::redo()
{
    group->setSelected(false);
    GroupMembers::takeOut(group, true);
    scene->removeItem(group);
    scene->update();
}

void UnGroupShapeCommand::undo()
{
    GroupMembers::putBack(group, items, scene);
}
