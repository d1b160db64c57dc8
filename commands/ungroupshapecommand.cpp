#include "commands/ungroupshapecommand.h"

#include "commands/groupmembers.h"
#include "items/graphicsitemgroup.h"

#include <QGraphicsScene>

UnGroupShapeCommand::UnGroupShapeCommand(GraphicsItemGroup *group, QGraphicsScene *scene,
                                         QUndoCommand *parent)
    : QUndoCommand(parent), items(group->shapeChildren()), group(group), scene(scene)
{
    GroupMembers::retainAll(group, items);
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
    setText(tr("Redo UnGroup %1").arg(items.count()));
}

void UnGroupShapeCommand::undo()
{
    GroupMembers::putBack(group, items, scene);
    setText(tr("Undo UnGroup %1").arg(items.count()));
}
