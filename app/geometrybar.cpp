#include "app/geometrybar.h"

#include "app/windowtext.h"

#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGraphicsItem>
#include <QLabel>
#include <QSettings>
#include <QSignalBlocker>

namespace
{

const char unitKey[] = "geometry/unit";
// Wider than any label or sheet: a field must never clamp a real position.
constexpr double FieldLimit = 100000;

} // namespace

GeometryBar::GeometryBar(QWidget *parent) : QToolBar(windowText("Geometry"), parent)
{
    setObjectName(QStringLiteral("geometryBar"));
    m_x = addField(QStringLiteral("X"), "geometryX");
    m_y = addField(QStringLiteral("Y"), "geometryY");
    m_width = addField(windowText("W"), "geometryWidth");
    m_height = addField(windowText("H"), "geometryHeight");
    m_angle = addField(windowText("Angle"), "geometryAngle");
    m_angle->setRange(-360, 360);
    m_angle->setSuffix(QStringLiteral("°"));
    m_width->setMinimum(0.01);
    m_height->setMinimum(0.01);

    m_unitBox = new QComboBox;
    m_unitBox->setObjectName(QStringLiteral("geometryUnit"));
    m_unitBox->addItem(windowText("mm"), int(GeometryUnits::Unit::Millimetre));
    m_unitBox->addItem(windowText("in"), int(GeometryUnits::Unit::Inch));
    addWidget(m_unitBox);
    const int stored = QSettings().value(QLatin1String(unitKey), 0).toInt();
    m_unitBox->setCurrentIndex(stored == int(GeometryUnits::Unit::Inch) ? 1 : 0);
    connect(m_unitBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this] {
        QSettings().setValue(QLatin1String(unitKey), int(unit()));
        refresh();
    });
    showItem(nullptr);
}

QDoubleSpinBox *GeometryBar::addField(const QString &label, const char *objectName)
{
    addWidget(new QLabel(QLatin1Char(' ') + label + QLatin1Char(' ')));
    auto *field = new QDoubleSpinBox;
    field->setObjectName(QLatin1String(objectName));
    field->setRange(-FieldLimit, FieldLimit);
    field->setDecimals(2);
    // The item changes once the number is complete, not at every digit.
    field->setKeyboardTracking(false);
    field->setMinimumWidth(80);
    addWidget(field);
    connect(field, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
            [this, field] { applyField(field); });
    return field;
}

GeometryUnits::Unit GeometryBar::unit() const
{
    return GeometryUnits::Unit(m_unitBox->currentData().toInt());
}

void GeometryBar::setUnit(GeometryUnits::Unit unit)
{
    m_unitBox->setCurrentIndex(unit == GeometryUnits::Unit::Inch ? 1 : 0);
}

QGraphicsItem *GeometryBar::item() const
{
    return dynamic_cast<QGraphicsItem *>(m_item.data());
}

void GeometryBar::showItem(QGraphicsItem *item)
{
    m_item = dynamic_cast<QObject *>(item);
    const bool shown = item != nullptr;
    for (QDoubleSpinBox *field : {m_x, m_y, m_angle})
        field->setEnabled(shown);
    const bool resizable = shown && ItemGeometry::isResizable(item);
    m_width->setEnabled(resizable);
    m_height->setEnabled(resizable);
    if (!shown) {
        for (QDoubleSpinBox *field : {m_x, m_y, m_width, m_height, m_angle}) {
            const QSignalBlocker quiet(field);
            field->clear();
        }
        return;
    }
    fill(ItemGeometry::of(item));
}

void GeometryBar::refresh()
{
    if (QGraphicsItem *shown = item())
        fill(ItemGeometry::of(shown));
}

void GeometryBar::fill(const ItemGeometry &geometry, bool intoFocused)
{
    const QWidget *focus = QApplication::focusWidget();
    const GeometryUnits::Unit u = unit();
    const QString suffix =
        u == GeometryUnits::Unit::Inch ? QStringLiteral(" in") : QStringLiteral(" mm");
    const int decimals = u == GeometryUnits::Unit::Inch ? 3 : 2;
    const struct {
        QDoubleSpinBox *field;
        double value;
        bool length;
    } fields[] = {{m_x, geometry.x, true},
                  {m_y, geometry.y, true},
                  {m_width, geometry.width, true},
                  {m_height, geometry.height, true},
                  {m_angle, geometry.angle, false}};
    for (const auto &entry : fields) {
        // A field being typed in keeps what the user typed.
        if (entry.field == focus && !intoFocused)
            continue;
        const QSignalBlocker quiet(entry.field);
        if (entry.length) {
            entry.field->setDecimals(decimals);
            entry.field->setSuffix(suffix);
            entry.field->setValue(GeometryUnits::fromPoints(entry.value, u));
        } else {
            entry.field->setValue(entry.value);
        }
    }
}

void GeometryBar::applyField(QDoubleSpinBox *field)
{
    QGraphicsItem *shown = item();
    if (!shown)
        return;
    ItemGeometry geometry = ItemGeometry::of(shown);
    const double points = GeometryUnits::toPoints(field->value(), unit());
    // Only the field changed is taken from the fields: the others show
    // rounded values, which must not move the item.
    if (field == m_x)
        geometry.x = points;
    else if (field == m_y)
        geometry.y = points;
    else if (field == m_width)
        geometry.width = points;
    else if (field == m_height)
        geometry.height = points;
    else
        geometry.angle = field->value();
    geometry.applyTo(shown);
    emit edited(field->objectName());
    // The item may settle elsewhere than typed (a turn kept within a whole
    // circle): the fields show where it is.
    if (item() == shown)
        fill(ItemGeometry::of(shown), true);
}
