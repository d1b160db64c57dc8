/*
 * Collects the barcode items of a design into a tree of stacking nodes while a DesignReader drives
 * this sink. readItem adds a leaf under the innermost open group. beginGroup pushes a new group
 * onto m_open and endGroup pops it, so calls must nest and the root stays at the bottom of m_open.
 * Leaves and finished groups take their sequence from one shared counter. topmostFirst then walks
 * the tree, sorting each group's children into stacking order.
 */
#include "cli/designbarcodes.h"

#include "canvas/designloader.h"
#include "file/designformat.h"
#include "items/barcodeitem.h"

#include <QXmlStreamReader>

#include <algorithm>

// An item or a group in the stacking order of its parent.
struct DesignBarcodes::Node {
    double z = 0;
    int sequence = 0;
    std::unique_ptr<BarcodeItem> barcode;        // a barcode item, or
    std::vector<std::unique_ptr<Node>> children; // a group (the root too)

    // Pre-order walk: a node's own barcode comes before its children, visited by descending z with
    // ties by descending sequence; siblings (z 0, seq 1), (z 1, seq 0), (z 0, seq 2) come out as z
    // 1, then seq 2, then seq 1.
    void appendTopmostFirst(std::vector<BarcodeItem *> *out) const
    {
        if (barcode)
            out->push_back(barcode.get());
        std::vector<const Node *> order;
        for (const auto &child : children)
            order.push_back(child.get());
        std::sort(order.begin(), order.end(), [](const Node *a, const Node *b) {
            return a->z != b->z ? a->z > b->z : a->sequence > b->sequence;
        });
        for (const Node *child : order)
            child->appendTopmostFirst(out);
    }
};

DesignBarcodes::DesignBarcodes() : m_root(std::make_unique<Node>())
{
    // The root is always open, so items read outside any group are appended to it.
    m_open.push_back(m_root.get());
}

DesignBarcodes::~DesignBarcodes() = default;

bool DesignBarcodes::read(QIODevice *device)
{
    DesignReader reader(*this);
    const bool ok = reader.read(device);
    m_errorString = reader.errorString();
    m_errorLine = reader.errorLine();
    return ok;
}

std::vector<BarcodeItem *> DesignBarcodes::topmostFirst() const
{
    std::vector<BarcodeItem *> barcodes;
    m_root->appendTopmostFirst(&barcodes);
    return barcodes;
}

void DesignBarcodes::setCanvasSize(int width, int height)
{
    Q_UNUSED(width)
    Q_UNUSED(height)
    m_foundCanvas = true;
}

void DesignBarcodes::readItem(DesignElement element, QXmlStreamReader &xml)
{
    const bool barcode = element == DesignElement::Oned || element == DesignElement::Twod ||
                         element == DesignElement::Jp;
    std::unique_ptr<QGraphicsItem> item(barcode ? DesignLoader::createItem(element) : nullptr);
    auto *barcodeItem = dynamic_cast<BarcodeItem *>(item.get());
    // A non-barcode element is read past; for it and for a barcode whose XML fails, the counter
    // still advances, so sequence numbers count every element read, not only the barcodes kept.
    if (!barcodeItem || !barcodeItem->readXml(&xml)) {
        if (!barcodeItem)
            xml.skipCurrentElement();
        ++m_sequence;
        return;
    }
    // Ownership passes from item to node->barcode below, so the unique_ptr must let go first.
    item.release();
    auto node = std::make_unique<Node>();
    node->z = barcodeItem->zValue();
    node->sequence = m_sequence++;
    node->barcode.reset(barcodeItem);
    m_open.back()->children.push_back(std::move(node));
}

void DesignBarcodes::beginGroup(double rotation)
{
    Q_UNUSED(rotation)
    auto node = std::make_unique<Node>();
    Node *group = node.get();
    m_open.back()->children.push_back(std::move(node));
    m_open.push_back(group);
}

void DesignBarcodes::beginGroupElement(const QXmlStreamAttributes &attributes)
{
    beginGroup(0);
    // beginGroup has just pushed the new group, so back() is that group and not its parent.
    m_open.back()->z = DesignFormat::readReal(attributes, QStringLiteral("z"));
}

// A group lies where it was completed: above what was read before its end.
void DesignBarcodes::endGroup()
{
    m_open.back()->sequence = m_sequence++;
    m_open.pop_back();
}
