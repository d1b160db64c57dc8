// The arrange menu: turns, flips, centring on the label, grouping and
// stacking of the selection, and Select All in the edit menu.
#include "app/mainwindow.h"

#include "app/arrangeactions.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

void MainWindow::createArrangeMenu(QMenu *editMenu)
{
    arrangeActions = std::make_unique<ArrangeActions>([this] { return activeLabel(); });
    ArrangeActions *arrange = arrangeActions.get();

    selectAllAct = makeAction("selectAllAct", tr("全选 "), QString(), tr("选择标签上的全部元素"));
    selectAllAct->setShortcuts(QKeySequence::SelectAll);
    connect(selectAllAct, &QAction::triggered, this, [arrange] { arrange->selectAll(); });
    editMenu->addSeparator();
    editMenu->addAction(selectAllAct);

    const struct {
        const char *name;
        QString text;
        QKeySequence shortcut;
        std::function<void()> work;
    } entries[] = {
        {"rotateLeftAct", tr("向左旋转 90°"), QKeySequence(Qt::CTRL | Qt::Key_L),
         [arrange] { arrange->rotate(-90); }},
        {"rotateRightAct", tr("向右旋转 90°"), QKeySequence(Qt::CTRL | Qt::Key_R),
         [arrange] { arrange->rotate(90); }},
        {"rotate180Act", tr("旋转 180°"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R),
         [arrange] { arrange->rotate(180); }},
        {"flipHorizontalAct", tr("水平翻转"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_H),
         [arrange] { arrange->flip(Qt::Horizontal); }},
        {"flipVerticalAct", tr("垂直翻转"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_J),
         [arrange] { arrange->flip(Qt::Vertical); }},
        {"centreHorizontallyAct", tr("在标签上水平居中"),
         QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_H),
         [arrange] { arrange->centreOnLabel(Qt::Horizontal); }},
        {"centreVerticallyAct", tr("在标签上垂直居中"),
         QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_V),
         [arrange] { arrange->centreOnLabel(Qt::Vertical); }},
    };
    QMenu *arrangeMenu = new QMenu(tr("排列(&A) "), this);
    arrangeMenu->setObjectName(QStringLiteral("arrangeMenu"));
    menuBar()->insertMenu(menuBar()->actions().at(4), arrangeMenu);
    for (const auto &entry : entries) {
        QAction *action = makeAction(entry.name, entry.text);
        action->setShortcut(entry.shortcut);
        connect(action, &QAction::triggered, this, entry.work);
        arrangeMenu->addAction(action);
        selectionActions << action;
    }
    arrangeMenu->addSeparator();
    groupAct->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
    unGroupAct->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_G));
    bringToFrontAct->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_BracketRight));
    sendToBackAct->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_BracketLeft));
    arrangeMenu->addActions({groupAct, unGroupAct, bringToFrontAct, sendToBackAct});
}
