#pragma once

#include <QVector>

class QGraphicsItem;
class SizeHandleRect;

// The handles of one shape. Which handles the shape has (their numbers and
// looks) is always known; the handle items themselves are made only when
// something needs them: the shape is selected, a tool or a dialog asks for a
// handle. A label of thousands of shapes that were never selected so holds
// one scene item per shape, not nine to eleven.
//
// Reading the list (size() aside) makes the items; the shape's own placing
// and showing code reads existing() instead, which makes nothing.
class HandleList
{
public:
    using Items = QVector<SizeHandleRect *>;
    // Called once the items exist, to put them on the shape's geometry.
    using PlaceFunction = void (*)(QGraphicsItem *owner);

    HandleList(QGraphicsItem *owner, PlaceFunction place) : m_owner(owner), m_place(place) {}
    HandleList(const HandleList &) = delete;
    HandleList &operator=(const HandleList &) = delete;

    int size() const { return m_entries.size(); }
    bool isEmpty() const { return m_entries.isEmpty(); }
    bool contains(int number) const;

    // Adds a handle; returns its item when the items exist, otherwise null.
    SizeHandleRect *append(int number, bool controlStyle);
    // Takes the last handle away, with its item.
    void removeLast();
    void clear();

    // The handle items, made first where they do not exist yet.
    const Items &items() const;
    SizeHandleRect *at(int i) const { return items().at(i); }
    SizeHandleRect *first() const { return items().first(); }
    SizeHandleRect *last() const { return items().last(); }
    Items::const_iterator begin() const { return items().cbegin(); }
    Items::const_iterator end() const { return items().cend(); }

    // The items made so far: none before anything needed them.
    const Items &existing() const { return m_items; }

private:
    struct Entry {
        int number;
        bool controlStyle;
    };

    SizeHandleRect *makeItem(const Entry &entry) const;

    QGraphicsItem *m_owner;
    PlaceFunction m_place;
    QVector<Entry> m_entries;
    mutable Items m_items;
    mutable bool m_made = false;
};
