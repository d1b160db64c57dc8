#include "canvas/stockcommand.h"

#include "canvas/scenestock.h"

#include <QCoreApplication>
#include <QGraphicsScene>

SetStockCommand::SetStockCommand(QGraphicsScene *scene, const LabelStock &stock,
                                 QUndoCommand *parent)
    : QUndoCommand(parent), m_scene(scene), m_stock(stock), m_oldStock(SceneStock::stock(scene)),
      m_oldRect(scene->sceneRect())
{
    setText(QCoreApplication::translate("SetStockCommand", "Label Stock %1").arg(stock.name));
}

void SetStockCommand::undo()
{
    SceneStock::setStock(m_scene, m_oldStock);
    m_scene->setSceneRect(m_oldRect);
    m_scene->update();
}

void SetStockCommand::redo()
{
    SceneStock::setStock(m_scene, m_stock);
    m_scene->update();
}
