#pragma once

#include <QList>
#include <QMimeData>

class QGraphicsItem;

// Clipboard payload of copied shapes. It holds copies of the items it is
// built from and owns them; pasting clones the held copies again, so one
// payload can be pasted many times. It declares no MIME format: it is only
// exchanged within the running process and recognised by its class.
class ShapeMimeData : public QMimeData
{
    Q_OBJECT

public:
    explicit ShapeMimeData(const QList<QGraphicsItem *> &items);
    ~ShapeMimeData() override;

    QList<QGraphicsItem *> shapes() const { return m_items; }

private:
    QList<QGraphicsItem *> m_items;
};
