#include "file/designformat.h"

#include "file/designlimits.h"

#include <QStringList>

#include <algorithm>
#include <climits>
#include <cmath>

namespace DesignFormat
{

QString real(double value)
{
    return QStringLiteral("%1").arg(value, 0, 'g', 6);
}

QString color(const QColor &color)
{
    // Always eight digits, so that a transparent colour cannot be mistaken
    // for a short opaque one when it is read.
    return QStringLiteral("%1").arg(color.rgba(), 8, 16, QLatin1Char('0'));
}

QString font(const QFont &font)
{
    const auto flag = [](bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); };
    return QStringList{font.family(),
                       QString::number(font.pointSize()),
                       flag(font.weight() > 57),
                       flag(font.style() != QFont::StyleNormal),
                       flag(font.underline()),
                       flag(font.strikeOut())}
        .join(QLatin1Char(','));
}

double readReal(const QXmlStreamAttributes &attributes, const QString &name)
{
    // "nan", "inf" and numbers too large for a double parse without complaint
    // or as infinity; none of them may reach an item's geometry.
    // Values beyond the limit make no sense on a label and overflow the
    // painter's arithmetic.
    bool ok = false;
    const double value = attributes.value(name).toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return 0.0;
    return std::min(std::max(value, -DesignLimits::maxMagnitude), DesignLimits::maxMagnitude);
}

int readInt(const QXmlStreamAttributes &attributes, const QString &name)
{
    return attributes.value(name).toInt();
}

QString readString(const QXmlStreamAttributes &attributes, const QString &name)
{
    return attributes.value(name).toString();
}

QColor readColor(const QXmlStreamAttributes &attributes, const QString &name)
{
    const QStringRef text = attributes.value(name);
    const QRgb value = text.toUInt(nullptr, 16);
    // Only eight digits carry an alpha; anything shorter was always read as
    // an opaque colour and still is.
    return text.size() == 8 ? QColor::fromRgba(value) : QColor(value);
}

void applyFont(QFont &font, const QString &text)
{
    if (text.isEmpty())
        return;
    const QStringList fields = text.split(QLatin1Char(','));
    const auto flag = [&fields](int index) { return fields.at(index).toUInt() != 0; };
    font.setFamily(fields.at(0));
    if (fields.size() > 1) {
        // Zero and -1 (a pixel-sized font) read as 0, which leaves the
        // point size as it was; so does a value beyond int.
        const uint pointSize = fields.at(1).toUInt();
        if (pointSize > 0 && pointSize <= uint(INT_MAX))
            font.setPointSize(int(std::min(pointSize, uint(DesignLimits::maxFontPoints))));
    }
    if (fields.size() > 2)
        font.setWeight(flag(2) ? QFont::Bold : QFont::Normal);
    if (fields.size() > 3)
        font.setStyle(flag(3) ? QFont::StyleItalic : QFont::StyleNormal);
    if (fields.size() > 4)
        font.setUnderline(flag(4));
    if (fields.size() > 5)
        font.setStrikeOut(flag(5));
}

} // namespace DesignFormat
