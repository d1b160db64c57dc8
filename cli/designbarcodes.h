#pragma once

#include "file/designdocument.h"

#include <QString>

#include <memory>
#include <vector>

class BarcodeItem;
class QIODevice;

// The barcode items of a design file, read without a label scene and so
// without Qt's widget classes: what a command that only writes films needs.
// The other elements are read past.
class DesignBarcodes : public DesignSink
{
public:
    DesignBarcodes();
    ~DesignBarcodes() override;

    // Reads a whole design; false when the XML is not well formed.
    bool read(QIODevice *device);
    QString errorString() const { return m_errorString; }
    qint64 errorLine() const { return m_errorLine; }
    bool foundCanvas() const { return m_foundCanvas; }

    // The barcodes topmost first, in the order the label's scene stacks them
    // (higher z first, at equal z the later one, a group's members where
    // the group lies).
    std::vector<BarcodeItem *> topmostFirst() const;

    void setCanvasSize(int width, int height) override;
    void readItem(DesignElement element, QXmlStreamReader &xml) override;
    void beginGroup(double rotation) override;
    void endGroup() override;
    // A group stacks at the "z" its element stores, as in the label's scene.
    void beginGroupElement(const QXmlStreamAttributes &attributes) override;

private:
    struct Node;
    std::unique_ptr<Node> m_root;
    std::vector<Node *> m_open; // the root, then each group being read
    int m_sequence = 0;
    QString m_errorString;
    qint64 m_errorLine = 0;
    bool m_foundCanvas = false;
};
