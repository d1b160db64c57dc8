#pragma once

#include <QVariant>
#include <QWidget>

class PropertyRow;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class QToolButton;

// The editor a property tree shows in the value column of an editable row.
// It writes what the user enters into its row, and shows the row again
// whenever the tree tells it that the row changed.
class PropertyEditor : public QWidget
{
    Q_OBJECT
public:
    PropertyEditor(PropertyRow *row, QWidget *parent);
    PropertyRow *row() const { return shownRow; }
    // The row is going away; the editor stays inert until it is deleted.
    void detach() { shownRow = nullptr; }
    // Shows the row's value, attributes and enabled state without writing.
    void refresh();

protected:
    virtual void showRow(const PropertyRow &row) = 0;
    void commit(const QVariant &value);
    bool refreshing() const { return inRefresh; }

private:
    PropertyRow *shownRow;
    bool inRefresh = false;
};

// Makes the editor for a row by its value type; null for rows that have
// nothing to edit (group headings).
class PropertyEditorFactory : public QObject
{
    Q_OBJECT
public:
    explicit PropertyEditorFactory(QObject *parent = nullptr);
    virtual PropertyEditor *createEditor(PropertyRow *row, QWidget *parent);
};

class BoolPropertyEditor : public PropertyEditor
{
    Q_OBJECT
public:
    BoolPropertyEditor(PropertyRow *row, QWidget *parent);
    QCheckBox *checkBox() const { return box; }

protected:
    void showRow(const PropertyRow &row) override;

private:
    QCheckBox *box;
};

class IntPropertyEditor : public PropertyEditor
{
    Q_OBJECT
public:
    IntPropertyEditor(PropertyRow *row, QWidget *parent);
    QSpinBox *spinBox() const { return spin; }

protected:
    void showRow(const PropertyRow &row) override;

private:
    QSpinBox *spin;
};

class DoublePropertyEditor : public PropertyEditor
{
    Q_OBJECT
public:
    DoublePropertyEditor(PropertyRow *row, QWidget *parent);
    QDoubleSpinBox *spinBox() const { return spin; }

protected:
    void showRow(const PropertyRow &row) override;

private:
    QDoubleSpinBox *spin;
};

class StringPropertyEditor : public PropertyEditor
{
    Q_OBJECT
public:
    StringPropertyEditor(PropertyRow *row, QWidget *parent);
    QLineEdit *lineEdit() const { return edit; }

protected:
    void showRow(const PropertyRow &row) override;

private:
    void commitText();
    QLineEdit *edit;
};

// A swatch with the colour's name, and a button that opens the colour dialog.
class ColorPropertyEditor : public PropertyEditor
{
    Q_OBJECT
public:
    ColorPropertyEditor(PropertyRow *row, QWidget *parent);
    QToolButton *chooseButton() const { return button; }

protected:
    void showRow(const PropertyRow &row) override;

private:
    void choose();
    QLabel *swatch;
    QLabel *text;
    QToolButton *button;
};

// The font's family and size, and a button that opens the font dialog.
class FontPropertyEditor : public PropertyEditor
{
    Q_OBJECT
public:
    FontPropertyEditor(PropertyRow *row, QWidget *parent);
    QToolButton *chooseButton() const { return button; }

protected:
    void showRow(const PropertyRow &row) override;

private:
    void choose();
    QLabel *text;
    QToolButton *button;
};

class PointPropertyEditor : public PropertyEditor
{
    Q_OBJECT
public:
    PointPropertyEditor(PropertyRow *row, QWidget *parent);
    QDoubleSpinBox *xSpinBox() const { return xSpin; }
    QDoubleSpinBox *ySpinBox() const { return ySpin; }

protected:
    void showRow(const PropertyRow &row) override;

private:
    void commitPoint();
    QDoubleSpinBox *xSpin;
    QDoubleSpinBox *ySpin;
};

// One of the "enumNames"; the row's value is the chosen index.
class EnumPropertyEditor : public PropertyEditor
{
    Q_OBJECT
public:
    EnumPropertyEditor(PropertyRow *row, QWidget *parent);
    QComboBox *comboBox() const { return combo; }

protected:
    void showRow(const PropertyRow &row) override;

private:
    QComboBox *combo;
};

// One check box per "flagNames" entry; the row's value is the bit mask.
class FlagPropertyEditor : public PropertyEditor
{
    Q_OBJECT
public:
    FlagPropertyEditor(PropertyRow *row, QWidget *parent);
    QList<QCheckBox *> checkBoxes() const { return boxes; }

protected:
    void showRow(const PropertyRow &row) override;

private:
    void commitMask();
    QList<QCheckBox *> boxes;
};
