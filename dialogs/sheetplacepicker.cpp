/*
 * Turns a StockPreview into a chooser for the place where printing starts, set by clicking a label
 * rectangle or by keys. Every change goes through setPosition, which clamps the place, updates the
 * accessible description and emits positionChanged. Focus changes trigger a repaint. Mouse buttons
 * other than the left one, and keys not handled here, pass to StockPreview.
 */
#include "dialogs/sheetplacepicker.h"

#include <QKeyEvent>
#include <QMouseEvent>

SheetPlacePicker::SheetPlacePicker(const LabelStock &stock, QWidget *parent) : StockPreview(parent)
{
    setStock(stock);
    setUsedShown(true);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(tr("Start position"));
    setToolTip(tr("Click the place where printing starts; the places before it count as used"));
    describe();
}

void SheetPlacePicker::setPosition(int position)
{
    // For example, 12 on a 10-place sheet becomes 9, and a sheet with no places gives 0. An
    // unchanged position emits nothing.
    position = qBound(0, position, qMax(0, placeCount() - 1));
    if (position == this->position())
        return;
    setFirstPosition(position);
    describe();
    emit positionChanged(position);
}

int SheetPlacePicker::placeAt(const QPointF &point) const
{
    // Linear search over the label rectangles. A point in a gap or a margin matches none, and the
    // click is then ignored.
    for (int place = 0; place < placeCount(); ++place) {
        if (labelRect(place).contains(point))
            return place;
    }
    return -1;
}

void SheetPlacePicker::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        StockPreview::mousePressEvent(event);
        return;
    }
    setFocus(Qt::MouseFocusReason);
    const int place = placeAt(event->localPos());
    if (place >= 0)
        setPosition(place);
    event->accept();
}

void SheetPlacePicker::keyPressEvent(QKeyEvent *event)
{
    // qMax keeps Up and Down moving by one place when the stock reports zero columns.
    const int columns = qMax(1, stock().columns);
    int target = position();
    switch (event->key()) {
    case Qt::Key_Left:
        --target;
        break;
    case Qt::Key_Right:
        ++target;
        break;
    case Qt::Key_Up:
        target -= columns;
        break;
    case Qt::Key_Down:
        target += columns;
        break;
    case Qt::Key_Home:
        target = 0;
        break;
    case Qt::Key_End:
        target = placeCount() - 1;
        break;
    default:
        StockPreview::keyPressEvent(event);
        return;
    }
    // A step off the sheet stays on the nearest place rather than wrapping.
    if (target >= 0 && target < placeCount())
        setPosition(target);
    event->accept();
}

void SheetPlacePicker::focusInEvent(QFocusEvent *event)
{
    StockPreview::focusInEvent(event);
    // Repaints so the drawing follows the focus change.
    update();
}

void SheetPlacePicker::focusOutEvent(QFocusEvent *event)
{
    StockPreview::focusOutEvent(event);
    update();
}

// Screen readers hear the place chosen, as they would a spin box's value.
void SheetPlacePicker::describe()
{
    setAccessibleDescription(tr("Place %1 of %2").arg(position() + 1).arg(placeCount()));
}
