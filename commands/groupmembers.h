#pragma once

#include <QList>

class GraphicsItemGroup;
class QGraphicsItem;
class QGraphicsScene;

// Steps shared by the group and ungroup commands. The group's handles are
// child items too; they stay with the group and are never taken out.
namespace GroupMembers
{

// Takes every shape out of group, selecting each first (which has no lasting
// effect while it is still inside); with commit, each is re-centred after.
void takeOut(GraphicsItemGroup *group, bool commit);
// Puts items back into group (items already in another group stay there),
// selects the group and puts it into scene if it is in none.
void putBack(GraphicsItemGroup *group, const QList<QGraphicsItem *> &items, QGraphicsScene *scene);
void retainAll(GraphicsItemGroup *group, const QList<QGraphicsItem *> &items);
void releaseAll(GraphicsItemGroup *group, const QList<QGraphicsItem *> &items);

} // namespace GroupMembers
