#include "commands/groupshapecommand.h"

#include "commands/commandstring.h"
#include "commands/groupmembers.h"
#include "items/graphicsitemgroup.h"

#include <QGraphicsScene>

GroupShapeCommand::GroupShapeCommand(GraphicsItemGroup *group, QGraphicsScene *scene,
                                     QUndoCommand *parent)
    : QUndoCommand(parent), items(group->shapeChildren()), group(group), scene(scene)
{
    GroupMembers::retainAll(group, items);
    setText(tr("Group %1").arg(CommandText::itemsName(items)));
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
}

void GroupShapeCommand::undo()
{
    group->setSelected(false);
    // Shapes stretched while grouped keep an off-centre geometry until they
    // are committed outside the group; left so, they would turn about a
    // far-away origin at the next rotation.
    GroupMembers::takeOut(group, true);
    scene->removeItem(group);
    scene->update();
    regroup = true;
}
