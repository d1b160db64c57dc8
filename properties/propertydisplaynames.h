#pragma once

#include <QString>

// The names the property panel shows for the properties and classes of the
// label's items, in the interface's language. Anything not listed shows
// under its own name.
namespace PropertyDisplayNames
{
QString forProperty(const char *propertyName);
QString forClass(const char *className);
} // namespace PropertyDisplayNames
