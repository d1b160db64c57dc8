/*
 * Implements the value-column editors and the factory that picks one for each row by value type.
 * Each editor builds its child widgets in its constructor and connects their change signals to
 * commit. refresh keeps inRefresh set around showRow, so the changes the widgets signal while a
 * row is being shown are not written back to it. After detach, both refresh and commit do nothing.
 * The colour and font editors write only what their dialogs return as a valid choice.
 */
#include "properties/propertyeditors.h"

#include "ui/modaldialogs.h"
#include "properties/propertymanager.h"
#include "properties/propertyrow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPointF>
#include <QSpinBox>
#include <QToolButton>

#include <climits>

namespace
{

// The layout is installed on the editor itself, which is how FlagPropertyEditor later reaches it
// through layout().
QHBoxLayout *rowLayout(QWidget *editor)
{
    auto *layout = new QHBoxLayout(editor);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    return layout;
}

// Label coordinates and sizes are far below this; the bound only keeps the
// spin boxes from refusing a value read from an object.
constexpr double kDoubleRange = 1e9;

QDoubleSpinBox *makeDoubleSpinBox(QWidget *parent)
{
    auto *spin = new QDoubleSpinBox(parent);
    spin->setRange(-kDoubleRange, kDoubleRange);
    spin->setDecimals(2);
    // Typing a number applies it on Enter or when the field loses focus,
    // not at every keystroke; the arrows apply at once.
    spin->setKeyboardTracking(false);
    spin->setFrame(false);
    return spin;
}

// A missing "decimals" attribute gives 2, while an attribute that does not convert to a number
// gives 0.
int decimalsOf(const PropertyRow &row)
{
    const QVariant decimals = row.attribute(QStringLiteral("decimals"));
    return decimals.isValid() ? decimals.toInt() : 2;
}

QToolButton *makeChooseButton(QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setText(QStringLiteral("..."));
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

} // namespace

PropertyEditor::PropertyEditor(PropertyRow *row, QWidget *parent) : QWidget(parent), shownRow(row)
{
    setAutoFillBackground(true);
}

void PropertyEditor::refresh()
{
    if (!shownRow)
        return;
    // The flag stays set through all of showRow, so signals the widgets emit synchronously while
    // being set are dropped by commit.
    inRefresh = true;
    setEnabled(shownRow->isEnabled());
    showRow(*shownRow);
    inRefresh = false;
}

void PropertyEditor::commit(const QVariant &value)
{
    // Nothing is written after detach or while a refresh is running.
    if (shownRow && !inRefresh)
        shownRow->setValue(value);
}

PropertyEditorFactory::PropertyEditorFactory(QObject *parent) : QObject(parent)
{
}

// Any type not listed below, group rows included, yields null. A new editor is refreshed once, so
// it shows the row's current value before the tree places it.
PropertyEditor *PropertyEditorFactory::createEditor(PropertyRow *row, QWidget *parent)
{
    PropertyEditor *editor = nullptr;
    const int type = row->valueType();
    if (type == PropertyManager::enumTypeId())
        editor = new EnumPropertyEditor(row, parent);
    else if (type == PropertyManager::flagTypeId())
        editor = new FlagPropertyEditor(row, parent);
    else if (type == QMetaType::Bool)
        editor = new BoolPropertyEditor(row, parent);
    else if (type == QMetaType::Int)
        editor = new IntPropertyEditor(row, parent);
    else if (type == QMetaType::Double)
        editor = new DoublePropertyEditor(row, parent);
    else if (type == QMetaType::QString)
        editor = new StringPropertyEditor(row, parent);
    else if (type == QMetaType::QColor)
        editor = new ColorPropertyEditor(row, parent);
    else if (type == QMetaType::QFont)
        editor = new FontPropertyEditor(row, parent);
    else if (type == QMetaType::QPointF)
        editor = new PointPropertyEditor(row, parent);
    if (editor)
        editor->refresh();
    return editor;
}

BoolPropertyEditor::BoolPropertyEditor(PropertyRow *row, QWidget *parent)
    : PropertyEditor(row, parent), box(new QCheckBox(this))
{
    rowLayout(this)->addWidget(box);
    connect(box, &QCheckBox::toggled, this, [this](bool on) { commit(on); });
}

void BoolPropertyEditor::showRow(const PropertyRow &row)
{
    // setChecked emits toggled here only inside refresh, and commit ignores it there.
    box->setChecked(row.value().toBool());
    box->setText(row.valueText());
}

IntPropertyEditor::IntPropertyEditor(PropertyRow *row, QWidget *parent)
    : PropertyEditor(row, parent), spin(new QSpinBox(this))
{
    spin->setKeyboardTracking(false);
    spin->setFrame(false);
    rowLayout(this)->addWidget(spin);
    connect(spin, QOverload<int>::of(&QSpinBox::valueChanged), this,
            [this](int value) { commit(value); });
}

void IntPropertyEditor::showRow(const PropertyRow &row)
{
    const QVariant minimum = row.attribute(QStringLiteral("minimum"));
    const QVariant maximum = row.attribute(QStringLiteral("maximum"));
    // Missing bounds fall back to the whole int range, so a stored value is never clamped. The
    // range is set before the value so that old bounds cannot clamp the new value.
    spin->setRange(minimum.isValid() ? minimum.toInt() : INT_MIN,
                   maximum.isValid() ? maximum.toInt() : INT_MAX);
    spin->setValue(row.value().toInt());
}

DoublePropertyEditor::DoublePropertyEditor(PropertyRow *row, QWidget *parent)
    : PropertyEditor(row, parent), spin(makeDoubleSpinBox(this))
{
    rowLayout(this)->addWidget(spin);
    connect(spin, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
            [this](double value) { commit(value); });
}

void DoublePropertyEditor::showRow(const PropertyRow &row)
{
    // Decimals are set before the value because QDoubleSpinBox rounds to its current decimals.
    // With the value set first at 2 decimals, 0.125 would become 0.13 even when the row asks for
    // 3.
    spin->setDecimals(decimalsOf(row));
    spin->setValue(row.value().toDouble());
}

StringPropertyEditor::StringPropertyEditor(PropertyRow *row, QWidget *parent)
    : PropertyEditor(row, parent), edit(new QLineEdit(this))
{
    edit->setFrame(false);
    rowLayout(this)->addWidget(edit);
    connect(edit, &QLineEdit::editingFinished, this, &StringPropertyEditor::commitText);
}

void StringPropertyEditor::commitText()
{
    // Leaving the field without a change is no edit.
    if (row() && edit->text() != row()->value().toString())
        commit(edit->text());
}

void StringPropertyEditor::showRow(const PropertyRow &row)
{
    // Equal text is left alone, so a refresh does not move the cursor or clear the undo history of
    // a field being edited.
    if (edit->text() != row.value().toString())
        edit->setText(row.value().toString());
}

ColorPropertyEditor::ColorPropertyEditor(PropertyRow *row, QWidget *parent)
    : PropertyEditor(row, parent), swatch(new QLabel(this)), text(new QLabel(this)),
      button(makeChooseButton(this))
{
    QHBoxLayout *layout = rowLayout(this);
    layout->addWidget(swatch);
    layout->addWidget(text, 1);
    layout->addWidget(button);
    connect(button, &QToolButton::clicked, this, &ColorPropertyEditor::choose);
}

void ColorPropertyEditor::choose()
{
    if (!row())
        return;
    // An invalid colour from the dialog writes nothing.
    const QColor chosen = ModalDialogs::getColor(
        row()->value().value<QColor>(), this, row()->displayName(), QColorDialog::ShowAlphaChannel);
    if (chosen.isValid())
        commit(chosen);
}

void ColorPropertyEditor::showRow(const PropertyRow &row)
{
    // The swatch pixmap is rebuilt from the current colour on every refresh.
    QPixmap square(12, 12);
    square.fill(row.value().value<QColor>());
    swatch->setPixmap(square);
    text->setText(row.valueText());
}

FontPropertyEditor::FontPropertyEditor(PropertyRow *row, QWidget *parent)
    : PropertyEditor(row, parent), text(new QLabel(this)), button(makeChooseButton(this))
{
    QHBoxLayout *layout = rowLayout(this);
    layout->addWidget(text, 1);
    layout->addWidget(button);
    connect(button, &QToolButton::clicked, this, &FontPropertyEditor::choose);
}

void FontPropertyEditor::choose()
{
    if (!row())
        return;
    bool ok = false;
    const QFont chosen = ModalDialogs::getFont(&ok, row()->value().value<QFont>(), this);
    // Only when ok is set is the chosen font written.
    if (ok)
        commit(chosen);
}

void FontPropertyEditor::showRow(const PropertyRow &row)
{
    text->setText(row.valueText());
}

PointPropertyEditor::PointPropertyEditor(PropertyRow *row, QWidget *parent)
    : PropertyEditor(row, parent), xSpin(makeDoubleSpinBox(this)), ySpin(makeDoubleSpinBox(this))
{
    QHBoxLayout *layout = rowLayout(this);
    layout->addWidget(xSpin);
    layout->addWidget(ySpin);
    // Either spin box commits the whole point, so changing x writes (new x, current y).
    for (QDoubleSpinBox *spin : {xSpin, ySpin})
        connect(spin, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
                &PointPropertyEditor::commitPoint);
}

void PointPropertyEditor::commitPoint()
{
    commit(QPointF(xSpin->value(), ySpin->value()));
}

void PointPropertyEditor::showRow(const PropertyRow &row)
{
    const QPointF point = row.value().toPointF();
    // While x is being set, y still holds its old value; the commit this triggers is dropped
    // inside refresh, so no mixed point is written.
    for (QDoubleSpinBox *spin : {xSpin, ySpin})
        spin->setDecimals(decimalsOf(row));
    xSpin->setValue(point.x());
    ySpin->setValue(point.y());
}

EnumPropertyEditor::EnumPropertyEditor(PropertyRow *row, QWidget *parent)
    : PropertyEditor(row, parent), combo(new QComboBox(this))
{
    rowLayout(this)->addWidget(combo);
    // clear() and an empty name list set the index to -1, which must not be written as a value.
    connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this](int index) {
        if (index >= 0)
            commit(index);
    });
}

void EnumPropertyEditor::showRow(const PropertyRow &row)
{
    const QStringList names = row.attribute(QStringLiteral("enumNames")).toStringList();
    QStringList shown;
    for (int i = 0; i < combo->count(); ++i)
        shown << combo->itemText(i);
    // Items are rebuilt only when the names differ, so a refresh with unchanged names leaves the
    // combo's list as it is.
    if (shown != names) {
        combo->clear();
        combo->addItems(names);
    }
    const int index = row.value().toInt();
    // Values out of range show no selection rather than a wrong name; for example, value 5 with 3
    // names shows index -1.
    combo->setCurrentIndex(index >= 0 && index < names.size() ? index : -1);
}

FlagPropertyEditor::FlagPropertyEditor(PropertyRow *row, QWidget *parent)
    : PropertyEditor(row, parent)
{
    // Only the layout is made here; the check boxes are created on the first refresh from the
    // row's "flagNames".
    rowLayout(this);
}

void FlagPropertyEditor::commitMask()
{
    // Box i maps to bit i; with boxes 0 and 2 checked, the mask is 1 | 4 = 5.
    int mask = 0;
    for (int bit = 0; bit < boxes.size(); ++bit) {
        if (boxes.at(bit)->isChecked())
            mask |= 1 << bit;
    }
    commit(mask);
}

void FlagPropertyEditor::showRow(const PropertyRow &row)
{
    QStringList names = row.attribute(QStringLiteral("flagNames")).toStringList();
    // The mask is an int: bits past 30 cannot be shown.
    names = names.mid(0, 31);
    QStringList shown;
    for (QCheckBox *box : qAsConst(boxes))
        shown << box->text();
    if (shown != names) {
        // When the names change, the old boxes are deleted and new ones built. This runs inside
        // refresh, so their first toggles are not written.
        qDeleteAll(boxes);
        boxes.clear();
        for (const QString &name : qAsConst(names)) {
            auto *box = new QCheckBox(name, this);
            layout()->addWidget(box);
            connect(box, &QCheckBox::toggled, this, &FlagPropertyEditor::commitMask);
            boxes << box;
        }
    }
    const int mask = row.value().toInt();
    for (int bit = 0; bit < boxes.size(); ++bit)
        boxes.at(bit)->setChecked(mask & (1 << bit));
}
