#pragma once

class QGraphicsItem;
struct MergeRecord;

namespace Zpl
{

class Writer;
struct Placement;

// Writes a rectangle, a whole ellipse, a line or a line of text as the
// printer's own commands: boxes (^GB), ellipses (^GE), diagonals (^GD)
// and text in the printer's scalable font (^A0). Text is printed so only
// when it is printable ASCII in a plain sans-serif font the printer's font
// stands in for; other text (Chinese, serif and script faces), pictures,
// polygons, curves and pie segments are not written here (false) and are
// printed as pictures instead. Shapes in colours that do not print (white,
// light grey) are left out and count as written.
bool writeNativeShape(QGraphicsItem *item, const MergeRecord *record, const Placement &placement,
                      Writer &writer);

} // namespace Zpl
