#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QXmlStreamAttributes>

// Value encodings of the design file. Every item element writes its
// attributes with these and reads them back with the matching readers; a
// missing or unreadable attribute reads as 0, empty text or opaque black.
// The optional item attributes are listed in file/itemattributes.h.
namespace DesignFormat
{

// A real number in 'g' format with six significant digits ("0.333333",
// "1.23457e+06").
QString real(double value);
// A colour as eight lower-case hex digits "aarrggbb" ("ffff0000" for opaque
// red, "80ff0000" for half-transparent red).
QString color(const QColor &color);
// A text font as "family,pointSize,bold,italic,underline,strikeOut";
// pointSize is -1 for a font that has only a pixel size.
QString font(const QFont &font);

// Missing, unreadable or non-finite ("nan", "inf"): 0; others clamped (designlimits.h).
double readReal(const QXmlStreamAttributes &attributes, const QString &name);
int readInt(const QXmlStreamAttributes &attributes, const QString &name);
QString readString(const QXmlStreamAttributes &attributes, const QString &name);
// Eight digits are read with their alpha; fewer read as an opaque colour;
// a missing or unreadable value is opaque black.
QColor readColor(const QXmlStreamAttributes &attributes, const QString &name);
// Applies the comma-separated fields of `text` to `font`, in order. Fields
// that are missing leave the font's other properties as they were; a point
// size that is not a positive unsigned number leaves the point size alone.
void applyFont(QFont &font, const QString &text);

} // namespace DesignFormat
