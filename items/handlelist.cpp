#include "items/handlelist.h"

#include "items/sizehandlerect.h"

SizeHandleRect *HandleList::append(int number, bool controlStyle)
{
    m_entries.append({number, controlStyle});
    if (!m_made)
        return nullptr;
    SizeHandleRect *item = makeItem(m_entries.last());
    m_items.append(item);
    return item;
}

bool HandleList::contains(int number) const
{
    for (const Entry &entry : m_entries) {
        if (entry.number == number)
            return true;
    }
    return false;
}

void HandleList::removeLast()
{
    if (m_entries.isEmpty())
        return;
    m_entries.removeLast();
    if (m_made)
        delete m_items.takeLast();
}

void HandleList::clear()
{
    m_entries.clear();
    qDeleteAll(m_items);
    m_items.clear();
}

const HandleList::Items &HandleList::items() const
{
    if (m_made)
        return m_items;
    m_made = true;
    // Handles made now stack as if the shape had made them first, below its
    // other children of the same z (a group's members): code that takes a
    // member out and puts it back expects the order it found.
    const QList<QGraphicsItem *> children = m_owner->childItems();
    const QGraphicsItem *firstAtHandleZ = nullptr;
    for (const QGraphicsItem *child : children) {
        if (child->zValue() == 0) {
            firstAtHandleZ = child;
            break;
        }
    }
    m_items.reserve(m_entries.size());
    for (const Entry &entry : m_entries) {
        SizeHandleRect *item = makeItem(entry);
        if (firstAtHandleZ)
            item->stackBefore(firstAtHandleZ);
        m_items.append(item);
    }
    m_place(m_owner);
    return m_items;
}

SizeHandleRect *HandleList::makeItem(const Entry &entry) const
{
    return new SizeHandleRect(m_owner, entry.number, entry.controlStyle);
}
