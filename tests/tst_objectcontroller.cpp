/*
 * Tests ObjectController, a panel that shows one QObject's properties in a PropertyBrowser tree,
 * one group per class from QObject down to the object's own class, each row with an editor chosen
 * by the property's type that writes back at once. SampleShape and SampleBarcode supply properties
 * of each kind, and their setters count calls so a test can tell reading from writing. Colour and
 * font edits go through ModalDialogs hooks set by the test instead of real dialogs, and cleanup
 * resets those hooks after each slot. The static helpers find rows, tree items and editors by row
 * name across every group.
 */
#include "support/testmain.h"

#include "ui/modaldialogs.h"
#include "properties/metaenumconversion.h"
#include "properties/objectcontroller.h"
#include "properties/propertybrowser.h"
#include "properties/propertyeditors.h"
#include "properties/propertyrow.h"

#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFont>
#include <QLineEdit>
#include <QPen>
#include <QPointF>
#include <QSpinBox>
#include <QToolButton>
#include <QTreeWidget>

#include <functional>

// An object with one property of each editable type. Every setter counts its
// calls, so a test sees whether the panel wrote anything.
class SampleShape : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QColor colour READ colour WRITE setColour)
    Q_PROPERTY(double width READ width WRITE setWidth)
    Q_PROPERTY(int count READ count WRITE setCount)
    Q_PROPERTY(bool locked READ locked WRITE setLocked)
    Q_PROPERTY(QString label READ label WRITE setLabel)
    Q_PROPERTY(QPointF position READ position WRITE setPosition)
    Q_PROPERTY(QFont font READ font WRITE setFont)

public:
    QColor colour() const { return colourValue; }
    // Each setter stores its value and counts the call in one statement with the comma operator.
    void setColour(const QColor &c) { colourValue = c, ++writes; }
    double width() const { return widthValue; }
    // Widths below 1 are raised to 1, and the label follows the width, so
    // the panel has values of its own to read back after a write.
    void setWidth(double w)
    {
        // 0.25 is raised to 1, so a test can tell the object's value from the one typed in.
        widthValue = qMax(1.0, w);
        // The label becomes w followed by the clamped width: 10 gives w10, which matches
        // labelValue's initial value, and 1 gives w1.
        labelValue = QStringLiteral("w%1").arg(widthValue);
        ++writes;
    }
    int count() const { return countValue; }
    void setCount(int c) { countValue = c, ++writes; }
    bool locked() const { return lockedValue; }
    void setLocked(bool l) { lockedValue = l, ++writes; }
    QString label() const { return labelValue; }
    void setLabel(const QString &l) { labelValue = l, ++writes; }
    QPointF position() const { return positionValue; }
    void setPosition(const QPointF &p) { positionValue = p, ++writes; }
    QFont font() const { return fontValue; }
    void setFont(const QFont &f) { fontValue = f, ++writes; }

    // Incremented by every setter, including setSerial and setOutline, which store nothing.
    int writes = 0;

private:
    // Initial values read back by rowsShowTheObjectsValues; position has fractions so a double
    // editor must keep them.
    QColor colourValue = Qt::red;
    double widthValue = 10;
    int countValue = 3;
    bool lockedValue = false;
    QString labelValue = QStringLiteral("w10");
    QPointF positionValue = QPointF(1.5, 2.5);
    QFont fontValue = QFont(QStringLiteral("OCR B"), 12);
};

// A subclass with an enumeration (one key repeating another's value), a
// flag type (with a zero key and a two-bit key), and properties the panel
// must not offer for editing.
class SampleBarcode : public SampleShape
{
    Q_OBJECT
    Q_PROPERTY(Shade shade READ shade WRITE setShade)
    Q_PROPERTY(Options options READ options WRITE setOptions)
    Q_PROPERTY(double area READ area)
    Q_PROPERTY(int serial READ serial WRITE setSerial DESIGNABLE false)
    Q_PROPERTY(QPen outline READ outline WRITE setOutline)

public:
    // Black repeats Dark's value 4, so a list without repeats has three entries, with Dark first
    // for 4.
    enum Shade { Light = 1, Dark = 4, Black = 4, Grey = 7 };
    Q_ENUM(Shade)
    enum Option { NoOption = 0, Bold = 1, Italic = 2, BoldItalic = 3, Underline = 8 };
    Q_DECLARE_FLAGS(Options, Option)
    Q_FLAG(Options)

    Shade shade() const { return shadeValue; }
    void setShade(Shade s) { shadeValue = s, ++writes; }
    Options options() const { return optionsValue; }
    void setOptions(Options o) { optionsValue = o, ++writes; }
    // Read-only and derived from width: 10 gives 20, shown as 20.00, and the clamped width 1 gives
    // 2.00.
    double area() const { return width() * 2; }
    // Always 42; DESIGNABLE false keeps the row uneditable even though a setter exists.
    int serial() const { return 42; }
    void setSerial(int) { ++writes; }
    // The panel has no editor for QPen, so this row shows the unknown-type text and is disabled.
    QPen outline() const { return QPen(Qt::blue, 3, Qt::DashLine); }
    void setOutline(const QPen &) { ++writes; }

private:
    Shade shadeValue = Dark;
    // Bold | Underline is 9, while the row's value is the check-box mask 0b101: positions 0 and 2
    // among the single-bit keys.
    Options optionsValue = Options(Bold | Underline);
};

using EditAction = std::function<void(PropertyEditor *)>;
// Registering the std::function type lets a data row carry the edit to perform as a column.
Q_DECLARE_METATYPE(EditAction)

class TestObjectController : public QObject
{
    Q_OBJECT

    static PropertyBrowser *browserOf(ObjectController &panel)
    {
        // The tests assume the panel has one PropertyBrowser child and take the first found.
        return panel.findChild<PropertyBrowser *>();
    }

    static QStringList topLevelTexts(ObjectController &panel)
    {
        QStringList texts;
        QTreeWidget *tree = browserOf(panel)->treeWidget();
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            texts << tree->topLevelItem(i)->text(0);
        return texts;
    }

    // Searches rows one level below each group, groups in tree order, and returns the first match
    // or null. The name compared is the row's name, not its displayed text; read-only rows carry
    // their suffix in it, as the data rows below show.
    static PropertyRow *rowNamed(ObjectController &panel, const QString &name)
    {
        for (PropertyRow *group : browserOf(panel)->properties()) {
            for (PropertyRow *row : group->subProperties()) {
                if (row->name() == name)
                    return row;
            }
        }
        return nullptr;
    }

    static QTreeWidgetItem *itemNamed(ObjectController &panel, const QString &name)
    {
        PropertyRow *row = rowNamed(panel, name);
        return row ? browserOf(panel)->itemForRow(row) : nullptr;
    }

    template <class Editor> static Editor *editorNamed(ObjectController &panel, const QString &name)
    {
        PropertyRow *row = rowNamed(panel, name);
        // qobject_cast yields null when the row's editor is of another class, so a wrong editor
        // type fails as a null editor.
        return row ? qobject_cast<Editor *>(browserOf(panel)->editorForRow(row)) : nullptr;
    }

private slots:
    // A hook set in one slot or data row must not answer the dialogs of the next.
    void cleanup() { ModalDialogs::resetHooks(); }

    void groupsFollowTheClassChainBaseFirst()
    {
        SampleBarcode object;
        ObjectController panel;
        panel.setEditedObject(&object);
        QCOMPARE(panel.editedObject(), &object);
        // Known classes and properties show display names, the others their own.
        QCOMPARE(topLevelTexts(panel), QStringList({"对象", "SampleShape", "SampleBarcode"}));
        QVERIFY(!browserOf(panel)->rootIsDecorated());

        // Index 1 is SampleShape's group; its rows keep declaration order, and only width,
        // position and font have display names.
        QTreeWidgetItem *shapeGroup = browserOf(panel)->treeWidget()->topLevelItem(1);
        QStringList names;
        for (int i = 0; i < shapeGroup->childCount(); ++i)
            names << shapeGroup->child(i)->text(0);
        QCOMPARE(names,
                 QStringList({"colour", "宽度", "count", "locked", "label", "位置", "字体"}));
        QCOMPARE(browserOf(panel)->treeWidget()->topLevelItem(0)->child(0)->text(0),
                 QString("对象名称"));
        QCOMPARE(browserOf(panel)->treeWidget()->topLevelItem(0)->child(0)->toolTip(0),
                 QString("objectName"));
    }

    void rowsShowTheObjectsValues()
    {
        SampleBarcode object;
        ObjectController panel;
        panel.setEditedObject(&object);
        QCOMPARE(rowNamed(panel, "colour")->value().value<QColor>(), QColor(Qt::red));
        QCOMPARE(rowNamed(panel, "width")->value().toDouble(), 10.0);
        QCOMPARE(rowNamed(panel, "count")->value().toInt(), 3);
        QCOMPARE(rowNamed(panel, "label")->value().toString(), QString("w10"));
        QCOMPARE(rowNamed(panel, "position")->value().toPointF(), QPointF(1.5, 2.5));
        QCOMPARE(rowNamed(panel, "font")->value().value<QFont>().pointSize(), 12);
        QCOMPARE(editorNamed<DoublePropertyEditor>(panel, "width")->spinBox()->value(), 10.0);
        QCOMPARE(editorNamed<StringPropertyEditor>(panel, "label")->lineEdit()->text(),
                 QString("w10"));
    }

    void rowsThatCannotBeEditedSayWhy_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("not writable") << "area (Non Writable)"
                                      << "20.00" << true;
        QTest::newRow("not designable") << "serial (Non Designable)"
                                        << "42" << true;
        QTest::newRow("unknown type") << "outline"
                                      << "< Unknown Type >" << false;
    }
    void rowsThatCannotBeEditedSayWhy()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(bool, enabled);
        SampleBarcode object;
        ObjectController panel;
        panel.setEditedObject(&object);
        // Guards the dereferences below with the name in the failure message.
        QTreeWidgetItem *item = itemNamed(panel, name);
        QVERIFY2(item, qPrintable(name));
        QCOMPARE(item->text(1), text);
        QCOMPARE(!item->isDisabled(), enabled);
        // None of the three kinds of row gets an editor.
        QVERIFY(!browserOf(panel)->editorForRow(rowNamed(panel, name)));
    }

    // Each edit goes through the row's editor as a user would make it.
    void editingARowWritesThePropertyAtOnce_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<EditAction>("edit");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("double") << "width" << EditAction([](PropertyEditor *e) {
            static_cast<DoublePropertyEditor *>(e)->spinBox()->setValue(25.5);
        }) << QVariant(25.5);
        QTest::newRow("int") << "count" << EditAction([](PropertyEditor *e) {
            static_cast<IntPropertyEditor *>(e)->spinBox()->setValue(-7);
        }) << QVariant(-7);
        QTest::newRow("bool") << "locked" << EditAction([](PropertyEditor *e) {
            // Clicks at a fixed point near the check box's corner rather than its centre.
            QTest::mouseClick(static_cast<BoolPropertyEditor *>(e)->checkBox(), Qt::LeftButton, {},
                              QPoint(4, 4));
        }) << QVariant(true);
        QTest::newRow("string") << "label" << EditAction([](PropertyEditor *e) {
            QLineEdit *edit = static_cast<StringPropertyEditor *>(e)->lineEdit();
            // Typed text is ASCII only in QTest; the Chinese text goes in whole.
            edit->setText(QString::fromUtf8("条码"));
            // Return commits the line edit; the write happens on that commit, and only once.
            QTest::keyClick(edit, Qt::Key_Return);
        }) << QVariant(QString::fromUtf8("条码"));
        QTest::newRow("point") << "position" << EditAction([](PropertyEditor *e) {
            // Only y changes; the written point keeps x at 1.5.
            static_cast<PointPropertyEditor *>(e)->ySpinBox()->setValue(-4.25);
        }) << QVariant(QPointF(1.5, -4.25));
        QTest::newRow("colour") << "colour" << EditAction([](PropertyEditor *e) {
            // The hook stands in for the colour dialog and returns a fixed colour, so clicking the
            // button writes it without a window.
            ModalDialogs::setColorHook(
                [](const QColor &, QWidget *, const QString &, QColorDialog::ColorDialogOptions) {
                    return QColor(0, 128, 255);
                });
            static_cast<ColorPropertyEditor *>(e)->chooseButton()->click();
        }) << QVariant(QColor(0, 128, 255));
        QTest::newRow("font") << "font" << EditAction([](PropertyEditor *e) {
            ModalDialogs::setFontHook([](bool *ok, const QFont &, QWidget *) {
                *ok = true;
                return QFont(QStringLiteral("WenQuanYi Micro Hei"), 20);
            });
            static_cast<FontPropertyEditor *>(e)->chooseButton()->click();
        }) << QVariant(QFont(QStringLiteral("WenQuanYi Micro Hei"), 20));
    }
    void editingARowWritesThePropertyAtOnce()
    {
        QFETCH(QString, name);
        QFETCH(EditAction, edit);
        QFETCH(QVariant, expected);
        SampleShape object;
        ObjectController panel;
        // Shown before the object is set, so the edits act on visible widgets.
        panel.show();
        panel.setEditedObject(&object);
        PropertyEditor *editor = browserOf(panel)->editorForRow(rowNamed(panel, name));
        QVERIFY(editor);
        // Filling the editors from the object must not write anything.
        QCOMPARE(object.writes, 0);
        edit(editor);
        // Exactly one write per edit, then the object and the row must agree on the new value.
        QCOMPARE(object.writes, 1);
        QCOMPARE(object.property(qPrintable(name)), expected);
        QCOMPARE(rowNamed(panel, name)->value(), expected);
    }

    void cancelledDialogsWriteNothing()
    {
        SampleShape object;
        ObjectController panel;
        panel.setEditedObject(&object);
        // An invalid colour from the hook and ok set to false from the font hook both count as
        // cancelling, so neither button may write.
        ModalDialogs::setColorHook([](const QColor &, QWidget *, const QString &,
                                      QColorDialog::ColorDialogOptions) { return QColor(); });
        ModalDialogs::setFontHook([](bool *ok, const QFont &initial, QWidget *) {
            *ok = false;
            return initial;
        });
        editorNamed<ColorPropertyEditor>(panel, "colour")->chooseButton()->click();
        editorNamed<FontPropertyEditor>(panel, "font")->chooseButton()->click();
        QCOMPARE(object.writes, 0);
    }

    // The setter clamps the width and rewrites the label: both rows, and the
    // derived class's read-only area row, show what the object now holds.
    void everyGroupIsRefreshedAfterAnEdit()
    {
        SampleBarcode object;
        ObjectController panel;
        panel.setEditedObject(&object);
        // 0.25 is clamped to 1 by the setter, which also rewrites the label; every row of every
        // group must then show the object's values.
        editorNamed<DoublePropertyEditor>(panel, "width")->spinBox()->setValue(0.25);
        QCOMPARE(object.width(), 1.0);
        QCOMPARE(rowNamed(panel, "width")->value().toDouble(), 1.0);
        QCOMPARE(editorNamed<DoublePropertyEditor>(panel, "width")->spinBox()->value(), 1.0);
        QCOMPARE(editorNamed<StringPropertyEditor>(panel, "label")->lineEdit()->text(),
                 QString("w1"));
        QCOMPARE(itemNamed(panel, "area (Non Writable)")->text(1), QString("2.00"));
        // Showing the clamped value must not write it back, so the one write is the edit itself.
        QCOMPARE(object.writes, 1);
    }

    void enumerationRowListsEachValueOnce()
    {
        SampleBarcode object;
        ObjectController panel;
        panel.setEditedObject(&object);
        QComboBox *combo = editorNamed<EnumPropertyEditor>(panel, "shade")->comboBox();
        QStringList items;
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
        // Black is dropped as a repeat of value 4; Dark (4) is current at index 1.
        QCOMPARE(items, QStringList({"Light", "Dark", "Grey"}));
        QCOMPARE(combo->currentIndex(), 1);

        // Each change of index writes once, two in all.
        combo->setCurrentIndex(2);
        QCOMPARE(object.shade(), SampleBarcode::Grey);
        combo->setCurrentIndex(0);
        QCOMPARE(object.shade(), SampleBarcode::Light);
        QCOMPARE(object.writes, 2);
    }

    void flagRowOffersTheSingleBitKeys()
    {
        SampleBarcode object;
        ObjectController panel;
        panel.setEditedObject(&object);
        FlagPropertyEditor *editor = editorNamed<FlagPropertyEditor>(panel, "options");
        QStringList names;
        for (QCheckBox *box : editor->checkBoxes())
            names << box->text();
        // Zero and two-bit keys get no check box.
        QCOMPARE(names, QStringList({"Bold", "Italic", "Underline"}));
        QCOMPARE(rowNamed(panel, "options")->value().toInt(), 0b101);

        // Check box 1 is Italic; checking it adds Italic to the flags already set.
        editor->checkBoxes().at(1)->setChecked(true);
        QCOMPARE(object.options(),
                 SampleBarcode::Options(SampleBarcode::Bold | SampleBarcode::Italic |
                                        SampleBarcode::Underline));
        editor->checkBoxes().at(0)->setChecked(false);
        QCOMPARE(object.options(),
                 SampleBarcode::Options(SampleBarcode::Italic | SampleBarcode::Underline));
    }

    void enumerationConversions_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("index");
        QTest::newRow("first") << int(SampleBarcode::Light) << 0;
        // Black's value 4 maps to index 1, the entry kept for Dark.
        QTest::newRow("repeated value takes the first key") << int(SampleBarcode::Black) << 1;
        QTest::newRow("last") << int(SampleBarcode::Grey) << 2;
        // A value with no key gives -1, and converting that index back fails without touching the
        // output, which keeps the sentinel -99.
        QTest::newRow("no such value") << 5 << -1;
    }
    void enumerationConversions()
    {
        QFETCH(int, value);
        QFETCH(int, index);
        const QMetaEnum shade = QMetaEnum::fromType<SampleBarcode::Shade>();
        QCOMPARE(MetaEnumConversion::enumValueToIndex(shade, value), index);
        // Sentinel that shows whether enumIndexToValue wrote to its output.
        int back = -99;
        QCOMPARE(MetaEnumConversion::enumIndexToValue(shade, index, &back), index >= 0);
        if (index >= 0)
            QCOMPARE(back, value);
        else
            QCOMPARE(back, -99);
    }

    void flagConversions_data()
    {
        QTest::addColumn<int>("flags");
        QTest::addColumn<int>("mask");
        QTest::addColumn<int>("back");
        QTest::newRow("nothing") << 0 << 0 << 0;
        // The mask has one bit per single-bit key in list order: Bold bit 0, Italic bit 1,
        // Underline bit 2.
        QTest::newRow("one key") << 2 << 0b010 << 2;
        // 3 is Bold | Italic, so it sets both bits rather than naming the two-bit key.
        QTest::newRow("two-bit key reads as its bits") << 3 << 0b011 << 3;
        // Of 12 only 8 (Underline, bit 2) belongs to a key; 4 is lost, so the mask converts back
        // to 8.
        QTest::newRow("bits of no key are dropped") << (8 | 4) << 0b100 << 8;
        // 11 is 1 | 2 | 8, every single-bit key.
        QTest::newRow("all") << 11 << 0b111 << 11;
    }
    void flagConversions()
    {
        QFETCH(int, flags);
        QFETCH(int, mask);
        QFETCH(int, back);
        const QMetaEnum options = QMetaEnum::fromType<SampleBarcode::Options>();
        QCOMPARE(MetaEnumConversion::flagNames(options),
                 QStringList({"Bold", "Italic", "Underline"}));
        QCOMPARE(MetaEnumConversion::flagValueToMask(options, flags), mask);
        QCOMPARE(MetaEnumConversion::flagMaskToValue(options, mask), back);
    }

    void groupsAreKeptAndReusedPerClass()
    {
        SampleBarcode first;
        SampleBarcode second;
        // The only write in this slot, made before the panel shows any object.
        second.setCount(99);
        SampleShape plain;
        ObjectController panel;
        panel.setEditedObject(&first);
        PropertyRow *countRow = rowNamed(panel, "count");
        const QList<PropertyRow *> groups = browserOf(panel)->properties();

        // A second object of the same class reuses the same group and row objects and re-reads
        // their values, so count shows 99.
        panel.setEditedObject(&second);
        QCOMPARE(browserOf(panel)->properties(), groups);
        QCOMPARE(rowNamed(panel, "count"), countRow);
        QCOMPARE(countRow->value().toInt(), 99);
        QCOMPARE(editorNamed<IntPropertyEditor>(panel, "count")->spinBox()->value(), 99);

        // A SampleShape drops the SampleBarcode group but keeps the first two groups' rows,
        // refilled from this object.
        panel.setEditedObject(&plain);
        QCOMPARE(topLevelTexts(panel), QStringList({"对象", "SampleShape"}));
        QCOMPARE(browserOf(panel)->properties().mid(0, 2), groups.mid(0, 2));
        QCOMPARE(rowNamed(panel, "count")->value().toInt(), 3);

        // Reading values to show them is no edit.
        QCOMPARE(first.writes + second.writes + plain.writes, 1);
    }

    // Setting the object already shown does not re-read it, so the row keeps 3 although the object
    // now holds 50.
    void settingTheShownObjectAgainReadsNothing()
    {
        SampleShape object;
        ObjectController panel;
        panel.setEditedObject(&object);
        object.setCount(50);
        panel.setEditedObject(&object);
        QCOMPARE(rowNamed(panel, "count")->value().toInt(), 3);
    }

    void nullObjectClearsTheTree()
    {
        SampleShape object;
        ObjectController panel;
        panel.setEditedObject(&object);
        // Null empties the tree, and the object can be shown again afterwards.
        panel.setEditedObject(nullptr);
        QCOMPARE(panel.editedObject(), nullptr);
        QCOMPARE(browserOf(panel)->treeWidget()->topLevelItemCount(), 0);
        panel.setEditedObject(&object);
        QCOMPARE(topLevelTexts(panel), QStringList({"对象", "SampleShape"}));
    }

    // An item deleted for good while still shown must not be written to by
    // an edit in a stale row.
    void deletedObjectLeavesAnEmptyPanel()
    {
        auto *object = new SampleShape;
        ObjectController panel;
        panel.setEditedObject(object);
        PropertyRow *widthRow = rowNamed(panel, "width");
        // Deleting the shown object clears the panel without a call to setEditedObject.
        delete object;
        QCOMPARE(panel.editedObject(), nullptr);
        QCOMPARE(browserOf(panel)->treeWidget()->topLevelItemCount(), 0);
        // The stale row's new value must reach no object; the slot passes when this neither
        // crashes nor touches the deleted object.
        widthRow->setValue(77.0);
    }
};

MARQUETTA_TEST_MAIN(TestObjectController)
#include "tst_objectcontroller.moc"
