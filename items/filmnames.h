#pragma once

#include <QString>

class BarcodeItem;
class QGraphicsScene;

// How the film files of a label's barcodes are named, so that the films of
// one label tell which barcode each is: by the item's name when the user
// gave it one (the property panel's object name), otherwise by its
// symbology's short name ("code128", "qrcode", "ean").
namespace FilmNames
{

// The symbology's short name for file names: the library's name in lower
// case without its prefix; "ean" for the EAN family.
QString symbologyTag(int symbology);
// The name of `item` in its film names.
QString itemTag(const BarcodeItem &item);

// The number of barcode items of `scene`, groups included.
int barcodeCount(QGraphicsScene *scene);

// The film name pattern of one item: `${ITEM}` in `pattern` stands for its
// tag; a pattern without it gets "-tag" appended when the label holds more
// than one barcode, so that its films cannot share a name. The tag is
// escaped, so that the result is again a pattern.
QString itemPattern(const QString &pattern, const BarcodeItem &item, bool severalBarcodes);

// The stem a film dialog proposes for `item`: the design's name and the
// item's tag ("shelf-label-code128"), numbered after the first when other
// barcodes of the label have the same tag. Empty for an item on no label or
// on one that was never saved.
QString designStem(const BarcodeItem &item, const QString &designPath);

} // namespace FilmNames
