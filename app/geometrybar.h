#pragma once

#include "items/itemgeometry.h"

#include <QPointer>
#include <QToolBar>

#include <functional>

class QComboBox;
class QDoubleSpinBox;
class QGraphicsItem;

// The selected item's place, size and turn as numbers in millimetres or
// inches: a tool bar of fields, empty and disabled while no single item is
// shown. A typed value is applied to the item when the field is left or
// Enter is pressed, and reported for the label's history.
class GeometryBar : public QToolBar
{
    Q_OBJECT
public:
    explicit GeometryBar(QWidget *parent = nullptr);

    // The item the fields show and edit, or null.
    void showItem(QGraphicsItem *item);
    // Reads the shown item again, except into a field being typed in.
    void refresh();

    GeometryUnits::Unit unit() const;
    void setUnit(GeometryUnits::Unit unit);

signals:
    // After a field's value reached the item; `control` names the field, so
    // that repeats of one field make one step.
    void edited(const QString &control);

private:
    QDoubleSpinBox *addField(const QString &label, const char *objectName);
    void applyField(QDoubleSpinBox *field);
    // Fills the fields; the one being typed in only with `intoFocused`.
    void fill(const ItemGeometry &geometry, bool intoFocused = false);

    // The shown item, or null; guarded, as the item may go with its label.
    QGraphicsItem *item() const;
    QPointer<QObject> m_item;
    QComboBox *m_unitBox = nullptr;
    QDoubleSpinBox *m_x = nullptr;
    QDoubleSpinBox *m_y = nullptr;
    QDoubleSpinBox *m_width = nullptr;
    QDoubleSpinBox *m_height = nullptr;
    QDoubleSpinBox *m_angle = nullptr;
};
