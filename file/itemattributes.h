#pragma once

#include "barcode/barcodesettings.h"

#include <QBrush>
#include <QPen>
#include <QVariant>
#include <QXmlStreamAttributes>
#include <QXmlStreamWriter>

#include <vector>

// The optional attributes of item elements: the outline, the fill and the
// barcode options that older designs left to the reader and constructor.
// They are written after an element's own attributes and before the common
// ones, in the order of the table; on reading, a missing or unreadable one
// leaves the value the item already has, so older designs read as before
// and older readers, which ignore them, still read newer designs.
namespace ItemAttributes
{

// Which elements carry an attribute.
enum Family : unsigned {
    Shape = 1u,   // "rect", "roundrect", "ellipse", "img", path kinds, "group"
    Text = 2u,    // "text"
    Barcode = 4u, // "oned", "twod", "jp"
};

enum class Type {
    Colour,    // QColor, "aarrggbb"
    Real,      // double, clamped to the range on reading
    Integer,   // int, clamped to the range on reading
    Flag,      // bool, "1" or "0"
    Font,      // QFont, the text font encoding
    PixelSize, // int, the font's pixel size; written only when it has one
    String,    // QString
    // Written only when they say more than an older design would: a film
    // ink's name when there is one, its CMYK alternate with it, a flag when
    // it is on. So designs that use none of them are saved as before.
    InkName,     // QString, written when not empty
    InkCmyk,     // QColor in CMYK, "c,m,y,k" in percent; written with an ink
    OnlyFlag,    // bool, written when on
    OnlyReal,    // double, written when above 0; clamped as Real
    OnlyInteger, // int, written when above 0; clamped as Integer
};

// What the attributes of one item act on.
struct ItemState {
    QPen &pen;
    QBrush &brush;
    BarcodeSettings &settings;
};

struct Attribute {
    const char *name;
    unsigned families;
    Type type;
    double minimum; // Real and Integer values outside are clamped on reading
    double maximum;
    QVariant (*get)(const ItemState &state);
    void (*set)(ItemState &state, const QVariant &value);
};

// Every optional attribute, in writing order.
const std::vector<Attribute> &table();

// Writes the attributes the family carries.
void write(QXmlStreamWriter &xml, Family family, const ItemState &state);
// Reads those of the family's attributes that are present and readable.
void read(const QXmlStreamAttributes &attributes, Family family, ItemState &state);

} // namespace ItemAttributes
