#pragma once

#include "data/mergefieldlist.h"

#include <QPointer>
#include <QToolButton>

#include <functional>

class QGraphicsScene;
class QMenu;

// The "插入字段" button: a menu of the columns, counters and built-in names
// a content can use, which types the chosen `${…}` at the cursor of its
// editor (a QLineEdit, QTextEdit or QPlainTextEdit). The names are asked for
// each time the menu opens, so they follow the design's data settings.
class InsertFieldButton : public QToolButton
{
    Q_OBJECT

public:
    using FieldSource = std::function<MergeFieldList()>;

    InsertFieldButton(QWidget *editor, FieldSource source, QWidget *parent = nullptr);

    QMenu *fieldMenu() const { return m_menu; }
    // Fills the menu from the field source again.
    void refreshMenu();

    // Types `text` at the cursor of `editor`, in place of a selection, and
    // gives it the focus; false for an editor of another kind.
    static bool insertInto(QWidget *editor, const QString &text);

    // The names of the label `scene` shows: the data settings of its design
    // and the columns of the record its canvas shows.
    static FieldSource fieldsOfLabel(QGraphicsScene *scene);

    // A button for `editor` in the editor's parent, for the caller to put
    // into the form's layout beside it.
    static InsertFieldButton *placeBeside(QWidget *editor, FieldSource source);
    // `editor` below a row with the button at its right, as one widget.
    static QWidget *withButton(QWidget *editor, FieldSource source);

signals:
    void inserted(const QString &text);

private:
    void addNames(const QString &section, const QStringList &names, bool builtIn = false);

    QPointer<QWidget> m_editor;
    FieldSource m_source;
    QMenu *m_menu;
};
