#include "commands/groupshapecommand.h"

#include "commands/groupmembers.h"
#include "items/graphicsitemgroup.h"

#include <QGraphicsScene>

GroupShapeCommand::GroupShapeCommand(GraphicsItemGroup *group, QGraphicsScene *scene,
                                     QUndoCommand *parent)
    : QUndoCommand(parent), items(group->shapeChildren()), group(group), scene(scene)
{
    GroupMembers::retainAll(group, items);
}

GroupShapeCommand::~GroupShapeCommand()
{
    GroupMembers::releaseAll(group, items);
}

void GroupShapeCommand::redo()
{
    // The push-time redo finds the shapes already grouped.
    if (regroup)
        GroupMembers::putBack(group, items, scene);
    else {
        group->setSelected(true);
        if (!group->scene())
            scene->addItem(group);
        scene->update();
    }
    setText(tr("Redo Group %1").arg(items.count()));
}

void GroupShapeCommand::undo()
{
    group->setSelected(false);
    GroupMembers::takeOut(group, false);
    scene->removeItem(group);
    scene->update();
    regroup = true;
    setText(tr("Undo Group %1").arg(items.count()));
}
