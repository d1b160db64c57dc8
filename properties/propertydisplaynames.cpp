/*
 * Maps meta-object property names and class names to display names, using two fixed tables
 * searched by lookUp. QT_TRANSLATE_NOOP only marks the texts for extraction under the context
 * PropertyDisplayNames. The translation itself happens at lookup time, so a change of interface
 * language shows on the next call.
 */
#include "properties/propertydisplaynames.h"

#include <QCoreApplication>

#include <cstring>

namespace PropertyDisplayNames
{
namespace
{
struct Entry {
    const char *name;
    const char *display;
};

// Keys must match the names callers pass exactly; the comparison is case-sensitive.
const Entry properties[] = {
    {"objectName", QT_TRANSLATE_NOOP("PropertyDisplayNames", "Object name")},
    {"pen", QT_TRANSLATE_NOOP("PropertyDisplayNames", "Line colour")},
    {"brush", QT_TRANSLATE_NOOP("PropertyDisplayNames", "Fill colour")},
    {"width", QT_TRANSLATE_NOOP("PropertyDisplayNames", "Width")},
    {"height", QT_TRANSLATE_NOOP("PropertyDisplayNames", "Height")},
    {"position", QT_TRANSLATE_NOOP("PropertyDisplayNames", "Position")},
    {"font", QT_TRANSLATE_NOOP("PropertyDisplayNames", "Font")},
    {"value", QT_TRANSLATE_NOOP("PropertyDisplayNames", "Content")},
    {"barcode_type", QT_TRANSLATE_NOOP("PropertyDisplayNames", "Barcode type")},
    {"Tbrush", QT_TRANSLATE_NOOP("PropertyDisplayNames", "Bars")},
    {"Kbrush", QT_TRANSLATE_NOOP("PropertyDisplayNames", "Spaces")},
    {"filepath", QT_TRANSLATE_NOOP("PropertyDisplayNames", "Picture file")},
    {"shrinkToFit", QT_TRANSLATE_NOOP("PropertyDisplayNames", "Shrink to fit")},
};

const Entry classes[] = {
    {"QObject", QT_TRANSLATE_NOOP("PropertyDisplayNames", "Object")},
    {"GraphicsItem", QT_TRANSLATE_NOOP("PropertyDisplayNames", "Shape")},
    {"GraphicsItemGroup", QT_TRANSLATE_NOOP("PropertyDisplayNames", "Group")},
    {"GraphicsTextItem", QT_TRANSLATE_NOOP("PropertyDisplayNames", "Text")},
    {"GraphicsImgItem", QT_TRANSLATE_NOOP("PropertyDisplayNames", "Picture")},
    {"GraphicsOnedItem", QT_TRANSLATE_NOOP("PropertyDisplayNames", "1D barcode")},
    {"GraphicsTwodItem", QT_TRANSLATE_NOOP("PropertyDisplayNames", "2D barcode")},
    {"GraphicsJpItem", QT_TRANSLATE_NOOP("PropertyDisplayNames", "Retail film")},
};

// A linear strcmp search compares the text of the names rather than the pointers, and the first
// match wins. A name that is not listed comes back unchanged as Latin-1, so "x" shows as "x". name
// must not be null, because strcmp reads it.
template <size_t N> QString lookUp(const Entry (&table)[N], const char *name)
{
    for (const Entry &entry : table) {
        if (!std::strcmp(entry.name, name))
            return QCoreApplication::translate("PropertyDisplayNames", entry.display);
    }
    return QString::fromLatin1(name);
}
} // namespace

QString forProperty(const char *propertyName)
{
    return lookUp(properties, propertyName);
}

QString forClass(const char *className)
{
    return lookUp(classes, className);
}

} // namespace PropertyDisplayNames
