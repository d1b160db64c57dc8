// The arrange menu: turns, flips, centring on the label, grouping and
// stacking of the selection, and Select All in the edit menu.
#include "app/mainwindow.h"

#include "app/arrangeactions.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

// Builds the arrange entries and adds Select All to the edit menu. The Arrange menu goes into the
// menu bar just before its fifth entry. The group, ungroup and stacking actions must already
// exist, because they are only given shortcuts and appended here.
void MainWindow::createArrangeMenu(QMenu *editMenu)
{
    // The callback looks up the active label each time it is called, so every action works on
    // whichever label is active when it fires. ArrangeActions is owned by arrangeActions, so the
    // raw pointer the lambdas capture stays valid for the window's life.
    arrangeActions = std::make_unique<ArrangeActions>([this] { return activeLabel(); });
    ArrangeActions *arrange = arrangeActions.get();

    selectAllAct = makeAction("selectAllAct", tr("Select &All"), QString(),
                              tr("Select every item on the label"));
    selectAllAct->setShortcuts(QKeySequence::SelectAll);
    connect(selectAllAct, &QAction::triggered, this, [arrange] { arrange->selectAll(); });
    editMenu->addSeparator();
    editMenu->addAction(selectAllAct);

    // One row per arrange action: object name, menu text, shortcut and the work to run. Rotation
    // angles are in degrees, with -90 for a left turn and 90 for a right one.
    const struct {
        const char *name;
        QString text;
        QKeySequence shortcut;
        std::function<void()> work;
    } entries[] = {
        {"rotateLeftAct", tr("Rotate 90° &Left"), QKeySequence(Qt::CTRL | Qt::Key_L),
         [arrange] { arrange->rotate(-90); }},
        {"rotateRightAct", tr("Rotate 90° &Right"), QKeySequence(Qt::CTRL | Qt::Key_R),
         [arrange] { arrange->rotate(90); }},
        {"rotate180Act", tr("Rotate 18&0°"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R),
         [arrange] { arrange->rotate(180); }},
        {"flipHorizontalAct", tr("Flip &Horizontally"),
         QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_H),
         [arrange] { arrange->flip(Qt::Horizontal); }},
        {"flipVerticalAct", tr("Flip &Vertically"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_J),
         [arrange] { arrange->flip(Qt::Vertical); }},
        {"centreHorizontallyAct", tr("&Centre Across the Label"),
         QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_H),
         [arrange] { arrange->centreOnLabel(Qt::Horizontal); }},
        {"centreVerticallyAct", tr("Centre &Down the Label"),
         QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_V),
         [arrange] { arrange->centreOnLabel(Qt::Vertical); }},
    };
    QMenu *arrangeMenu = new QMenu(tr("&Arrange"), this);
    arrangeMenu->setObjectName(QStringLiteral("arrangeMenu"));
    // at(4) expects the menu bar to hold at least five entries already when this runs.
    menuBar()->insertMenu(menuBar()->actions().at(4), arrangeMenu);
    for (const auto &entry : entries) {
        QAction *action = makeAction(entry.name, entry.text);
        action->setShortcut(entry.shortcut);
        connect(action, &QAction::triggered, this, entry.work);
        arrangeMenu->addAction(action);
        // The turn, flip and centre actions also go into selectionActions; the grouping and
        // stacking actions added below do not.
        selectionActions << action;
    }
    arrangeMenu->addSeparator();
    groupAct->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
    unGroupAct->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_G));
    bringToFrontAct->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_BracketRight));
    sendToBackAct->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_BracketLeft));
    arrangeMenu->addActions({groupAct, unGroupAct, bringToFrontAct, sendToBackAct});
}
