#include "items/editingaids.h"

#include <QHash>
#include <QStyle>
#include <QStyleOptionGraphicsItem>

namespace EditingAids
{
namespace
{

// Painting happens on the GUI thread only; the count lets scopes nest.
QHash<const QPainter *, int> &cleanPainters()
{
    static QHash<const QPainter *, int> painters;
    return painters;
}

} // namespace

bool shownOn(const QPainter *painter)
{
    return !cleanPainters().contains(painter);
}

bool selectionShownOn(const QPainter *painter, const QStyleOptionGraphicsItem *option)
{
    return option && (option->state & QStyle::State_Selected) && shownOn(painter);
}

HiddenScope::HiddenScope(const QPainter *painter) : m_painter(painter)
{
    ++cleanPainters()[m_painter];
}

HiddenScope::~HiddenScope()
{
    auto &painters = cleanPainters();
    if (--painters[m_painter] <= 0)
        painters.remove(m_painter);
}

} // namespace EditingAids
