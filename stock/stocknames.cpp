/*
 * Composes a readable name for a stock from its paper size, the words for its use, its label grid
 * and its label size, in that order, dropping parts that are empty. The words for a use can come
 * translated into the interface's language, as written in the source, or in English, which lets a
 * stock be found by any of these names. Sizes are written in the stock's own unit, inches being
 * rounded the way published sizes are printed.
 */
#include "stock/stocknames.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>

#include <array>
#include <cmath>

namespace StockNames
{
namespace
{

// key is what a catalogue's "use" holds; words is only marked for translation here and is
// translated when a name is made.
struct Use {
    const char *key;
    const char *words;
    // The English words the catalogue has always answered to, so that
    // scripts naming a stock in English find it whatever the language.
    const char *english;
};

// For every entry the source words and the English words are the same.
const std::array<Use, 13> uses = {{
    {"address", QT_TRANSLATE_NOOP("StockNames", "address"), "address"},
    {"parcel", QT_TRANSLATE_NOOP("StockNames", "parcel"), "parcel"},
    {"shipping", QT_TRANSLATE_NOOP("StockNames", "shipping"), "shipping"},
    {"return-address", QT_TRANSLATE_NOOP("StockNames", "return address"), "return address"},
    {"half-sheet", QT_TRANSLATE_NOOP("StockNames", "half sheet"), "half sheet"},
    {"full-sheet", QT_TRANSLATE_NOOP("StockNames", "full sheet"), "full sheet"},
    {"product", QT_TRANSLATE_NOOP("StockNames", "product"), "product"},
    {"shelf", QT_TRANSLATE_NOOP("StockNames", "shelf"), "shelf"},
    {"price", QT_TRANSLATE_NOOP("StockNames", "price"), "price"},
    {"round", QT_TRANSLATE_NOOP("StockNames", "round"), "round"},
    {"thermal", QT_TRANSLATE_NOOP("StockNames", "Thermal roll"), "Thermal roll"},
    {"round-roll", QT_TRANSLATE_NOOP("StockNames", "Round roll"), "Round roll"},
    {"jewellery", QT_TRANSLATE_NOOP("StockNames", "Jewellery tag"), "Jewellery tag"},
}};

// Null for an empty or unknown key, and compose then leaves the use's words out.
const Use *useOf(const QString &key)
{
    for (const Use &use : uses) {
        if (key == QLatin1String(use.key))
            return &use;
    }
    return nullptr;
}

bool near(double a, double b)
{
    // A twentieth of a millimetre is enough to recognise A4 and Letter from sizes stored as
    // rounded millimetres.
    return std::abs(a - b) < 0.05;
}

// Paper sizes are names of their own in every language.
QString paperName(const LabelStock &stock)
{
    // Rolls have no paper name, and neither do sheets of any other size.
    if (stock.kind != LabelStock::Sheet)
        return QString();
    const QSizeF page = stock.pageSize();
    if (near(page.width(), 210) && near(page.height(), 297))
        return QStringLiteral("A4");
    if (near(page.width(), 215.9) && near(page.height(), 279.4))
        return QStringLiteral("Letter");
    return QString();
}

// Published inch sizes are in thousandths at most (2.625); thirds are
// rounded to hundredths (1.33), as the makers print them.
QString inches(double millimetres)
{
    const double value = millimetres / 25.4;
    // For example 66.675 mm is 2.625 in, within 1e-4 of a thousandth, so three decimals are kept;
    // 33.867 mm is 1.33335 in, so it is shown as 1.33.
    const double thousandths = std::round(value * 1000) / 1000;
    // Trailing zeros and a bare point are then removed, so 101.6 mm becomes "4".
    const int decimals = std::abs(value - thousandths) < 1e-4 ? 3 : 2;
    return QString::number(value, 'f', decimals)
        .remove(QRegularExpression(QStringLiteral("\\.?0+$")));
}

QString millimetres(double value)
{
    // Rounded to hundredths with no trailing zeros: 70 gives "70" and 215.9 gives "215.9".
    return QString::number(std::round(value * 100) / 100, 'g', 10);
}

QString sizeText(const LabelStock &stock)
{
    const bool inch = stock.unit == LabelStock::Inch;
    const auto length = [inch](double mm) { return inch ? inches(mm) : millimetres(mm); };
    const QString unit = inch ? QStringLiteral("in") : QStringLiteral("mm");
    // A round label shows its diameter, as in "Ø40 mm"; an ellipse of unequal sides shows both
    // lengths.
    if (stock.shape == LabelStock::Ellipse && stock.labelWidth == stock.labelHeight)
        return QStringLiteral("\u00d8%1 %2").arg(length(stock.labelWidth), unit);
    return QStringLiteral("%1\u00d7%2 %3")
        .arg(length(stock.labelWidth), length(stock.labelHeight), unit);
}

QString layoutText(const LabelStock &stock)
{
    // A sheet with a single label shows no grid, only its size.
    if (stock.kind != LabelStock::Sheet || stock.labelsPerPage() == 1)
        return QString();
    return QStringLiteral("%1\u00d7%2").arg(stock.columns).arg(stock.rows);
}

// Interface translates the words at call time, so names follow a change of language; Source gives
// the marked text untranslated.
QString words(const Use &use, Words language)
{
    switch (language) {
    case Words::Interface:
        return QCoreApplication::translate("StockNames", use.words);
    case Words::Source:
        return QString::fromUtf8(use.words);
    case Words::English:
        break;
    }
    return QString::fromLatin1(use.english);
}

} // namespace

bool isKnownUse(const QString &use)
{
    return useOf(use) != nullptr;
}

QString compose(const LabelStock &stock, const QString &use, Words language)
{
    QStringList parts;
    parts << paperName(stock);
    if (const Use *known = useOf(use))
        parts << words(*known, language);
    parts << layoutText(stock) << sizeText(stock);
    // Removing the empty parts keeps their spaces out: a roll with no known use is just "50×30
    // mm".
    parts.removeAll(QString());
    return parts.join(QLatin1Char(' '));
}

} // namespace StockNames
