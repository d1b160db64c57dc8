#pragma once

#include "canvas/drawtool.h"

#include <QFont>
#include <QPointer>

class RectLikeItem;

// Drags out a rectangle-like item: the press makes a one-unit item at the
// pointer and enters sizing with its bottom-right handle; the selection
// tool's move and release handlers then stretch it and commit it; a release
// on the press point (a click without a drag) takes it away again. Serves
// rectangles, rounded rectangles and ellipses, and is the base of the
// content placement tools, which only make other items.
class RectTool : public DrawTool
{
public:
    explicit RectTool(ShapeKind kind);

    void mousePressEvent(QGraphicsSceneMouseEvent *event, DrawScene *scene) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event, DrawScene *scene) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event, DrawScene *scene) override;

    // The item under construction; null between drags. Guarded, since its
    // label may be closed or the item deleted while the tool holds it.
    QPointer<RectLikeItem> item;

protected:
    // Every item starts from this rectangle; its bottom-right handle lies
    // (2, 2) from the press point.
    static QRect initialRect();
    // The bold OCR-B font the text and barcode placement tools give their
    // items.
    static QFont ocrbFont(int pixelSize);
    // A new item of the tool's kind, not yet placed or in a scene.
    virtual RectLikeItem *createItem() const;
    // The diagnostic line written when a click without a drag removes the
    // new item; null writes none.
    virtual const char *removalNote() const;
    // Last step before the new item (`item`) is announced; false removes
    // and deletes the new item instead.
    virtual bool completeItem();

private:
    void discardItem();
};
