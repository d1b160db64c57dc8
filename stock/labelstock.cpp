/*
 * Describes label stock, meaning a roll or a sheet of labels, in millimetres, and works out page
 * size, label placement and whether the numbers make sense. roll() is the one place a roll's page
 * and pitch are derived, and fromAttributes and fromSizeText both go through it. attributes()
 * turns a stock into name/value text for the design file and fromAttributes reads that text back,
 * ending with isValid, so only valid stocks come out. Equality compares that text, so two stocks
 * are equal when they would be written out alike.
 */
#include "stock/labelstock.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <array>
#include <cmath>

namespace
{

// Tolerance for rounded published sizes, used both in the pitch check and when checking that
// labels fit the page.
const double fitSlack = 0.01; // mm

// Six significant digits, which is what attributes() writes and therefore what operator==
// compares.
QString number(double value)
{
    return QString::number(value, 'g', 6);
}

struct NamedValue {
    int value;
    const char *name;
};

// The text the design file uses for each Kind and Shape; nameOf and valueOf look up in both
// directions.
const std::array<NamedValue, 2> kindNames = {
    {{LabelStock::Roll, "roll"}, {LabelStock::Sheet, "sheet"}}};
const std::array<NamedValue, 3> shapeNames = {{{LabelStock::Rect, "rect"},
                                               {LabelStock::RoundRect, "roundrect"},
                                               {LabelStock::Ellipse, "ellipse"}}};

template <size_t N> QString nameOf(const std::array<NamedValue, N> &names, int value)
{
    for (const NamedValue &entry : names) {
        if (entry.value == value)
            return QString::fromLatin1(entry.name);
    }
    return QString();
}

// Gives -1 for text that names no entry; a missing attribute is a null string and also gives -1.
template <size_t N> int valueOf(const std::array<NamedValue, N> &names, const QString &name)
{
    for (const NamedValue &entry : names) {
        if (name == QLatin1String(entry.name))
            return entry.value;
    }
    return -1;
}

// The reasons a stock is refused are shown to the user in the stock dialog.
QString tr(const char *text)
{
    return QCoreApplication::translate("LabelStock", text);
}

// Finite and at most maxLength; zero is only allowed where zeroAllowed is set, and the negated
// checks also turn away NaN.
bool isLength(double value, bool zeroAllowed)
{
    return std::isfinite(value) && value <= LabelStock::maxLength &&
           (zeroAllowed ? value >= 0 : value > 0);
}

} // namespace

// A roll's page is one label high plus the gap, and both pitches follow the label: 50 × 30 with
// gap 3 gives page and vertical pitch 33.
LabelStock LabelStock::roll(const QString &name, double width, double height, double gap)
{
    LabelStock stock;
    stock.name = name;
    stock.kind = Roll;
    stock.labelWidth = width;
    stock.labelHeight = height;
    stock.gap = gap;
    stock.pageWidth = width;
    stock.pageHeight = height + gap;
    stock.hpitch = width;
    stock.vpitch = height + gap;
    return stock;
}

QSizeF LabelStock::pageSize() const
{
    if (kind == Roll)
        return labelSize();
    return QSizeF(pageWidth, pageHeight);
}

QSizeF LabelStock::labelSize() const
{
    return QSizeF(labelWidth, labelHeight);
}

QRectF LabelStock::labelRect(int position) const
{
    if (kind == Roll)
        return QRectF(QPointF(0, 0), labelSize());
    // Positions run along the rows: on a 3-column sheet, position 7 is column 1 of row 2, at left
    // + hpitch, top + 2 × vpitch.
    const int column = position % columns;
    const int row = position / columns;
    return QRectF(QPointF(left + column * hpitch, top + row * vpitch), labelSize());
}

// The checks run in order and only the first failing one is reported. Columns and rows are each
// tested against the limit before their product, so the multiplication cannot overflow.
bool LabelStock::isValid(QString *why) const
{
    QString problem;
    if (!isLength(labelWidth, false) || !isLength(labelHeight, false))
        problem = tr("the label needs a width and a height above 0");
    else if (!isLength(cornerRadius, true) || cornerRadius > std::min(labelWidth, labelHeight) / 2)
        problem = tr("the corner radius is more than half the label");
    else if (kind == Roll && !isLength(gap, true))
        problem = tr("the gap cannot be negative");
    else if (kind == Sheet && (!isLength(pageWidth, false) || !isLength(pageHeight, false)))
        problem = tr("the sheet needs a width and a height above 0");
    else if (kind == Sheet && (columns < 1 || rows < 1 || columns > maxLabelsPerPage ||
                               rows > maxLabelsPerPage || columns * rows > maxLabelsPerPage))
        problem = tr("a sheet holds from 1 to %1 labels").arg(maxLabelsPerPage);
    else if (kind == Sheet && (!isLength(left, true) || !isLength(top, true)))
        problem = tr("the first label's offset cannot be negative");
    else if (kind == Sheet && ((columns > 1 && !(hpitch >= labelWidth - fitSlack)) ||
                               (rows > 1 && !(vpitch >= labelHeight - fitSlack)) ||
                               !isLength(hpitch, true) || !isLength(vpitch, true)))
        problem = tr("the pitch is smaller than the label, so labels overlap");
    // why is set even when the stock is valid, to an empty string.
    if (why)
        *why = problem;
    return problem.isEmpty();
}

bool LabelStock::labelsFitPage() const
{
    // An invalid stock is treated as not fitting, which also makes sure labelsPerPage() is at
    // least 1 before the last position is worked out.
    if (!isValid())
        return false;
    const QRectF page(QPointF(0, 0), pageSize() + QSizeF(fitSlack, fitSlack));
    // Only the first and last labels are checked: positions grow with the column and row, so when
    // both lie on the page every label between them does. A4 with 3 × 8 labels of 70 × 37 checks
    // positions 0 and 23.
    return page.contains(labelRect(0)) && page.contains(labelRect(labelsPerPage() - 1));
}

std::vector<std::pair<QString, QString>> LabelStock::attributes() const
{
    // A roll's page_height and vpitch stay the length fed per label, as
    // designs have always recorded them.
    const bool sheet = kind == Sheet;
    // For a roll the page height written is rollPitch(), the label plus the gap, and not
    // pageSize(), which is only the label.
    const QSizeF page = sheet ? pageSize() : QSizeF(labelWidth, rollPitch());
    return {
        {QStringLiteral("kind"), nameOf(kindNames, kind)},
        {QStringLiteral("label_width"), number(labelWidth)},
        {QStringLiteral("label_height"), number(labelHeight)},
        {QStringLiteral("corner_radius"), number(cornerRadius)},
        {QStringLiteral("shape"), nameOf(shapeNames, shape)},
        {QStringLiteral("page_width"), number(page.width())},
        {QStringLiteral("page_height"), number(page.height())},
        {QStringLiteral("columns"), QString::number(sheet ? columns : 1)},
        {QStringLiteral("rows"), QString::number(sheet ? rows : 1)},
        {QStringLiteral("left"), number(sheet ? left : 0)},
        {QStringLiteral("top"), number(sheet ? top : 0)},
        {QStringLiteral("hpitch"), number(sheet ? hpitch : labelWidth)},
        {QStringLiteral("vpitch"), number(sheet ? vpitch : page.height())},
        {QStringLiteral("gap"), number(sheet ? 0 : gap)},
    };
}

std::optional<LabelStock>
LabelStock::fromAttributes(const std::function<QString(const QString &)> &value, QString *why)
{
    // A missing or non-numeric attribute reads as 0, which isValid then turns away wherever a
    // length must be above 0.
    auto real = [&value](const char *name) {
        bool ok = false;
        const double number = value(QString::fromLatin1(name)).toDouble(&ok);
        return ok ? number : 0.0;
    };
    // A kind that is missing or not known is refused before anything else, with its own reason.
    const int kindValue = valueOf(kindNames, value(QStringLiteral("kind")));
    if (kindValue < 0) {
        if (why)
            *why = QStringLiteral("the stock's kind is neither roll nor sheet");
        return std::nullopt;
    }
    LabelStock stock;
    stock.kind = Kind(kindValue);
    stock.labelWidth = real("label_width");
    stock.labelHeight = real("label_height");
    stock.cornerRadius = real("corner_radius");
    const int shapeValue = valueOf(shapeNames, value(QStringLiteral("shape")));
    // A shape that is not known falls back to a plain rectangle and is not refused.
    stock.shape = shapeValue < 0 ? Rect : Shape(shapeValue);
    stock.pageWidth = real("page_width");
    stock.pageHeight = real("page_height");
    stock.columns = value(QStringLiteral("columns")).toInt();
    stock.rows = value(QStringLiteral("rows")).toInt();
    stock.left = real("left");
    stock.top = real("top");
    stock.hpitch = real("hpitch");
    stock.vpitch = real("vpitch");
    stock.gap = real("gap");
    // A roll is rebuilt from its label and gap alone, so a roll's recorded page size and pitches
    // are never used as read.
    if (stock.kind == Roll)
        stock = roll(QString(), stock.labelWidth, stock.labelHeight, stock.gap);
    // roll() returns a fresh stock, so the corner radius and shape read above have to be set again
    // or they would be lost.
    stock.cornerRadius = real("corner_radius");
    stock.shape = shapeValue < 0 ? Rect : Shape(shapeValue);
    if (!stock.isValid(why))
        return std::nullopt;
    return stock;
}

std::optional<LabelStock> LabelStock::fromSizeText(const QString &text)
{
    // Matches two numbers, either plain or with a decimal point, joined by x or ×, with an
    // optional unit; case is ignored, so "4X6IN" matches as well.
    static const QRegularExpression size(
        QStringLiteral(
            "^\\s*(\\d+(?:\\.\\d+)?)\\s*[x×]\\s*(\\d+(?:\\.\\d+)?)\\s*(mm|in|inch)?\\s*$"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = size.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    // Both "in" and "inch" start with "in"; no unit means millimetres.
    const bool inches = match.captured(3).startsWith(QLatin1String("in"), Qt::CaseInsensitive);
    const double factor = inches ? 25.4 : 1.0;
    // Lengths are converted to millimetres here: "4x6in" gives a 101.6 × 152.4 mm roll with no
    // gap, named after the trimmed text.
    LabelStock stock = roll(text.trimmed(), match.captured(1).toDouble() * factor,
                            match.captured(2).toDouble() * factor);
    stock.unit = inches ? Inch : Millimetre;
    if (!stock.isValid())
        return std::nullopt;
    return stock;
}

QString LabelStock::description() const
{
    // Lengths are shown in the user's unit, so a 101.6 mm wide label shows as 4 in.
    const double factor = unit == Inch ? 1 / 25.4 : 1.0;
    const QString unitName = unit == Inch ? QStringLiteral("in") : QStringLiteral("mm");
    const QString label =
        QStringLiteral("%1 × %2 %3")
            .arg(number(labelWidth * factor), number(labelHeight * factor), unitName);
    if (kind == Roll)
        return label;
    // A sheet puts its grid first, giving for example "3 × 8 · 70 × 37 mm".
    return QStringLiteral("%1 × %2 · %3").arg(columns).arg(rows).arg(label);
}

bool LabelStock::operator==(const LabelStock &other) const
{
    // Attribute text leaves out a roll's sheet fields and rounds to six significant digits, so
    // stocks that differ only there are equal; use is not compared.
    return name == other.name && attributes() == other.attributes() && unit == other.unit;
}
