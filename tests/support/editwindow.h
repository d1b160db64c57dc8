#pragma once

#include "app/mainwindow.h"
#include "canvas/drawscene.h"
#include "canvas/drawtool.h"
#include "document/labeldocument.h"
#include "items/graphicsrectitem.h"
#include "view/drawview.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QUndoStack>
#include <QtTest>

// A shown main window with its one untitled label, for tests of the edit
// slots and the label's undo history.
struct EditWindow {
    EditWindow()
    {
        DrawTool::currentShape = ShapeKind::selection;
        window = new MainWindow;
        window->showMaximized();
        exposed = QTest::qWaitForWindowExposed(window);
        area = window->findChild<QMdiArea *>();
        view = qobject_cast<DrawView *>(area->activeSubWindow()->widget());
        stack = view->document()->undoStack();
        scene = view->drawScene();
    }
    ~EditWindow()
    {
        // Nothing may ask whether to save the edited label.
        for (QMdiSubWindow *sub : area->subWindowList()) {
            if (auto *label = qobject_cast<DrawView *>(sub->widget()))
                label->document()->setModified(false);
        }
        delete window;
        DrawTool::currentShape = ShapeKind::selection;
        DrawTool::selectMode = idle;
        DrawTool::dragHandle = 0;
    }
    EditWindow(const EditWindow &) = delete;
    EditWindow &operator=(const EditWindow &) = delete;

    QAction *action(const char *name) const
    {
        return window->findChild<QAction *>(QLatin1String(name));
    }

    // A committed rectangle whose scene rectangle is r, added to the label.
    GraphicsRectItem *addRect(const QRectF &r)
    {
        auto *item = new GraphicsRectItem(QRect(0, 0, int(r.width()), int(r.height())), false);
        item->width = r.width();
        item->height = r.height();
        item->commitGeometry();
        item->setPos(r.center());
        scene->addItem(item);
        return item;
    }

    bool exposed = false;
    MainWindow *window = nullptr;
    QUndoStack *stack = nullptr;
    QMdiArea *area = nullptr;
    DrawView *view = nullptr;
    DrawScene *scene = nullptr;
};
