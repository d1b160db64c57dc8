#pragma once

#include "canvas/designloader.h"
#include "canvas/drawscene.h"

#include <QBuffer>
#include <QByteArray>
#include <QGraphicsItem>
#include <QList>

// Design-file helpers for tests: write a scene's design to memory, read a
// design into a scene, list a scene's top-level shapes.
namespace DesignFixture
{

inline QByteArray write(DrawScene &scene)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly | QIODevice::Text);
    DesignWriter::write(&scene, &buffer);
    return buffer.data();
}

// Reads into `scene`; returns whether the XML was well formed.
inline bool read(const QByteArray &design, DrawScene &scene, QString *error = nullptr)
{
    QBuffer buffer;
    buffer.setData(design);
    buffer.open(QIODevice::ReadOnly | QIODevice::Text);
    DesignLoader loader(&scene);
    const bool ok = loader.read(&buffer);
    if (error)
        *error = loader.errorString();
    return ok;
}

// Shape items whose parent is not a group, topmost first; handles and the
// scene's own rectangle item are left out.
inline QList<QGraphicsItem *> topLevelShapes(QGraphicsScene &scene)
{
    QList<QGraphicsItem *> shapes;
    for (QGraphicsItem *item : scene.items(Qt::DescendingOrder)) {
        if (item->type() == QGraphicsRectItem::Type || item->parentItem())
            continue;
        shapes << item;
    }
    return shapes;
}

} // namespace DesignFixture
