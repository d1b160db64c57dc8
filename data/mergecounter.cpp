#include "data/mergecounter.h"

#include <algorithm>

QString MergeCounter::valueAt(int recordIndex, int copyIndex, int copies) const
{
    qint64 position = recordIndex;
    if (advance == Advance::PerLabel)
        position = qint64(recordIndex) * std::max(copies, 1) + copyIndex;
    else if (advance == Advance::PerCopy)
        position = copyIndex;
    const qint64 number = start + position * step;
    QString digitsText = QString::number(number < 0 ? -number : number);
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
