#pragma once

#include "stock/labelstock.h"

#include <QRectF>
#include <QUndoCommand>

#include <optional>

class QGraphicsScene;

// Puts a label on other stock: the label takes the stock's size, the items
// stay where they are. Undo gives back the earlier stock (or none) and the
// earlier size.
class SetStockCommand : public QUndoCommand
{
public:
    SetStockCommand(QGraphicsScene *scene, const LabelStock &stock, QUndoCommand *parent = nullptr);

    void undo() override;
    void redo() override;

private:
    QGraphicsScene *m_scene;
    LabelStock m_stock;
    std::optional<LabelStock> m_oldStock;
    QRectF m_oldRect;
};
