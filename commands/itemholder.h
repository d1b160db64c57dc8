#pragma once

class QGraphicsItem;

// Undo commands keep plain pointers to items that may be out of every scene
// for a while (removed, ungrouped, or added and then undone). Such an item
// belongs to no scene, so the commands share it: each command holding an
// item registers itself here, and when the last holder lets go of an item
// that is in no scene and inside no other item, the item is deleted. This
// keeps removed items from leaking when the history is cleared and keeps two
// commands from deleting the same item. Items destroyed elsewhere (their
// scene went first) are recognised and left alone.
namespace ItemHolder
{

void retain(QGraphicsItem *item);
void release(QGraphicsItem *item);

} // namespace ItemHolder
