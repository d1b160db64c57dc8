#pragma once

#include <QMetaEnum>
#include <QStringList>

// How enumeration and flag properties map onto the rows of a property tree.
// An enumeration row lists each distinct value once (a key that repeats an
// earlier key's value is left out) and holds an index into that list. A flag
// row lists the keys whose value is a single bit and holds a bit mask with
// bit n standing for the n-th of them.
namespace MetaEnumConversion
{

QStringList enumNames(const QMetaEnum &metaEnum);
// -1 when no key has the value.
int enumValueToIndex(const QMetaEnum &metaEnum, int value);
// False, leaving *value alone, for an index outside the list.
bool enumIndexToValue(const QMetaEnum &metaEnum, int index, int *value);

QStringList flagNames(const QMetaEnum &metaEnum);
int flagValueToMask(const QMetaEnum &metaEnum, int flagValue);
int flagMaskToValue(const QMetaEnum &metaEnum, int mask);

} // namespace MetaEnumConversion
