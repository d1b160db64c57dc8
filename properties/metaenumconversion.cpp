#include "properties/metaenumconversion.h"

#include <QVector>

namespace
{

bool isSingleBit(int value)
{
    const unsigned bits = unsigned(value);
    return bits != 0 && (bits & (bits - 1)) == 0;
}

// Keys in declaration order, each distinct value once.
QVector<int> distinctKeys(const QMetaEnum &metaEnum)
{
    QVector<int> keys;
    QVector<int> seenValues;
    for (int i = 0; i < metaEnum.keyCount(); ++i) {
        const int value = metaEnum.value(i);
        if (seenValues.contains(value))
            continue;
        seenValues.append(value);
        keys.append(i);
    }
    return keys;
}

// The distinct single-bit keys, in order; key n stands for mask bit n.
QVector<int> flagKeys(const QMetaEnum &metaEnum)
{
    QVector<int> keys;
    for (int key : distinctKeys(metaEnum)) {
        if (isSingleBit(metaEnum.value(key)))
            keys.append(key);
    }
    return keys;
}

} // namespace

namespace MetaEnumConversion
{

QStringList enumNames(const QMetaEnum &metaEnum)
{
    QStringList names;
    for (int key : distinctKeys(metaEnum))
        names << QString::fromLatin1(metaEnum.key(key));
    return names;
}

int enumValueToIndex(const QMetaEnum &metaEnum, int value)
{
    const QVector<int> keys = distinctKeys(metaEnum);
    for (int index = 0; index < keys.size(); ++index) {
        if (metaEnum.value(keys.at(index)) == value)
            return index;
    }
    return -1;
}

bool enumIndexToValue(const QMetaEnum &metaEnum, int index, int *value)
{
    const QVector<int> keys = distinctKeys(metaEnum);
    if (index < 0 || index >= keys.size())
        return false;
    *value = metaEnum.value(keys.at(index));
    return true;
}

QStringList flagNames(const QMetaEnum &metaEnum)
{
    QStringList names;
    for (int key : flagKeys(metaEnum))
        names << QString::fromLatin1(metaEnum.key(key));
    return names;
}

int flagValueToMask(const QMetaEnum &metaEnum, int flagValue)
{
    if (flagValue == 0)
        return 0;
    const QVector<int> keys = flagKeys(metaEnum);
    int mask = 0;
    // An int mask holds 31 keys; a flag type with more cannot be shown whole.
    for (int bit = 0; bit < keys.size() && bit < 31; ++bit) {
        const int keyValue = metaEnum.value(keys.at(bit));
        if ((flagValue & keyValue) == keyValue)
            mask |= 1 << bit;
    }
    return mask;
}

int flagMaskToValue(const QMetaEnum &metaEnum, int mask)
{
    const QVector<int> keys = flagKeys(metaEnum);
    int flagValue = 0;
    for (int bit = 0; bit < keys.size() && bit < 31; ++bit) {
        if (mask & (1 << bit))
            flagValue |= metaEnum.value(keys.at(bit));
    }
    return flagValue;
}

} // namespace MetaEnumConversion
