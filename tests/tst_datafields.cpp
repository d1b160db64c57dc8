/*
 * Tests how merge fields reach the user: the data dialog's preview, the insert-field button's menu
 * of columns, counters and built-ins, insertion of a chosen field into line, rich and plain
 * editors, and the item dialogs and content dock that carry the button. initTestCase writes one
 * CSV file with a header row into a temporary directory, and csvSettings points a MergeSettings at
 * it with a counter named lot, so most cases share that source. The helpers in the anonymous
 * namespace drive the button's menu and an editor's text and cursor the same way for every editor
 * type. cleanup resets the modal dialog hooks after each case, so a hook set by one case does not
 * answer dialogs in the next.
 */
#include "support/testmain.h"

#include "support/e2ewindow.h"
#include "support/filmdialogtesting.h"
#include "support/testfiles.h"

#include "data/mergefieldlist.h"
#include "data/mergetemplate.h"
#include "dialogs/datadialog.h"
#include "dialogs/insertfieldmenu.h"
#include "dialogs/jpdialog.h"
#include "dialogs/textdialog.h"
#include "dialogs/tmdialog.h"
#include "dialogs/twoddialog.h"
#include "items/graphicsjpitem.h"
#include "items/graphicsoneditem.h"
#include "items/graphicstextitem.h"
#include "items/graphicstwoditem.h"
#include "items/labelmerge.h"

#include <QComboBox>
#include <QDockWidget>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTextEdit>

#include <functional>
#include <memory>

using namespace FilmDialogTesting;

namespace
{

// The fields a menu offers, by what they insert; disabled entries by text.
QStringList offered(InsertFieldButton *button)
{
    // The menu is rebuilt before it is read, so the list reflects the settings the button's
    // provider returns at this moment.
    button->refreshMenu();
    QStringList fields;
    for (QAction *action : button->fieldMenu()->actions()) {
        if (action->isSeparator())
            continue;
        // An action with empty data inserts nothing and is a notice. It is listed as its text in
        // parentheses so the expected lists can tell it from a field, e.g. the "no source" row.
        fields << (action->data().toString().isEmpty() ? QStringLiteral("(%1)").arg(action->text())
                                                       : action->data().toString());
    }
    return fields;
}

// Triggers the first action whose data equals `field`, as a user choosing it would. Separators and
// notices have empty data, so they never match a non-empty field. Returns false when nothing
// matched, so the caller's QVERIFY fails instead of the test going on with unchanged text.
bool choose(InsertFieldButton *button, const QString &field)
{
    button->refreshMenu();
    for (QAction *action : button->fieldMenu()->actions()) {
        if (action->data().toString() == field) {
            action->trigger();
            return true;
        }
    }
    return false;
}

// Any other widget type yields an empty string, so a later comparison against the expected text
// fails instead of passing by accident.
QString editorText(QWidget *editor)
{
    if (auto *line = qobject_cast<QLineEdit *>(editor))
        return line->text();
    if (auto *rich = qobject_cast<QTextEdit *>(editor))
        return rich->toPlainText();
    if (auto *plain = qobject_cast<QPlainTextEdit *>(editor))
        return plain->toPlainText();
    return QString();
}

// Puts the cursor of `editor` at `position` and selects `length` characters.
void placeCursor(QWidget *editor, int position, int length)
{
    // QLineEdit::setSelection with a length of 0 only moves the cursor.
    if (auto *line = qobject_cast<QLineEdit *>(editor)) {
        line->setSelection(position, length);
        return;
    }
    // QTextEdit and QPlainTextEdit both have textCursor and setTextCursor but share no base class
    // with them, hence the generic lambda. Position 2 with length 1 in "AB-CD" anchors at 2, moves
    // to 3 and selects "-".
    const auto place = [&](auto *edit) {
        QTextCursor cursor = edit->textCursor();
        cursor.setPosition(position);
        cursor.setPosition(position + length, QTextCursor::KeepAnchor);
        edit->setTextCursor(cursor);
    };
    if (auto *rich = qobject_cast<QTextEdit *>(editor))
        place(rich);
    else if (auto *plain = qobject_cast<QPlainTextEdit *>(editor))
        place(plain);
}

} // namespace

// QTest data columns can hold only registered metatypes, and both these types are used as columns
// below.
Q_DECLARE_METATYPE(std::function<QWidget *()>)
Q_DECLARE_METATYPE(MergeSettings)

class TestDataFields : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_csv = m_dir.filePath(QStringLiteral("parts.csv"));
        // The header holds a non-ASCII name and "a:b" with a colon, which the menu has to escape.
        QVERIFY(writeAll(m_csv, "sku,名称,a:b\nWH-0101,螺栓,x\nWH-0102,垫圈,y\n"));
    }
    void cleanup() { ModalDialogs::resetHooks(); }

    void dataDialogSaysNothingBeforeASourceIsNamed_data();
    void dataDialogSaysNothingBeforeASourceIsNamed();
    void dataDialogPreviewUsesTheRoom();
    void menuListsColumnsCountersAndBuiltIns_data();
    void menuListsColumnsCountersAndBuiltIns();
    void choosingInsertsAtTheCursor_data();
    void choosingInsertsAtTheCursor();
    void insertedFieldsReadBackAsTheirNames();
    void itemDialogsOfferTheLabelsFields_data();
    void itemDialogsOfferTheLabelsFields();
    void contentDockInsertsIntoTheSelectedItem();

private:
    // Every call builds fresh settings for the shared file: header row on, plus one counter named
    // lot, which the menu lists after the columns.
    MergeSettings csvSettings() const
    {
        MergeSettings settings;
        settings.kind = MergeSettings::Kind::Csv;
        settings.csvPath = m_csv;
        settings.csv.headerRow = true;
        settings.counters << MergeCounter{QStringLiteral("lot"), 1, 1, 0, {}, {}, {}};
        return settings;
    }

    QTemporaryDir m_dir;
    QString m_csv;
};

void TestDataFields::dataDialogSaysNothingBeforeASourceIsNamed_data()
{
    QTest::addColumn<int>("openedKind");
    QTest::addColumn<int>("chosenKind");
    QTest::newRow("new design, file chosen as the kind") << 0 << 1;
    QTest::newRow("new design, database chosen as the kind") << 0 << 2;
    QTest::newRow("file kind saved without a file") << 1 << 1;
    QTest::newRow("file kind, then database") << 1 << 2;
}

void TestDataFields::dataDialogSaysNothingBeforeASourceIsNamed()
{
    QFETCH(int, openedKind);
    QFETCH(int, chosenKind);
    MergeSettings settings;
    // The row names give the meaning of the numbers: openedKind is cast to MergeSettings::Kind for
    // the saved design, and chosenKind becomes the index of the dialog's first combo box.
    settings.kind = MergeSettings::Kind(openedKind);
    int prompts = 0;
    // Every modal dialog is counted and rejected, so a password prompt would show in the count
    // without blocking the test.
    ModalDialogs::setExecHook([&prompts](QDialog *) {
        ++prompts;
        return int(QDialog::Rejected);
    });
    DataDialog dialog(settings);
    dialog.findChild<QComboBox *>()->setCurrentIndex(chosenKind);
    dialog.refreshPreview();
    // Before a source is named there is nothing to report: no message and no rows.
    QCOMPARE(dialog.previewMessage(), QString());
    QCOMPARE(dialog.previewRowCount(), 0);
    QCOMPARE(prompts, 0); // no password asked for a database not named

    // Once named, a file that is not there is reported.
    if (chosenKind == 1) {
        // Only the file rows have a path to fill in; the database rows end with the checks above.
        auto *path = dialog.findChild<QLineEdit *>(QStringLiteral("csvPath"));
        path->setText(m_dir.filePath(QStringLiteral("missing.csv")));
        dialog.refreshPreview();
        QVERIFY(dialog.previewMessage().contains(QStringLiteral("missing.csv")));
    }
}

// The preview gets the height the source's form does not need: many rows,
// not one or two under the empty space of a taller hidden form.
void TestDataFields::dataDialogPreviewUsesTheRoom()
{
    // The header plus 40 data rows, enough to fill more height than a small preview could show.
    QByteArray rows = "sku,名称\n";
    for (int i = 0; i < 40; ++i)
        rows += QByteArray("R-") + QByteArray::number(i) + ",x\n";
    const QString path = m_dir.filePath(QStringLiteral("many.csv"));
    QVERIFY(writeAll(path, rows));
    MergeSettings settings;
    settings.kind = MergeSettings::Kind::Csv;
    settings.csvPath = path;
    settings.csv.headerRow = true;
    DataDialog dialog(settings);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *table = dialog.findChild<QTableWidget *>(QStringLiteral("previewTable"));
    QVERIFY(table);
    QVERIFY(table->rowCount() > 15);
    // Rows that fit at once: viewport height over the first row's height, e.g. 300 px over 30 px
    // gives 10, which is the least accepted.
    const int visibleRows = table->viewport()->height() / table->rowHeight(0);
    QVERIFY2(visibleRows >= 10, qPrintable(QString::number(visibleRows)));
    QVERIFY2(table->height() > dialog.height() / 3,
             qPrintable(QStringLiteral("%1 of %2").arg(table->height()).arg(dialog.height())));
}

void TestDataFields::menuListsColumnsCountersAndBuiltIns_data()
{
    QTest::addColumn<MergeSettings>("settings");
    QTest::addColumn<QStringList>("expected");
    // The built-ins always close the list, after the columns and counters.
    const QStringList builtIns{"${RECORD}", "${COPY}", "${PAGE}", "${DATE}", "${TIME}"};
    // Columns come in header order, the colon of "a:b" escaped with a backslash, then the counter
    // lot.
    QTest::newRow("file with a header row")
        << csvSettings() << QStringList{"${sku}", "${名称}", "${a\\:b}", "${lot}"} + builtIns;
    MergeSettings generated = csvSettings();
    generated.csv.headerRow = false;
    generated.counters.clear();
    // Without a header the column names are generated by position, and the counters are cleared so
    // only columns and built-ins remain.
    QTest::newRow("file without a header row")
        << generated << QStringList{"${列1}", "${列2}", "${列3}"} + builtIns;
    // With no source, or with a database not yet connected, one notice stands in for the columns.
    QTest::newRow("no source") << MergeSettings()
                               << QStringList{"(未设置数据源(菜单“数据”))"} + builtIns;
    MergeSettings database;
    database.kind = MergeSettings::Kind::Sql;
    database.sql.driver = QStringLiteral("QPSQL");
    database.sql.database = QStringLiteral("stock");
    QTest::newRow("database not connected")
        << database << QStringList{"(连接数据库后列出字段)"} + builtIns;
}

void TestDataFields::menuListsColumnsCountersAndBuiltIns()
{
    QFETCH(MergeSettings, settings);
    QFETCH(QStringList, expected);
    QLineEdit editor;
    // The provider captures this row's settings by value and is asked again on each refresh.
    InsertFieldButton button(&editor, [settings] { return MergeFieldList::of(settings); });
    QCOMPARE(offered(&button), expected);
}

void TestDataFields::choosingInsertsAtTheCursor_data()
{
    QTest::addColumn<std::function<QWidget *()>>("makeEditor");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("expected");
    // Each factory gives a new editor for every row. Each editor kind gets four cases on "AB-CD":
    // start (0), inside (2), replacing the selected "-" (2, length 1) and end (5).
    const std::function<QWidget *()> line = [] { return new QLineEdit; };
    const std::function<QWidget *()> rich = [] { return new QTextEdit; };
    const std::function<QWidget *()> plain = [] { return new QPlainTextEdit; };
    for (const auto &kind : {std::make_pair("line", line), std::make_pair("text", rich),
                             std::make_pair("plain", plain)}) {
        QTest::addRow("%s, at the start", kind.first) << kind.second << 0 << 0 << "${sku}AB-CD";
        QTest::addRow("%s, inside", kind.first) << kind.second << 2 << 0 << "AB${sku}-CD";
        QTest::addRow("%s, over a selection", kind.first) << kind.second << 2 << 1 << "AB${sku}CD";
        QTest::addRow("%s, at the end", kind.first) << kind.second << 5 << 0 << "AB-CD${sku}";
    }
}

void TestDataFields::choosingInsertsAtTheCursor()
{
    QFETCH(std::function<QWidget *()>, makeEditor);
    QFETCH(int, position);
    QFETCH(int, selected);
    QFETCH(QString, expected);
    QWidget window;
    // The factory's widget has no owner; parenting it to `window` deletes it at the end of the
    // case.
    QWidget *editor = makeEditor();
    editor->setParent(&window);
    InsertFieldButton button(
        editor, [this] { return MergeFieldList::of(csvSettings()); }, &window);
    // The starting text goes in through insertInto, so all three editor types start from the same
    // text by the same path.
    QVERIFY(InsertFieldButton::insertInto(editor, QStringLiteral("AB-CD")));
    placeCursor(editor, position, selected);
    // A line edit tells of the change as an edit, which the primary field of
    // composite symbols acts on.
    auto *line = qobject_cast<QLineEdit *>(editor);
    // A spy needs an object and a signal in every row. For other editors it watches the window's
    // destroyed signal, whose count is never checked.
    QSignalSpy edited(line ? static_cast<QObject *>(line) : &window,
                      line ? SIGNAL(textEdited(QString)) : SIGNAL(destroyed()));
    // Each choice must announce exactly one insertion.
    QSignalSpy inserted(&button, &InsertFieldButton::inserted);
    QVERIFY(choose(&button, QStringLiteral("${sku}")));
    QCOMPARE(editorText(editor), expected);
    QCOMPARE(inserted.size(), 1);
    if (line)
        QCOMPARE(edited.size(), 1);
}

// Whatever characters a column's name holds (but a backslash, which the
// template language cannot escape), the field the menu types names it;
// blanks around a name are not part of it.
void TestDataFields::insertedFieldsReadBackAsTheirNames()
{
    // The alphabet holds the template's own characters (colon, braces, dollar), blanks and a
    // non-ASCII character, but no backslash. The fixed seed repeats the same 500 names on every
    // run.
    const QString alphabet = QStringLiteral("ab9_-: }${列 .");
    QRandomGenerator random(29);
    for (int round = 0; round < 500; ++round) {
        QString name;
        const int length = 1 + random.bounded(8);
        for (int i = 0; i < length; ++i)
            name += alphabet.at(random.bounded(alphabet.size()));
        // A name of blanks only has nothing left to read back after trimming.
        if (name.trimmed().isEmpty())
            continue;
        // The field text must parse back to the trimmed name, e.g. " a:" must come back as "a:".
        const MergeTemplate parsed = MergeTemplate::parse(MergeFieldList::fieldText(name));
        QVERIFY2(parsed.hasFields(), qPrintable(name));
        QCOMPARE(parsed.names(), QStringList{name.trimmed()});
    }
}

void TestDataFields::itemDialogsOfferTheLabelsFields_data()
{
    // shapeKind selects the branch of the switch below, and editorName is the object name of the
    // QTextEdit that holds the item's value.
    QTest::addColumn<int>("shapeKind");
    QTest::addColumn<QString>("editorName");
    QTest::newRow("text dialog") << 9 << "textEdit";
    QTest::newRow("1D film dialog") << 11 << "textEdit";
    QTest::newRow("2D film dialog") << 12 << "textEdit";
    QTest::newRow("product film dialog") << 13 << "textEdit_2";
}

void TestDataFields::itemDialogsOfferTheLabelsFields()
{
    QFETCH(int, shapeKind);
    QFETCH(QString, editorName);
    LabelDocument label;
    // The settings are stored on the label's scene; the dialog must offer their columns, so
    // "${名称}" has to be in its menu.
    LabelMerge::setSettings(label.scene(), csvSettings());
    const QRect box(0, 0, 200, 100);
    // The unique_ptr deletes the dialog when the case ends; the items belong to the scene.
    std::unique_ptr<QDialog> dialog;
    switch (shapeKind) {
    case 9: {
        auto *item = new GraphicsTextItem(box, true);
        label.scene()->addItem(item);
        dialog = std::make_unique<textDialog>(item);
        break;
    }
    case 11:
        dialog = std::make_unique<tmDialog>(
            addBarcodeItem<GraphicsOnedItem>(*label.scene(), box, shapeKind));
        break;
    case 12:
        dialog = std::make_unique<twodDialog>(
            addBarcodeItem<GraphicsTwodItem>(*label.scene(), box, shapeKind));
        break;
    default:
        dialog = std::make_unique<jpDialog>(
            addBarcodeItem<GraphicsJpItem>(*label.scene(), box, shapeKind));
        break;
    }
    auto *button = dialog->findChild<InsertFieldButton *>();
    QVERIFY(button);
    QVERIFY(offered(button).contains(QStringLiteral("${名称}")));
    auto *editor = dialog->findChild<QTextEdit *>(editorName);
    QVERIFY(editor);
    // Clearing the editor first makes the inserted field its whole text.
    editor->setPlainText(QString());
    QVERIFY(choose(button, QStringLiteral("${sku}")));
    QCOMPARE(editor->toPlainText(), QStringLiteral("${sku}"));
    // The button sits on the form beside the editor, over nothing else.
    dialog->show();
    QCOMPARE(button->parentWidget(), editor->parentWidget());
    // Only visible direct children of the same parent are checked, so all the geometries are in
    // the same coordinates.
    for (QWidget *other :
         button->parentWidget()->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (other != button && !other->isHidden())
            QVERIFY2(!button->geometry().intersects(other->geometry()),
                     qPrintable(other->objectName()));
    }
}

// Checks the content dock of the full window: a field chosen from its menu reaches the selected
// barcode item's value.
void TestDataFields::contentDockInsertsIntoTheSelectedItem()
{
    E2eWindow e2e;
    LabelMerge::setSettings(e2e.scene(), csvSettings());
    auto *item = addBarcodeItem<GraphicsOnedItem>(*e2e.scene(), QRect(0, 0, 200, 100), 11);
    item->setPos(200, 200);
    // Selecting the item makes it the one the dock edits.
    e2e.select({item});
    auto *dock = e2e.window->findChild<QDockWidget *>(QStringLiteral("contentDock"));
    QVERIFY(dock);
    auto *button = dock->findChild<InsertFieldButton *>();
    QVERIFY(button);
    auto *editor = dock->findChild<QTextEdit *>();
    // Selecting all the editor's text makes the chosen field replace the whole value, so the value
    // has to equal the field exactly.
    editor->selectAll();
    QVERIFY(choose(button, QStringLiteral("${名称}")));
    QCOMPARE(item->value, QStringLiteral("${名称}"));
}

MARQUETTA_TEST_MAIN(TestDataFields)
#include "tst_datafields.moc"
