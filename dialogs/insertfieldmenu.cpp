/*
 * Builds a tool button whose menu lists the merge field names an editor can use, and types the
 * chosen field text into that editor. The menu is emptied and refilled from the FieldSource
 * callback each time it is about to show. Without a source, the list built from default
 * MergeSettings is used. Each action carries its field text as data, and the triggered handler
 * passes that text to insertInto. The static helpers build a source from a scene, or place a
 * button next to or above an editor.
 */
#include "dialogs/insertfieldmenu.h"

#include "items/labelmerge.h"

#include <QGraphicsScene>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QVBoxLayout>

namespace
{

// Returns a translated gloss for the five built-in names listed, which is shown beside the field
// text in the menu. Any other name gets an empty string, which leaves the entry as the bare field
// text.
QString builtInMeaning(const QString &name)
{
    if (name == QLatin1String("RECORD"))
        return InsertFieldButton::tr("record number");
    if (name == QLatin1String("COPY"))
        return InsertFieldButton::tr("copy number");
    if (name == QLatin1String("PAGE"))
        return InsertFieldButton::tr("page number");
    if (name == QLatin1String("DATE"))
        return InsertFieldButton::tr("date");
    if (name == QLatin1String("TIME"))
        return InsertFieldButton::tr("time");
    return QString();
}

} // namespace

InsertFieldButton::InsertFieldButton(QWidget *editor, FieldSource source, QWidget *parent)
    : QToolButton(parent), m_editor(editor), m_source(std::move(source)), m_menu(new QMenu(this))
{
    setObjectName(QStringLiteral("insertFieldButton"));
    setText(tr("Insert field"));
    setToolTip(tr("Inserts a data field, a counter or a built-in field at the cursor"));
    setPopupMode(QToolButton::InstantPopup);
    setMenu(m_menu);
    connect(m_menu, &QMenu::aboutToShow, this, &InsertFieldButton::refreshMenu);
    // An action whose data is empty inserts nothing. m_editor is a QPointer, so a deleted editor
    // arrives as null, matches no cast and makes insertInto return false, in which case inserted
    // is not emitted.
    connect(m_menu, &QMenu::triggered, this, [this](QAction *action) {
        const QString text = action->data().toString();
        if (!text.isEmpty() && insertInto(m_editor, text))
            emit inserted(text);
    });
}

void InsertFieldButton::refreshMenu()
{
    m_menu->clear();
    const MergeFieldList names = m_source ? m_source() : MergeFieldList::of(MergeSettings());
    addNames(tr("Data fields"), names.columns);
    // With no columns, one disabled entry explains why. A pending connection takes precedence over
    // a reported problem, and the generic no-data-source text is used when neither is set.
    if (names.columns.isEmpty()) {
        QString why = tr("No data source (menu \"Data\")");
        if (names.awaitsConnection)
            why = tr("Fields are listed once the database is connected");
        else if (!names.problem.isEmpty())
            why = tr("Cannot read the data source: %1").arg(names.problem);
        m_menu->addAction(why)->setEnabled(false);
    }
    // The counter section is dropped when there are no counters. The data section always stays to
    // hold its explanation, and the built-in section is always added.
    if (!names.counters.isEmpty())
        addNames(tr("Counters"), names.counters);
    addNames(tr("Built-in"), names.builtIns, true);
}

void InsertFieldButton::addNames(const QString &section, const QStringList &names, bool builtIn)
{
    m_menu->addSection(section);
    for (const QString &name : names) {
        // The menu shows and inserts the form that fieldText returns, not the raw name. A glossed
        // built-in is labelled with the field text, two spaces and the gloss, while the data keeps
        // only the field text.
        const QString field = MergeFieldList::fieldText(name);
        const QString meaning = builtIn ? builtInMeaning(name) : QString();
        QAction *action = m_menu->addAction(
            meaning.isEmpty() ? field : QStringLiteral("%1  %2").arg(field, meaning));
        action->setData(field);
    }
}

bool InsertFieldButton::insertInto(QWidget *editor, const QString &text)
{
    if (auto *line = qobject_cast<QLineEdit *>(editor))
        line->insert(text);
    else if (auto *rich = qobject_cast<QTextEdit *>(editor))
        rich->insertPlainText(text);
    else if (auto *plain = qobject_cast<QPlainTextEdit *>(editor))
        plain->insertPlainText(text);
    else
        return false;
    editor->setFocus(Qt::OtherFocusReason);
    return true;
}

InsertFieldButton::FieldSource InsertFieldButton::fieldsOfLabel(QGraphicsScene *scene)
{
    // The QPointer lets the returned source outlive the scene. Once the scene is gone, the source
    // yields the list for default settings.
    QPointer<QGraphicsScene> guarded(scene);
    return [guarded] {
        if (!guarded)
            return MergeFieldList::of(MergeSettings());
        const MergeRecord *shown = LabelMerge::recordShown(guarded);
        // Column names come only from the record the canvas shows, and only when that record has
        // fields. Otherwise the list is built from the design's settings with an empty column
        // list.
        const QStringList open = shown && shown->fields ? shown->fields->names() : QStringList();
        return MergeFieldList::of(LabelMerge::settings(guarded), open);
    };
}

InsertFieldButton *InsertFieldButton::placeBeside(QWidget *editor, FieldSource source)
{
    return new InsertFieldButton(editor, std::move(source), editor->parentWidget());
}

QWidget *InsertFieldButton::withButton(QWidget *editor, FieldSource source)
{
    // The box has no parent, and adding the editor to its layout reparents the editor into the
    // box. The caller puts the box where the editor would have gone.
    auto *box = new QWidget;
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    auto *row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(new InsertFieldButton(editor, std::move(source)));
    layout->addLayout(row);
    layout->addWidget(editor);
    return box;
}
