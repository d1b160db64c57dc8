#include "file/itemattributes.h"

#include "file/designformat.h"

#include <QFont>
#include <QStringList>
#include <QVector>

#include <algorithm>
#include <cmath>

namespace ItemAttributes
{

namespace
{

// Accessors of the barcode settings, one instance per field.
template <auto Member> QVariant getReal(const ItemState &s)
{
    return double(s.settings.*Member);
}
template <auto Member> void setReal(ItemState &s, const QVariant &v)
{
    using Field = std::decay_t<decltype(s.settings.*Member)>;
    s.settings.*Member = Field(v.toDouble());
}
template <auto Member> QVariant getInt(const ItemState &s)
{
    return int(s.settings.*Member);
}
template <auto Member> void setInt(ItemState &s, const QVariant &v)
{
    s.settings.*Member = v.toInt();
}
template <auto Member> QVariant getFlag(const ItemState &s)
{
    return bool(s.settings.*Member);
}
template <auto Member> void setFlag(ItemState &s, const QVariant &v)
{
    s.settings.*Member = v.toBool();
}

constexpr unsigned everyElement = Shape | Text | Barcode;
// Text elements carry their fill colour in their own "brush" attribute.
constexpr unsigned exceptText = Shape | Barcode;

// Pen styles beyond DashDotDotLine need a dash pattern, brush styles beyond
// DiagCrossPattern a gradient or texture; neither is stored.
constexpr double lastPenStyle = Qt::DashDotDotLine;
constexpr double lastBrushStyle = Qt::DiagCrossPattern;

const std::vector<Attribute> attributes = {
    {"pen", everyElement, Type::Colour, 0, 0,
     [](const ItemState &s) -> QVariant { return s.pen.color(); },
     [](ItemState &s, const QVariant &v) { s.pen.setColor(v.value<QColor>()); }},
    {"pen_width", everyElement, Type::Real, 0, 1000,
     [](const ItemState &s) -> QVariant { return s.pen.widthF(); },
     [](ItemState &s, const QVariant &v) { s.pen.setWidthF(v.toDouble()); }},
    {"pen_style", everyElement, Type::Integer, 0, lastPenStyle,
     [](const ItemState &s) -> QVariant { return int(s.pen.style()); },
     [](ItemState &s, const QVariant &v) { s.pen.setStyle(Qt::PenStyle(v.toInt())); }},
    {"brush", exceptText, Type::Colour, 0, 0,
     [](const ItemState &s) -> QVariant { return s.brush.color(); },
     [](ItemState &s, const QVariant &v) { s.brush.setColor(v.value<QColor>()); }},
    {"brush_style", everyElement, Type::Integer, 0, lastBrushStyle,
     [](const ItemState &s) -> QVariant { return int(s.brush.style()); },
     [](ItemState &s, const QVariant &v) { s.brush.setStyle(Qt::BrushStyle(v.toInt())); }},
    // The library refuses magnifications outside 0.01 to 100.
    {"scale", Barcode, Type::Real, 0.01, 100, getReal<&BarcodeSettings::scale>,
     setReal<&BarcodeSettings::scale>},
    {"bwr", Barcode, Type::Real, 0, 99, getReal<&BarcodeSettings::bwr>,
     setReal<&BarcodeSettings::bwr>},
    {"dot_size", Barcode, Type::Real, 0.01, 20, getReal<&BarcodeSettings::dotSize>,
     setReal<&BarcodeSettings::dotSize>},
    {"show_text", Barcode, Type::Flag, 0, 1, getFlag<&BarcodeSettings::showText>,
     setFlag<&BarcodeSettings::showText>},
    {"cmyk", Barcode, Type::Flag, 0, 1, getFlag<&BarcodeSettings::cmyk>,
     setFlag<&BarcodeSettings::cmyk>},
    {"quiet_zones", Barcode, Type::Flag, 0, 1, getFlag<&BarcodeSettings::quietZones>,
     setFlag<&BarcodeSettings::quietZones>},
    {"no_quiet_zones", Barcode, Type::Flag, 0, 1, getFlag<&BarcodeSettings::noQuietZones>,
     setFlag<&BarcodeSettings::noQuietZones>},
    {"compliant_height", Barcode, Type::Flag, 0, 1, getFlag<&BarcodeSettings::compliantHeight>,
     setFlag<&BarcodeSettings::compliantHeight>},
    {"gs1_parens", Barcode, Type::Flag, 0, 1, getFlag<&BarcodeSettings::gs1Parens>,
     setFlag<&BarcodeSettings::gs1Parens>},
    {"gs1_nocheck", Barcode, Type::Flag, 0, 1, getFlag<&BarcodeSettings::gs1NoCheck>,
     setFlag<&BarcodeSettings::gs1NoCheck>},
    {"dotty", Barcode, Type::Flag, 0, 1, getFlag<&BarcodeSettings::dotty>,
     setFlag<&BarcodeSettings::dotty>},
    {"border_type", Barcode, Type::Integer, 0, 2, getInt<&BarcodeSettings::borderType>,
     setInt<&BarcodeSettings::borderType>},
    // Borders and white space are counted in modules; the library refuses
    // more than 100.
    {"border_width", Barcode, Type::Integer, 0, 100, getInt<&BarcodeSettings::borderWidth>,
     setInt<&BarcodeSettings::borderWidth>},
    {"whitespace", Barcode, Type::Integer, 0, 100, getInt<&BarcodeSettings::whitespace>,
     setInt<&BarcodeSettings::whitespace>},
    {"vwhitespace", Barcode, Type::Integer, 0, 100, getInt<&BarcodeSettings::vwhitespace>,
     setInt<&BarcodeSettings::vwhitespace>},
    {"option2", Barcode, Type::Integer, 0, 1000, getInt<&BarcodeSettings::option2>,
     setInt<&BarcodeSettings::option2>},
    {"input_mode", Barcode, Type::Integer, 0, 2, getInt<&BarcodeSettings::inputMode>,
     setInt<&BarcodeSettings::inputMode>},
    {"font", Barcode, Type::Font, 0, 0,
     [](const ItemState &s) -> QVariant { return s.settings.font; },
     [](ItemState &s, const QVariant &v) { s.settings.font = v.value<QFont>(); }},
    // Glyphs beyond this size only cost time to lay out.
    {"font_px", Text | Barcode, Type::PixelSize, 1, 5000,
     [](const ItemState &s) -> QVariant { return std::max(0, s.settings.font.pixelSize()); },
     [](ItemState &s, const QVariant &v) {
         if (v.toInt() > 0)
             s.settings.font.setPixelSize(v.toInt());
     }},
    {"primary", Barcode, Type::String, 0, 0,
     [](const ItemState &s) -> QVariant { return s.settings.primary; },
     [](ItemState &s, const QVariant &v) { s.settings.primary = v.toString(); }},
    {"ink", Barcode, Type::InkName, 0, 0,
     [](const ItemState &s) -> QVariant { return s.settings.ink; },
     [](ItemState &s, const QVariant &v) { s.settings.ink = v.toString(); }},
    {"ink_cmyk", Barcode, Type::InkCmyk, 0, 100,
     [](const ItemState &s) -> QVariant { return s.settings.inkAlternate; },
     [](ItemState &s, const QVariant &v) { s.settings.inkAlternate = v.value<QColor>(); }},
    {"margin_marks", Barcode, Type::OnlyFlag, 0, 1, getFlag<&BarcodeSettings::marginMarks>,
     setFlag<&BarcodeSettings::marginMarks>},
    {"fit_to_box", Barcode, Type::OnlyFlag, 0, 1, getFlag<&BarcodeSettings::fitToBox>,
     setFlag<&BarcodeSettings::fitToBox>},
    {"bar_height", Barcode, Type::OnlyReal, 0, 1000, getReal<&BarcodeSettings::barHeight>,
     setReal<&BarcodeSettings::barHeight>},
    {"pad_zeros", Barcode, Type::OnlyFlag, 0, 1, getFlag<&BarcodeSettings::padZeros>,
     setFlag<&BarcodeSettings::padZeros>},
    // Where the symbol is scanned (SymbolLimits::Application).
    {"application", Barcode, Type::OnlyInteger, 0, 3, getInt<&BarcodeSettings::application>,
     setInt<&BarcodeSettings::application>},
    {"utf8_bytes", Barcode, Type::OnlyFlag, 0, 1, getFlag<&BarcodeSettings::utf8Bytes>,
     setFlag<&BarcodeSettings::utf8Bytes>},
};

// Printable ASCII of PDF and PostScript names, as the film writers take it.
bool isInkName(const QString &name)
{
    if (name.size() > 63)
        return false;
    for (const QChar c : name) {
        if (c.unicode() < 0x20 || c.unicode() > 0x7e)
            return false;
    }
    return true;
}

QString cmykText(const QColor &colour)
{
    const QColor cmyk = colour.toCmyk();
    QStringList channels;
    for (const qreal channel : {cmyk.cyanF(), cmyk.magentaF(), cmyk.yellowF(), cmyk.blackF()})
        // Hundredths of a percent: QColor keeps 16 bits a channel, which
        // would show as 94.9996 for 95.
        channels << DesignFormat::real(std::round(channel * 10000.0) / 100.0);
    return channels.join(QLatin1Char(','));
}

QVariant cmykColour(const Attribute &attribute, const QStringRef &text)
{
    const QVector<QStringRef> parts = text.split(QLatin1Char(','));
    if (parts.size() != 4)
        return QVariant();
    qreal channels[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        const double value = parts.at(i).toDouble(&ok);
        if (!ok || !std::isfinite(value))
            return QVariant();
        channels[i] = std::min(std::max(value, attribute.minimum), attribute.maximum) / 100.0;
    }
    return QColor::fromCmykF(channels[0], channels[1], channels[2], channels[3]);
}

// Whether the attribute is written for this item.
bool isWritten(const Attribute &attribute, const QVariant &value, const ItemState &state)
{
    switch (attribute.type) {
    case Type::PixelSize:
        return value.toInt() > 0;
    case Type::InkName:
        return !value.toString().isEmpty();
    case Type::InkCmyk:
        return !state.settings.ink.isEmpty();
    case Type::OnlyFlag:
        return value.toBool();
    case Type::OnlyReal:
        return value.toDouble() > 0;
    case Type::OnlyInteger:
        return value.toInt() > 0;
    default:
        return true;
    }
}

QString encode(const Attribute &attribute, const QVariant &value)
{
    switch (attribute.type) {
    case Type::Colour:
        return DesignFormat::color(value.value<QColor>());
    case Type::Real:
    case Type::OnlyReal:
        return DesignFormat::real(value.toDouble());
    case Type::Integer:
    case Type::OnlyInteger:
    case Type::PixelSize:
        return QString::number(value.toInt());
    case Type::Flag:
    case Type::OnlyFlag:
        return value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    case Type::InkCmyk:
        return cmykText(value.value<QColor>());
    case Type::Font:
        return DesignFormat::font(value.value<QFont>());
    case Type::String:
    case Type::InkName:
        return value.toString();
    }
    return QString();
}

double clamped(const Attribute &attribute, double value)
{
    return std::min(std::max(value, attribute.minimum), attribute.maximum);
}

// The value the attribute's text stands for, or an invalid QVariant when it
// is unreadable.
QVariant decode(const Attribute &attribute, const QXmlStreamAttributes &attributes,
                const ItemState &state)
{
    const QString name = QString::fromLatin1(attribute.name);
    const QStringRef text = attributes.value(name);
    bool ok = false;
    switch (attribute.type) {
    case Type::Colour:
        return DesignFormat::readColor(attributes, name);
    case Type::Real:
    case Type::OnlyReal: {
        const double value = text.toDouble(&ok);
        return ok && std::isfinite(value) ? QVariant(clamped(attribute, value)) : QVariant();
    }
    case Type::Integer:
    case Type::OnlyInteger:
    case Type::PixelSize:
    case Type::Flag:
    case Type::OnlyFlag: {
        const qlonglong value = text.toLongLong(&ok);
        return ok ? QVariant(int(clamped(attribute, double(value)))) : QVariant();
    }
    case Type::Font: {
        QFont font = attribute.get(state).value<QFont>();
        DesignFormat::applyFont(font, text.toString());
        return font;
    }
    case Type::String:
        return text.toString();
    case Type::InkName:
        // A name the films cannot carry is not taken.
        return isInkName(text.toString()) ? QVariant(text.toString()) : QVariant();
    case Type::InkCmyk:
        return cmykColour(attribute, text);
    }
    return QVariant();
}

} // namespace

const std::vector<Attribute> &table()
{
    return attributes;
}

void write(QXmlStreamWriter &xml, Family family, const ItemState &state)
{
    for (const Attribute &attribute : attributes) {
        if (!(attribute.families & family))
            continue;
        const QVariant value = attribute.get(state);
        if (!isWritten(attribute, value, state))
            continue;
        xml.writeAttribute(QString::fromLatin1(attribute.name), encode(attribute, value));
    }
}

void read(const QXmlStreamAttributes &attributes, Family family, ItemState &state)
{
    for (const Attribute &attribute : table()) {
        if (!(attribute.families & family) ||
            !attributes.hasAttribute(QString::fromLatin1(attribute.name)))
            continue;
        const QVariant value = decode(attribute, attributes, state);
        if (value.isValid())
            attribute.set(state, value);
    }
}

} // namespace ItemAttributes
