#pragma once

#include "base/fontsetup.h"
#include "items/abstractshapetype.h"

#include <QBrush>
#include <QFont>
#include <QPen>

// The look of an item the user has just drawn. Only the tools apply it: the
// item constructors also serve the design reader, which must give an older
// design's items the colours they always had.
namespace NewItemDefaults
{

// Black bars on white spaces: a barcode reads as soon as it is drawn.
template <class Item> void applyBarcode(Item *item)
{
    item->Tbrush = QBrush(Qt::black);
    item->Kbrush = QBrush(Qt::white);
}

// Retail symbols start at the bar height their standard asks for (the
// library's compliant height, 69.24 modules for EAN-13): its own default of
// 50 modules is too low, and every print of a new label would warn.
template <class Item> void applyRetailBarcode(Item *item)
{
    applyBarcode(item);
    item->compliantHeight = true;
}

// Text is drawn in its item's brush colour, in a face that has Chinese:
// the item's own default is a barcode face without it.
template <class Item> void applyText(Item *item)
{
    item->brush = QBrush(Qt::black);
    QFont font = item->getFont();
    font.setFamily(defaultTextFamily());
    item->setFont(font);
}

// A black one-unit outline and no fill, whatever the shape.
template <class Item> void applyShape(Item *item)
{
    item->pen = QPen(QBrush(Qt::black), 1, Qt::SolidLine);
    item->brush = QBrush(Qt::black, Qt::NoBrush);
}

} // namespace NewItemDefaults
