#include "base/filenames.h"

namespace FileNames
{
namespace
{

bool isUnsafe(QChar c)
{
    static const QString rejected = QStringLiteral("/\\:*?\"<>|");
    const QChar::Category category = c.category();
    return category == QChar::Other_Control || category == QChar::Other_Format ||
           category == QChar::Separator_Line || category == QChar::Separator_Paragraph ||
           c == QChar(0x7f) || rejected.contains(c);
}

// Drops whole characters from the end until the UTF-8 form fits `maxBytes`.
QString fitUtf8(QString text, int maxBytes)
{
    while (!text.isEmpty() && text.toUtf8().size() > maxBytes) {
        text.chop(1);
        if (!text.isEmpty() && text.at(text.size() - 1).isHighSurrogate())
            text.chop(1);
    }
    return text;
}

// Room for "-" and a counter after the stem.
constexpr int CounterBytes = 11;

} // namespace

QString safeStem(const QString &content, int reservedBytes)
{
    QString stem = content.trimmed();
    for (QChar &c : stem) {
        if (isUnsafe(c))
            c = QLatin1Char('_');
    }
    if (stem == QLatin1String(".") || stem == QLatin1String(".."))
        stem.clear();
    if (stem.startsWith(QLatin1Char('.')))
        stem[0] = QLatin1Char('_');
    stem = fitUtf8(stem, MaxBytes - reservedBytes).trimmed();
    return stem.isEmpty() ? QStringLiteral("barcode") : stem;
}

QString UniqueNames::take(const QString &content, const QString &suffix)
{
    const QString stem = safeStem(content, suffix.toUtf8().size() + CounterBytes);
    QString name = stem + suffix;
    for (int n = 2; m_used.contains(name.toLower()); ++n)
        name = QStringLiteral("%1-%2%3").arg(stem).arg(n).arg(suffix);
    m_used.insert(name.toLower());
    return name;
}

} // namespace FileNames
