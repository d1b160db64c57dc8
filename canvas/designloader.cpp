#include "canvas/designloader.h"

#include "canvas/drawscene.h"
#include "canvas/scenestock.h"
#include "items/graphicsbezier.h"
#include "items/graphicsellipseitem.h"
#include "items/graphicsimgitem.h"
#include "items/graphicsitemgroup.h"
#include "items/graphicsjpitem.h"
#include "items/graphicslineitem.h"
#include "items/graphicsoneditem.h"
#include "items/graphicspolygonitem.h"
#include "items/graphicsrectitem.h"
#include "items/graphicstextitem.h"
#include "items/graphicstwoditem.h"
#include "items/labelmerge.h"
#include "items/shapeops.h"

#include <QFile>
#include <QGraphicsRectItem>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>

namespace
{

const QRect unitRect(0, 0, 1, 1);

} // namespace

bool DesignLoader::read(QIODevice *device)
{
    if (const auto *file = qobject_cast<const QFile *>(device))
        m_designPath = file->fileName();
    DesignReader reader(*this);
    const bool ok = reader.read(device);
    m_errorString = reader.errorString();
    m_errorLine = reader.errorLine();
    m_errorColumn = reader.errorColumn();
    return ok;
}

void DesignLoader::loadCanvas(QXmlStreamReader *xml)
{
    DesignReader(*this).readItems(*xml);
}

GraphicsItemGroup *DesignLoader::loadGroup(QXmlStreamReader *xml)
{
    m_lastGroup = nullptr;
    beginGroupElement(xml->attributes());
    DesignReader(*this).readItems(*xml);
    endGroup();
    return m_lastGroup;
}

bool DesignLoader::readCanvasExtra(QXmlStreamReader &xml)
{
    if (!m_openGroups.empty() || xml.name() != QLatin1String(MergeSettingsXml::elementName))
        return false;
    LabelMerge::setSettings(m_scene, MergeSettingsXml::read(xml, m_designPath));
    return true;
}

QGraphicsItem *DesignLoader::createItem(DesignElement element)
{
    switch (element) {
    case DesignElement::Rect:
        return new GraphicsRectItem(unitRect, false);
    case DesignElement::RoundRect:
        return new GraphicsRectItem(unitRect, true);
    case DesignElement::Ellipse:
        return new GraphicsEllipseItem(unitRect, false);
    case DesignElement::Text:
        return new GraphicsTextItem(unitRect, true);
    case DesignElement::Img:
        return new GraphicsImgItem(unitRect, true);
    case DesignElement::Oned:
        return new GraphicsOnedItem(unitRect, true);
    case DesignElement::Twod:
        return new GraphicsTwodItem(unitRect, true);
    case DesignElement::Jp:
        return new GraphicsJpItem(unitRect, true);
    case DesignElement::Polygon:
        return new GraphicsPolygonItem();
    case DesignElement::Bezier:
        return new GraphicsBezier(true);
    case DesignElement::Polyline:
        return new GraphicsBezier(false);
    case DesignElement::Line:
        return new GraphicsLineItem();
    case DesignElement::Group:
    case DesignElement::Unknown:
        break;
    }
    return nullptr;
}

void DesignLoader::setCanvasSize(int width, int height)
{
    m_foundCanvas = true;
    m_scene->setSceneRect(0, 0, width, height);
}

void DesignLoader::setStock(const LabelStock &stock)
{
    SceneStock::setStock(m_scene, stock);
}

void DesignLoader::readItem(DesignElement element, QXmlStreamReader &xml)
{
    QGraphicsItem *item = createItem(element);
    if (!item) {
        xml.skipCurrentElement();
        return;
    }
    if (!ShapeOps::readXml(item, &xml)) {
        delete item;
        return;
    }
    addItem(item);
}

void DesignLoader::beginGroup(double rotation)
{
    m_openGroups.push_back(OpenGroup{rotation, {}, {}});
}

void DesignLoader::beginGroupElement(const QXmlStreamAttributes &attributes)
{
    beginGroup(DesignFormat::readReal(attributes, QStringLiteral("rotate")));
    m_openGroups.back().attributes = attributes;
}

void DesignLoader::endGroup()
{
    const OpenGroup group = m_openGroups.back();
    m_openGroups.pop_back();
    m_lastGroup = nullptr;
    if (group.items.isEmpty())
        return;
    GraphicsItemGroup *built = m_scene->createGroup(group.items, false);
    built->setRotation(group.rotation);
    built->commitGeometry();
    built->readGroupAttributes(group.attributes);
    m_lastGroup = built;
    addItem(built);
}

void DesignLoader::addItem(QGraphicsItem *item)
{
    m_scene->addItem(item);
    if (!m_openGroups.empty())
        m_openGroups.back().items.append(item);
}

namespace DesignWriter
{

namespace
{

// The top-level shapes, topmost first, except that items whose "z" reads
// back equal are listed bottom first: the reader stacks equal values in
// file order, the later above the earlier, so this order keeps their
// stacking and leaves every stored value as it is.
QList<QGraphicsItem *> writingOrder(QGraphicsScene *scene)
{
    QList<QGraphicsItem *> shapes;
    for (QGraphicsItem *item : scene->items(Qt::DescendingOrder)) {
        if (item->type() != QGraphicsRectItem::Type &&
            !dynamic_cast<QGraphicsItemGroup *>(item->parentItem()))
            shapes.append(item);
    }
    const auto writtenZ = [](const QGraphicsItem *item) {
        return DesignFormat::real(item->zValue());
    };
    for (int first = 0; first < shapes.size();) {
        int end = first + 1;
        while (end < shapes.size() && writtenZ(shapes.at(end)) == writtenZ(shapes.at(first)))
            ++end;
        std::reverse(shapes.begin() + first, shapes.begin() + end);
        first = end;
    }
    return shapes;
}

} // namespace

void writeItems(QGraphicsScene *scene, QXmlStreamWriter &xml)
{
    // A snapshot: a group takes its children out and puts them back while
    // it writes them.
    const QList<QGraphicsItem *> items = writingOrder(scene);
    for (QGraphicsItem *item : items)
        ShapeOps::writeXml(item, &xml);
}

// The merge settings follow the items, so that a reader that knows only
// items finds them first; a design without any writes nothing here.
void writeMerge(QGraphicsScene *scene, QXmlStreamWriter &xml, const QString &designPath)
{
    const MergeSettings settings = LabelMerge::settings(scene);
    if (!settings.isEmpty())
        MergeSettingsXml::write(xml, settings, designPath);
}

void write(QGraphicsScene *scene, QIODevice *device)
{
    const std::optional<LabelStock> stock = SceneStock::stock(scene);
    const auto writeAll = [scene](QXmlStreamWriter &xml) {
        writeItems(scene, xml);
        writeMerge(scene, xml, QString());
    };
    writeDesignDocument(device, scene->sceneRect().size(), writeAll, stock ? &*stock : nullptr);
}

bool save(QGraphicsScene *scene, const QString &path, QString *errorString)
{
    const std::optional<LabelStock> stock = SceneStock::stock(scene);
    const auto writeAll = [scene, path](QXmlStreamWriter &xml) {
        writeItems(scene, xml);
        writeMerge(scene, xml, path);
    };
    return saveDesignFile(path, scene->sceneRect().size(), writeAll, errorString,
                          stock ? &*stock : nullptr);
}

} // namespace DesignWriter
