/*
 * Property test for undo. A seeded RandomEditor applies a long random sequence of edits to the
 * main window's label. Undoing the whole history must then give back the scene as it was before
 * the edits, and redoing to the same point must give back the scene as it was after them.
 * Tool-style edits change items and then emit the scene's signals, while arrangement edits call
 * the main window's slots and actions, so the undo history the application builds is what gets
 * checked. Every edit appends to a log that is printed on failure. The seed makes a failing
 * sequence repeat exactly, and environment variables can change the seeds and step counts.
 */
#include "app/mainwindow.h"
#include "canvas/designloader.h"
#include "canvas/drawscene.h"
#include "canvas/drawtool.h"
#include "document/labeldocument.h"
#include "items/graphicsbezier.h"
#include "items/graphicsellipseitem.h"
#include "items/graphicsitemgroup.h"
#include "items/graphicslineitem.h"
#include "items/graphicspolygonitem.h"
#include "items/graphicsrectitem.h"
#include "items/graphicstextitem.h"
#include "items/shapeops.h"
#include "support/testmain.h"
#include "support/undosnapshot.h"
#include "view/drawview.h"

#include <QAction>
#include <QBuffer>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRandomGenerator>
#include <QUndoStack>
#include <algorithm>
#include <cmath>
#include <functional>

namespace
{

// Drives one label through random edits the way the tools and the
// arrangement actions make them: tools change the item first and then
// announce the edit through the scene's signals; actions go through the main
// window's slots.
class RandomEditor
{
public:
    // The seed fixes every random choice that follows, so one seed always gives the same edit
    // sequence on the same starting label.
    RandomEditor(MainWindow *window, DrawScene *scene, QUndoStack *stack, quint32 seed)
        : window(window), scene(scene), stack(stack), random(seed)
    {
    }

    // One entry per edit, joined into the failure message so a failing sequence can be read back.
    QStringList log;

    // With announce false, itemAdded is not emitted. The test uses this for the shapes that stand
    // for an already loaded label.
    void createShape(bool announce = true)
    {
        const QPointF at(real(80, 700), real(80, 500));
        QGraphicsItem *item = nullptr;
        // Kinds 0 to 3 are rectangle-like shapes and kinds 4 to 7 are paths.
        const int kind = int(random.bounded(8));
        if (kind <= 3) {
            // bounded(10, 120) excludes its upper end, giving widths of 10 to 119 and heights of
            // 10 to 89.
            const QRect rect(0, 0, int(random.bounded(10, 120)), int(random.bounded(10, 90)));
            RectLikeItem *shape = nullptr;
            if (kind == 0)
                shape = new GraphicsRectItem(rect, false);
            else if (kind == 1)
                shape = new GraphicsRectItem(rect, true);
            else if (kind == 2)
                shape = new GraphicsEllipseItem(rect);
            else {
                // As the text tool makes them.
                auto *text = new GraphicsTextItem(rect, true);
                text->shapeKind = 9;
                text->value = QStringLiteral("text %1").arg(random.bounded(1000));
                shape = text;
            }
            shape->setPos(at);
            shape->commitGeometry();
            item = shape;
        } else {
            GraphicsPolygonItem *path = nullptr;
            if (kind == 4)
                path = new GraphicsPolygonItem;
            else if (kind == 5)
                path = new GraphicsBezier(false);
            else if (kind == 6)
                path = new GraphicsBezier(true);
            else
                path = new GraphicsLineItem;
            path->setPos(at);
            // Without an outline pen: the size handles of a path lie on its
            // stroked outline, half a pen width outside the vertices, and a
            // stretch about them cannot be reversed exactly.
            path->pen = QPen(Qt::NoPen);
            // A line (kind 7) gets exactly two points. Every other path gets 3 to 6 points.
            const int points = kind == 7 ? 2 : int(random.bounded(3, 7));
            for (int i = 0; i < points; ++i)
                path->appendPoint(at + QPointF(real(-60, 60), real(-60, 60)));
            path->finishPoints(at);
            path->commitGeometry();
            item = path;
        }
        scene->addItem(item);
        if (announce)
            emit scene->itemAdded(item);
        log << QStringLiteral("create %1").arg(kind);
    }

    void step()
    {
        // resize appears twice, so it is drawn with twice the weight of the others: 2 chances in
        // 16.
        const std::function<void()> edits[] = {
            [this] { createShape(); },
            [this] { moveOne(); },
            [this] { moveSelection(); },
            [this] { resize(); },
            [this] { resize(); },
            [this] { rotate(); },
            [this] { dragControlPoint(); },
            [this] { group(); },
            [this] { ungroup(); },
            [this] { paste(); },
            [this] { cut(); },
            [this] { remove(); },
            [this] { align(); },
            [this] { distribute(); },
            [this] { undoSome(); },
            [this] { saveAndReload(); },
        };
        // Each call picks one edit uniformly from the table.
        edits[random.bounded(int(std::size(edits)))]();
    }

private:
    // A uniform double in [low, high).
    double real(double low, double high) { return low + random.generateDouble() * (high - low); }

    QList<QGraphicsItem *> topLevel() const
    {
        QList<QGraphicsItem *> shapes;
        // Only top-level shapes count. Members of a group are reached through their group.
        for (QGraphicsItem *item : scene->items()) {
            if (ShapeOps::isShape(item) && !item->parentItem())
                shapes << item;
        }
        // A stable order, so a seed repeats the same sequence.
        std::sort(shapes.begin(), shapes.end(), [](QGraphicsItem *a, QGraphicsItem *b) {
            const QPointF pa = a->sceneBoundingRect().center();
            const QPointF pb = b->sceneBoundingRect().center();
            // Centres are ordered by x and then by y. std::sort is not stable, so two shapes with
            // equal centres have no defined order between them.
            return pa.x() != pb.x() ? pa.x() < pb.x() : pa.y() < pb.y();
        });
        return shapes;
    }

    QGraphicsItem *pick(const std::function<bool(QGraphicsItem *)> &wanted = {})
    {
        QList<QGraphicsItem *> shapes;
        for (QGraphicsItem *item : topLevel()) {
            if (!wanted || wanted(item))
                shapes << item;
        }
        // Returns null when no shape qualifies, so every caller checks for null before editing.
        return shapes.isEmpty() ? nullptr : shapes.at(int(random.bounded(shapes.size())));
    }

    // Selects a random subset of at least `minimum` top-level shapes; false
    // when there are not enough.
    bool selectSome(int minimum)
    {
        scene->clearSelection();
        QList<QGraphicsItem *> shapes = topLevel();
        if (shapes.size() < minimum)
            return false;
        // First pass: a coin toss for each shape.
        int chosen = 0;
        for (QGraphicsItem *item : shapes) {
            if (random.bounded(2)) {
                item->setSelected(true);
                ++chosen;
            }
        }
        // Second pass: unselected shapes are added from the front of the list until the minimum is
        // met. The earlier size check means the loop cannot run past the end. For example, with a
        // minimum of 2 and only the third shape chosen by the coins, the first shape is added,
        // giving 2.
        for (int i = 0; chosen < minimum; ++i) {
            if (!shapes.at(i)->isSelected()) {
                shapes.at(i)->setSelected(true);
                ++chosen;
            }
        }
        return true;
    }

    void moveOne()
    {
        if (QGraphicsItem *item = pick()) {
            const QPointF d(real(-40, 40), real(-40, 40));
            item->moveBy(d.x(), d.y());
            emit scene->itemMoved(item, d);
            log << QStringLiteral("move");
        }
    }

    // A drag of several items, or an arrow-key nudge of the selection.
    void moveSelection()
    {
        if (!selectSome(2))
            return;
        // Half the time a free drag, otherwise a horizontal nudge of one unit left or right.
        const QPointF d = random.bounded(2) ? QPointF(real(-40, 40), real(-40, 40))
                                            : QPointF(random.bounded(2) ? 1 : -1, 0);
        for (QGraphicsItem *item : scene->selectedItems())
            item->moveBy(d.x(), d.y());
        // Emitted with no item, for a move of the selection as a whole.
        emit scene->itemMoved(nullptr, d);
        log << QStringLiteral("move selection");
    }

    double factor()
    {
        const double magnitude = real(0.3, 2.5);
        // One call in five gives a negative factor, which flips the shape across the anchor.
        // Magnitudes range from 0.3 to 2.5.
        return random.bounded(5) == 0 ? -magnitude : magnitude;
    }

    // One size-handle drag: several moves, each relative to the press.
    void resize()
    {
        // Lines are never resized.
        QGraphicsItem *item =
            pick([](QGraphicsItem *i) { return !dynamic_cast<GraphicsLineItem *>(i); });
        if (!item)
            return;
        // Handles 1 to 8 are the size handles.
        const int handle = int(random.bounded(1, 9));
        QPointF anchor = ShapeOps::oppositeHandlePos(item, handle);
        if (anchor.x() == 0)
            anchor.setX(1);
        if (anchor.y() == 0)
            anchor.setY(1);
        const int moves = int(random.bounded(1, 5));
        for (int i = 0; i < moves; ++i) {
            // The x and y factors are drawn separately.
            const QPointF scale(factor(), factor());
            ShapeOps::scaleBy(item, handle, scale.x(), scale.y(), anchor);
            emit scene->itemResize(item, handle, scale);
        }
        // Geometry is committed once, after the last move, as when the mouse is released.
        ShapeOps::commitGeometry(item);
        log << QStringLiteral("resize %1").arg(handle);
    }

    // Groups are left unturned: a turned group that is stretched jumps when
    // its geometry is committed, which no undo can take back.
    void rotate()
    {
        if (QGraphicsItem *item =
                pick([](QGraphicsItem *i) { return !dynamic_cast<GraphicsItemGroup *>(i); })) {
            const qreal old = item->rotation();
            // Turns by a whole number of degrees from -90 to 90.
            item->setRotation(old + int(random.bounded(-90, 91)));
            // The old angle goes with the signal; the new angle is already on the item.
            emit scene->itemRotate(item, old);
            log << QStringLiteral("rotate");
        }
    }

    // A vertex drag on a path item, pressed exactly on the vertex.
    void dragControlPoint()
    {
        auto *path = dynamic_cast<GraphicsPolygonItem *>(
            pick([](QGraphicsItem *i) { return dynamic_cast<GraphicsPolygonItem *>(i); }));
        if (!path || path->points.isEmpty())
            return;
        const int index = int(random.bounded(path->points.size()));
        // Vertex handles follow the eight size handles: vertex 0 is handle 9, and vertex 2 is
        // handle 11.
        const int handle = 9 + index;
        const QPointF press = path->mapToScene(path->points.at(index));
        const int moves = int(random.bounded(1, 4));
        for (int i = 0; i < moves; ++i) {
            const QPointF to = press + QPointF(real(-30, 30), real(-30, 30));
            path->moveControlPoint(handle, to);
            // Every move carries the same press point, so each target is relative to where the
            // drag started.
            emit scene->itemControl(path, handle, to, press);
        }
        path->commitGeometry();
        log << QStringLiteral("control %1").arg(handle);
    }

    void group()
    {
        if (selectSome(1)) {
            // A group of a single shape is allowed.
            window->on_group_triggered();
            log << QStringLiteral("group");
        }
    }

    void ungroup()
    {
        QGraphicsItem *group =
            pick([](QGraphicsItem *i) { return dynamic_cast<GraphicsItemGroup *>(i); });
        if (!group)
            return;
        // Only this group is selected, so the ungroup acts on it alone.
        scene->clearSelection();
        group->setSelected(true);
        window->on_unGroup_triggered();
        log << QStringLiteral("ungroup");
    }

    // Saving and reading the label back gives the same label; the edited
    // label itself is left as it is.
    void saveAndReload()
    {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        // Written to memory, then reopened read-only so the loader reads from the start.
        DesignWriter::write(scene, &buffer);
        buffer.close();
        buffer.open(QIODevice::ReadOnly);
        DrawScene reloaded;
        DesignLoader loader(&reloaded);
        QVERIFY2(loader.read(&buffer), qPrintable(loader.errorString()));
        // Each saved shape consumes one matching read-back shape. Duplicates must therefore come
        // back the same number of times, and any leftovers are reported as found.
        QList<UndoSnapshot::ShapeView> unmatched = shapeViews(reloaded);
        QStringList lost;
        for (const UndoSnapshot::ShapeView &saved : shapeViews(*scene)) {
            const auto match =
                std::find_if(unmatched.begin(), unmatched.end(),
                             [&](const auto &read) { return sameShape(saved, read); });
            if (match == unmatched.end())
                lost << describe(saved);
            else
                unmatched.erase(match);
        }
        QStringList found;
        for (const UndoSnapshot::ShapeView &read : unmatched)
            found << describe(read);
        QVERIFY2(lost.isEmpty() && found.isEmpty(),
                 qPrintable(QStringLiteral("saved, not read back:\n%1\nread back instead:\n%2")
                                .arg(lost.join('\n'), found.join('\n'))));
        log << QStringLiteral("save and reload");
    }

    static QList<UndoSnapshot::ShapeView> shapeViews(QGraphicsScene &scene)
    {
        QList<UndoSnapshot::ShapeView> views;
        for (QGraphicsItem *item : scene.items()) {
            if (ShapeOps::isShape(item))
                views << UndoSnapshot::viewOf(item);
        }
        return views;
    }

    // The file keeps six significant digits, so geometry matches within a
    // hundredth of a unit, or the sixth digit further from the origin. A group's own bounds follow
    // its members (and the handles they happen to have), so groups are compared by kind only: their
    // members are compared one by one.
    static bool sameShape(const UndoSnapshot::ShapeView &a, const UndoSnapshot::ShapeView &b)
    {
        const bool group = a.kind.contains(QLatin1String("Group"));
        if (a.kind != b.kind || bool(a.parent) != bool(b.parent) || a.content != b.content ||
            a.startAngle != b.startAngle || a.endAngle != b.endAngle)
            return false;
        if (group)
            return true;
        if (a.outline.size() != b.outline.size() || !near(a.rotation, b.rotation) ||
            !near(a.rx, b.rx) || !near(a.ry, b.ry))
            return false;
        for (int i = 0; i < a.outline.size(); ++i) {
            if (!near(a.outline[i].x(), b.outline[i].x()) ||
                !near(a.outline[i].y(), b.outline[i].y()))
                return false;
        }
        return true;
    }
    static bool near(double a, double b)
    {
        // The tolerance is the larger of 0.01 and a relative 1e-5. At magnitude 100 it is 0.01; at
        // 5000 it grows to 0.05.
        return std::abs(a - b) <= std::max(0.01, 1e-5 * std::max(std::abs(a), std::abs(b)));
    }

    static QString describe(const UndoSnapshot::ShapeView &view)
    {
        QStringList outline;
        for (const QPointF &p : view.outline)
            outline << QStringLiteral("%1,%2").arg(p.x(), 0, 'f', 3).arg(p.y(), 0, 'f', 3);
        return QStringLiteral("%1 in %2: %3 rot %4 r %5/%6 a %7-%8 '%9'")
            .arg(view.kind, view.parent ? QStringLiteral("group") : QStringLiteral("label"),
                 outline.join(' '))
            .arg(view.rotation)
            .arg(view.rx)
            .arg(view.ry)
            .arg(view.startAngle)
            .arg(view.endAngle)
            .arg(view.content);
    }

    void paste()
    {
        if (!selectSome(1))
            return;
        window->on_copy();
        // Pastes the copied selection once or twice.
        const int times = int(random.bounded(1, 3));
        for (int i = 0; i < times; ++i)
            window->on_paste();
        log << QStringLiteral("paste %1").arg(times);
    }

    void cut()
    {
        if (selectSome(1)) {
            window->on_cut();
            log << QStringLiteral("cut");
        }
    }

    void remove()
    {
        if (selectSome(1)) {
            window->deleteItem();
            log << QStringLiteral("delete");
        }
    }

    void trigger(const char *actionName)
    {
        QAction *action = window->findChild<QAction *>(QLatin1String(actionName));
        QVERIFY(action);
        action->trigger();
        log << QLatin1String(actionName);
    }

    void align()
    {
        static const char *const names[] = {"alignTopAct",   "alignBottomAct",  "alignLeftAct",
                                            "alignRightAct", "alignHCenterAct", "alignVCenterAct",
                                            "alignWidthAct", "alignHeightAct",  "alignAllAct"};
        // Aligning needs at least two shapes, and distributing at least three.
        if (selectSome(2))
            trigger(names[random.bounded(int(std::size(names)))]);
    }

    void distribute()
    {
        if (selectSome(3))
            trigger(random.bounded(2) ? "alignHorzEvenAct" : "alignVertEvenAct");
    }

    // Goes back a few steps and forward again part of the way; the next
    // edit then discards the rest of the history.
    void undoSome()
    {
        // back is capped by the current index, so undo never goes below 0. forward is drawn from 0
        // to back. For example, at index 2 with a draw of 3, back is 2 and forward is 0, 1 or 2.
        const int back = qMin(stack->index(), int(random.bounded(1, 4)));
        const int forward = int(random.bounded(back + 1));
        stack->setIndex(stack->index() - back);
        stack->setIndex(stack->index() + forward);
        log << QStringLiteral("undo %1 redo %2").arg(back).arg(forward);
    }

    MainWindow *window;
    DrawScene *scene;
    QUndoStack *stack;
    QRandomGenerator random;
};

} // namespace

// Each seed is one data row. Every row gets a new main window from init, so no row sees another
// row's label or history.
class TestUndoProperty : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        // The selection tool is made current so no drawing tool is active while the edits are
        // made.
        DrawTool::currentShape = ShapeKind::selection;
        window = new MainWindow;
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // The window's undo stack and the view of its active subwindow, which holds the label
        // being edited.
        stack = window->findChild<QUndoStack *>();
        auto *area = window->findChild<QMdiArea *>();
        QVERIFY(stack && area && area->activeSubWindow());
        view = qobject_cast<DrawView *>(area->activeSubWindow()->widget());
        QVERIFY(view);
    }

    void cleanup()
    {
        // The label is modified; nothing may ask about saving it.
        view->document()->setModified(false);
        // Deleting the window also deletes its view, scene and undo stack as its children.
        delete window;
        window = nullptr;
    }

    void undoAllRestoresAndRedoAllReproduces_data()
    {
        QTest::addColumn<quint32>("seed");
        // The soak script (scripts/soak.sh) runs many more seeds and steps.
        const quint32 first = envNumber("MARQUETTA_SOAK_FIRST_SEED", 1);
        const quint32 seeds = envNumber("MARQUETTA_SOAK_SEEDS", 20);
        // Rows run from first to first + seeds - 1. The defaults give seeds 1 to 20.
        for (quint32 seed = first; seed < first + seeds; ++seed)
            QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed;
    }

    void undoAllRestoresAndRedoAllReproduces()
    {
        QFETCH(quint32, seed);
        DrawScene *scene = view->drawScene();
        RandomEditor editor(window, scene, stack, seed);
        // A label that already holds some shapes, as if loaded from a file.
        for (int i = 0; i < 4; ++i)
            editor.createShape(false);
        // Clearing the stack keeps the preloaded shapes out of the history, so undoing everything
        // stops at them.
        stack->clear();
        const UndoSnapshot::Scene before = UndoSnapshot::take(*scene);

        const int steps = int(envNumber("MARQUETTA_SOAK_STEPS", 80));
        for (int i = 0; i < steps; ++i)
            editor.step();
        // The last step may have left part of the history undone.
        const int last = stack->index();
        const UndoSnapshot::Scene after = UndoSnapshot::take(*scene);
        const QString history = editor.log.join(QStringLiteral("; "));

        // Index 0 undoes every command on the stack.
        stack->setIndex(0);
        QStringList diff = UndoSnapshot::differences(before, UndoSnapshot::take(*scene));
        QVERIFY2(
            diff.isEmpty(),
            qPrintable(QStringLiteral("undo all: %1\nafter: %2").arg(diff.join('\n'), history)));

        // Redoing only to last, rather than to the top of the stack, brings back the same state
        // that after recorded.
        stack->setIndex(last);
        diff = UndoSnapshot::differences(after, UndoSnapshot::take(*scene));
        QVERIFY2(
            diff.isEmpty(),
            qPrintable(QStringLiteral("redo all: %1\nafter: %2").arg(diff.join('\n'), history)));
    }

private:
    static quint32 envNumber(const char *name, quint32 fallback)
    {
        bool ok = false;
        const quint32 value = qEnvironmentVariable(name).toUInt(&ok);
        // An unset, non-numeric or zero value falls back to the default.
        return ok && value > 0 ? value : fallback;
    }

    MainWindow *window = nullptr;
    DrawView *view = nullptr;
    QUndoStack *stack = nullptr;
};

MARQUETTA_TEST_MAIN(TestUndoProperty)
#include "tst_undoproperty.moc"
