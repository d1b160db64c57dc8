#pragma once

#include "items/barcodeitem.h"
#include "items/shapekind.h"

// A one-dimensional barcode (Code 128 by default) with its human-readable text.
class GraphicsOnedItem : public BarcodeItem
{
    Q_OBJECT
    Q_PROPERTY(QFont font READ getFont WRITE setFont)
    Q_PROPERTY(QString value READ getValue WRITE setValue)
    Q_PROPERTY(int barcode_type READ getBarcodeType WRITE setBarcodeType)
    Q_PROPERTY(QColor Tbrush READ tbrushColor WRITE setTbrushColor)
    Q_PROPERTY(QColor Kbrush READ kbrushColor WRITE setKbrushColor)

public:
    GraphicsOnedItem(const QRect &rect, bool rounded, QGraphicsItem *parent = nullptr);

    BarcodeItemKind barcodeKind() const override { return BarcodeItemKind::Oned; }

protected:
    BarcodeItem *createSameKind(const QRect &rect, bool rounded) const override;
    QString elementName() const override { return QStringLiteral("oned"); }
    int contentKind() const override { return toInt(ShapeKind::oned); }
};
