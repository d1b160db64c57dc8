#pragma once

#include "barcode/barcodesettings.h"

#include <QByteArray>
#include <QPointF>
#include <QVariantMap>

#include <optional>

class QGraphicsItem;

// Everything about one item that the panels, dialogs and the content editor
// can change: the item's own properties (those the property panel shows),
// its barcode or text settings, and where it lies, turns and stacks. Two
// states of the same item let an edit made through any of them be undone by
// putting the earlier state back.
class ItemState
{
public:
    static ItemState capture(QGraphicsItem *item);
    // Writes the state back, touching only what differs from the item now.
    void apply(QGraphicsItem *item) const;

    bool operator==(const ItemState &other) const;
    bool operator!=(const ItemState &other) const { return !(*this == other); }

private:
    QVariantMap properties;
    std::optional<BarcodeSettings> settings;
    QByteArray settingsBytes; // for comparing: the settings have no equality
    QPointF pos;
    double rotation = 0;
    double z = 0;
};
