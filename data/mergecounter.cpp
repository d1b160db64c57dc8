#include "data/mergecounter.h"

#include <algorithm>
#include <limits>

namespace
{

// start + position * step, held at the ends of the 64-bit range where a
// design's start and step would run past them.
qint64 numberAt(qint64 start, qint64 position, qint64 step)
{
    const qint64 lowest = std::numeric_limits<qint64>::min();
    const qint64 highest = std::numeric_limits<qint64>::max();
    qint64 offset = 0;
    if (__builtin_mul_overflow(position, step, &offset))
        return (position < 0) != (step < 0) ? lowest : highest;
    qint64 number = 0;
    if (__builtin_add_overflow(start, offset, &number))
        return offset < 0 ? lowest : highest;
    return number;
}

} // namespace

QString MergeCounter::valueAt(int recordIndex, int copyIndex, int copies) const
{
    qint64 position = recordIndex;
    if (advance == Advance::PerLabel)
        position = qint64(recordIndex) * std::max(copies, 1) + copyIndex;
    else if (advance == Advance::PerCopy)
        position = copyIndex;
    const qint64 number = numberAt(start, position, step);
    // The magnitude as unsigned, so that the most negative number has one.
    const quint64 magnitude = number < 0 ? quint64(0) - quint64(number) : quint64(number);
    QString digitsText = QString::number(magnitude);
    if (digitsText.size() < digits)
        digitsText.prepend(QString(digits - digitsText.size(), QLatin1Char('0')));
    if (number < 0)
        digitsText.prepend(QLatin1Char('-'));
    return prefix + digitsText + suffix;
}

QString MergeCounter::advanceName(Advance advance)
{
    switch (advance) {
    case Advance::PerLabel:
        return QStringLiteral("label");
    case Advance::PerCopy:
        return QStringLiteral("copy");
    case Advance::PerRecord:
        break;
    }
    return QStringLiteral("record");
}

MergeCounter::Advance MergeCounter::advanceFromName(const QString &name)
{
    if (name == QLatin1String("label"))
        return Advance::PerLabel;
    if (name == QLatin1String("copy"))
        return Advance::PerCopy;
    return Advance::PerRecord;
}
