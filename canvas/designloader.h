#pragma once

#include "file/designdocument.h"

#include <QList>
#include <QString>
#include <QXmlStreamAttributes>

#include <vector>

class DrawScene;
class GraphicsItemGroup;
class QGraphicsItem;
class QGraphicsScene;
class QIODevice;

// Builds the items of a design file in a label scene: creates the item each
// element names, lets it read its element and adds it to the scene, and
// builds the groups around their children.
class DesignLoader : public DesignSink
{
public:
    explicit DesignLoader(DrawScene *scene) : m_scene(scene) {}

    // Reads a whole design. The canvas element sets the scene rectangle;
    // another root element reads nothing. False when the XML is not well
    // formed (the items read before the error stay in the scene).
    bool read(QIODevice *device);
    QString errorString() const { return m_errorString; }
    qint64 errorLine() const { return m_errorLine; }
    qint64 errorColumn() const { return m_errorColumn; }
    // Whether the document's root element was "canvas".
    bool foundCanvas() const { return m_foundCanvas; }

    // Reads the item elements below the current element until its end.
    void loadCanvas(QXmlStreamReader *xml);
    // Reads the "group" element the reader stands on; null for a group
    // without items.
    GraphicsItemGroup *loadGroup(QXmlStreamReader *xml);

    // The item an element name creates, not yet read and in no scene; null
    // for groups and unknown names.
    static QGraphicsItem *createItem(DesignElement element);

    void setCanvasSize(int width, int height) override;
    void setStock(const LabelStock &stock) override;
    void readItem(DesignElement element, QXmlStreamReader &xml) override;
    void beginGroup(double rotation) override;
    // Keeps the group element's optional attributes for the group endGroup
    // builds.
    void beginGroupElement(const QXmlStreamAttributes &attributes) override;
    void endGroup() override;
    bool readCanvasExtra(QXmlStreamReader &xml) override;

private:
    struct OpenGroup {
        double rotation = 0;
        QList<QGraphicsItem *> items;
        QXmlStreamAttributes attributes;
    };
    void addItem(QGraphicsItem *item);

    DrawScene *m_scene;
    std::vector<OpenGroup> m_openGroups;
    GraphicsItemGroup *m_lastGroup = nullptr;
    QString m_errorString;
    qint64 m_errorLine = 0;
    qint64 m_errorColumn = 0;
    bool m_foundCanvas = false;
    QString m_designPath; // of the file read, for paths relative to it
};

// Writes the design of a scene: one element per top-level shape item, in
// descending stacking order; grouped items are written by their group.
namespace DesignWriter
{

void writeItems(QGraphicsScene *scene, QXmlStreamWriter &xml);
void write(QGraphicsScene *scene, QIODevice *device);
// Saves atomically; on failure the earlier file stays and `errorString`
// says why.
bool save(QGraphicsScene *scene, const QString &path, QString *errorString);

} // namespace DesignWriter
