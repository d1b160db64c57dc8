#pragma once

#include <QPointF>
#include <QRectF>
#include <QString>

class QGraphicsItem;
class QGraphicsItemGroup;
class QXmlStreamReader;
class QXmlStreamWriter;
struct BarcodeSettings;

// The shape operations for a QGraphicsItem of unknown kind (a single shape
// or a group). Items that are no shapes (handles, the scene's own rectangle
// item, foreign items) are left alone and give the neutral result.
namespace ShapeOps
{

bool isShape(const QGraphicsItem *item);
QString kindName(const QGraphicsItem *item);
void moveControlPoint(QGraphicsItem *item, int handle, const QPointF &scenePos);
void scaleBy(QGraphicsItem *item, int handle, double sx, double sy, const QPointF &anchor);
QRectF localRect(const QGraphicsItem *item);
void commitGeometry(QGraphicsItem *item);
void translateBy(QGraphicsItem *item, const QPointF &delta);
// Null for items that are no shapes.
QGraphicsItem *cloneItem(const QGraphicsItem *item);
int handleCount(const QGraphicsItem *item);
bool readXml(QGraphicsItem *item, QXmlStreamReader *xml);
bool writeXml(QGraphicsItem *item, QXmlStreamWriter *xml);
QPointF handlePosition(const QGraphicsItem *item, int number);
QPointF oppositeHandlePos(const QGraphicsItem *item, int handle);
void placeHandles(QGraphicsItem *item);
// -1 for items that are no shapes.
int shapeKind(const QGraphicsItem *item);
// The barcode settings every shape carries; null for items that are no shapes.
BarcodeSettings *barcodeSettings(QGraphicsItem *item);
// Adds item to group. A group's rectangle takes in the handles of its
// members and theirs, as it did when every shape made its handles at once;
// saved groups carry that rectangle, so the handles are made first.
void addToGroup(QGraphicsItemGroup *group, QGraphicsItem *item);

} // namespace ShapeOps

// Number of the handle of item under a scene point, 0 if none (or if item is
// no shape); later handles win where handles overlap.
int handleAt(const QGraphicsItem *item, const QPointF &scenePos);
