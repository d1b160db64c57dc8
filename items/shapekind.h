#pragma once

// The kinds a drawing tool serves and the content kinds stored in items
// (`AbstractShapeType::shapeKind`, an int so that designs and copies carry
// any value through). The numbers are stored in designs: never renumber.
enum class ShapeKind : int {
    selection = 0,
    rotation = 1,
    line = 2,
    rectangle = 3,
    roundrect = 4,
    ellipse = 5,
    bezier = 6,
    polygon = 7,
    polyline = 8,
    text = 9,
    img = 10,
    oned = 11,
    twod = 12,
    jp = 13
};

constexpr int toInt(ShapeKind kind)
{
    return static_cast<int>(kind);
}

// Text, picture and the three barcode kinds: the items whose content the
// docks and dialogs edit.
constexpr bool isBarcodeKind(int kind)
{
    return kind == toInt(ShapeKind::oned) || kind == toInt(ShapeKind::twod) ||
           kind == toInt(ShapeKind::jp);
}
