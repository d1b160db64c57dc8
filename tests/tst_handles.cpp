#include "support/testmain.h"

#include "canvas/designloader.h"
#include "canvas/drawscene.h"
#include "items/graphicsbezier.h"
#include "items/graphicsellipseitem.h"
#include "items/graphicsimgitem.h"
#include "items/graphicsitemgroup.h"
#include "items/graphicslineitem.h"
#include "items/graphicsoneditem.h"
#include "items/graphicspolygonitem.h"
#include "items/graphicsrectitem.h"
#include "items/graphicstextitem.h"
#include "items/graphicstwoditem.h"
#include "items/shapeops.h"

#include <QBuffer>

#include <functional>

// Handle items are made when a shape first needs them, not with the shape:
// a label of many shapes holds one scene item per shape until one is
// selected.
class TestHandles : public QObject
{
    Q_OBJECT

private:
    using Factory = std::function<QGraphicsItem *()>;

private slots:
    void unselectedShapesAreOneItemEach()
    {
        const QVector<Factory> kinds = {
            [] { return new GraphicsRectItem(QRect(0, 0, 40, 20), false); },
            [] { return new GraphicsRectItem(QRect(0, 0, 40, 20), true); },
            [] { return new GraphicsEllipseItem(QRect(0, 0, 40, 20)); },
            [] { return new GraphicsTextItem(QRect(0, 0, 40, 20), true); },
            [] { return new GraphicsImgItem(QRect(0, 0, 40, 20), true); },
            [] { return new GraphicsOnedItem(QRect(0, 0, 40, 20), true); },
            [] { return new GraphicsTwodItem(QRect(0, 0, 40, 20), true); },
            [] {
                QXmlStreamReader xml("<polygon><point x=\"0\" y=\"0\"/><point x=\"9\" y=\"0\"/>"
                                     "<point x=\"5\" y=\"7\"/></polygon>");
                xml.readNextStartElement();
                auto *item = new GraphicsPolygonItem;
                item->readXml(&xml);
                return item;
            },
            [] { return new GraphicsBezier(true); },
            [] { return new GraphicsLineItem; },
        };
        DrawScene scene;
        const int own = scene.items().size(); // the scene's own marker item
        const int shapes = 10000;
        QList<QGraphicsItem *> added;
        for (int i = 0; i < shapes; ++i) {
            QGraphicsItem *item = kinds.at(i % kinds.size())();
            item->setPos(i % 800, i / 800 * 40);
            scene.addItem(item);
            added << item;
        }
        QCOMPARE(scene.items().size(), own + shapes);

        // Selected, a shape shows its handles; deselected, it hides them.
        QGraphicsItem *rounded = added.at(1);
        rounded->setSelected(true);
        QCOMPARE(scene.items().size(), own + shapes + 10);
        const auto *shape = dynamic_cast<GraphicsRectItem *>(rounded);
        for (const SizeHandleRect *h : shape->handles)
            QVERIFY(h->isVisible());
        QCOMPARE(ShapeOps::handlePosition(rounded, 5), rounded->boundingRect().bottomRight());
        rounded->setSelected(false);
        QCOMPARE(scene.items().size(), own + shapes + 10);
        for (const SizeHandleRect *h : shape->handles)
            QVERIFY(!h->isVisible());
    }

    // Handles made late sit where handles made with the shape would: after
    // a stretch, a radius change and a vertex move.
    void lateHandlesFollowTheGeometry()
    {
        GraphicsRectItem early(QRect(0, 0, 100, 50), true);
        early.handles.items();
        GraphicsRectItem late(QRect(0, 0, 100, 50), true);
        for (GraphicsRectItem *item : {&early, &late}) {
            item->scaleBy(5, 1.5, 2, QPointF(-50, -25));
            item->moveControlPoint(9, QPointF(50, -10));
        }
        QCOMPARE(late.handles.size(), early.handles.size());
        for (int i = 0; i < early.handles.size(); ++i)
            QCOMPARE(late.handles.at(i)->pos(), early.handles.at(i)->pos());
    }

    // A design read into a label makes no handles either, but for the
    // members of groups: a group's rectangle takes in its members' handles,
    // as saved groups expect.
    void loadedDesignMakesNoHandles()
    {
        QByteArray design = "<canvas width=\"800\" height=\"600\">";
        for (int i = 0; i < 50; ++i)
            design += "<rect rotate=\"0\" x=\"10\" y=\"10\" z=\"0\" width=\"10\" height=\"10\"/>"
                      "<group x=\"0\" y=\"0\" rotate=\"0\"><ellipse startAngle=\"0\" "
                      "spanAngle=\"360\" rotate=\"0\" x=\"1\" y=\"1\" z=\"0\" width=\"4\" "
                      "height=\"4\"/></group>";
        design += "</canvas>";
        QBuffer input(&design);
        QVERIFY(input.open(QIODevice::ReadOnly));
        DrawScene scene;
        const int own = scene.items().size();
        DesignLoader loader(&scene);
        QVERIFY(loader.read(&input));
        const int memberHandles = GraphicsEllipseItem(QRect(0, 0, 4, 4)).handles.size();
        // rectangles, groups, ellipses and the ellipses' handles
        QCOMPARE(scene.items().size(), own + 150 + 50 * memberHandles);
    }
};

MARQUETTA_TEST_MAIN(TestHandles)
#include "tst_handles.moc"
