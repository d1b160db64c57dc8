/*
 * Reads and writes label stocks as JSON, holding a "stocks" array of objects that carry the design
 * file's stock attributes plus name, unit and use. The built-in catalogue is loaded once from the
 * resources and its names are rebuilt on each call; the user's stocks come from a file in the
 * per-user data folder and are written out whole. allStocks puts the built-in stocks first, so
 * find, which returns the first match, prefers a built-in stock over a user's stock of the same
 * name.
 */
#include "stock/stockcatalogue.h"

#include "base/atomicwrite.h"
#include "stock/stocknames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>

// Resources of a static library are registered by hand, outside any
// namespace.
static void registerStockResources()
{
    // Without this the ":/stock" resource would not be present when the library is linked
    // statically.
    Q_INIT_RESOURCE(stock);
}

namespace StockCatalogue
{
namespace
{

const QString stocksKey = QStringLiteral("stocks");

// Numbers are turned back into text with ten significant digits for LabelStock::fromAttributes. A
// missing key becomes an empty string, which reads as 0 or as an unknown kind.
QString jsonText(const QJsonValue &value)
{
    if (value.isDouble())
        return QString::number(value.toDouble(), 'g', 10);
    return value.toString();
}

std::optional<LabelStock> stockFromJson(const QJsonObject &object, QString *why)
{
    // The stock's numbers are read and checked first; the name, unit and use are added afterwards.
    std::optional<LabelStock> stock = LabelStock::fromAttributes(
        [&object](const QString &name) { return jsonText(object.value(name)); }, why);
    if (!stock)
        return std::nullopt;
    // Any unit other than "inch", including a missing one, is read as millimetres.
    stock->name = object.value(QStringLiteral("name")).toString().trimmed();
    stock->unit = object.value(QStringLiteral("unit")).toString() == QLatin1String("inch")
                      ? LabelStock::Inch
                      : LabelStock::Millimetre;
    const QString use = object.value(QStringLiteral("use")).toString();
    // A built-in entry may leave out its name and give a known use instead; the name is then
    // composed, for example "A4 address 3×8 70×37 mm". A use is only kept in this case.
    if (stock->name.isEmpty() && StockNames::isKnownUse(use)) {
        stock->use = use;
        stock->name = StockNames::compose(*stock, use);
    }
    if (stock->name.isEmpty()) {
        if (why)
            *why = QStringLiteral("a stock without a name");
        return std::nullopt;
    }
    return stock;
}

QJsonObject stockToJson(const LabelStock &stock)
{
    QJsonObject object;
    object.insert(QStringLiteral("name"), stock.name);
    object.insert(QStringLiteral("unit"),
                  stock.unit == LabelStock::Inch ? QStringLiteral("inch") : QStringLiteral("mm"));
    // Attribute text that reads as a number is written as a JSON number, so columns "3" becomes 3
    // while kind "sheet" stays a string.
    for (const auto &attribute : stock.attributes()) {
        bool isNumber = false;
        const double number = attribute.second.toDouble(&isNumber);
        object.insert(attribute.first,
                      isNumber ? QJsonValue(number) : QJsonValue(attribute.second));
    }
    return object;
}

} // namespace

std::vector<LabelStock> fromJson(const QByteArray &json, QString *errorString)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (document.isNull()) {
        *errorString = parseError.errorString();
        return {};
    }
    std::vector<LabelStock> stocks;
    QStringList problems;
    // A document with no "stocks" array gives no stocks and no problems.
    const QJsonArray entries = document.object().value(stocksKey).toArray();
    for (const QJsonValue &entry : entries) {
        QString why;
        // A bad entry is left out and reported as "name: reason", one per line; the good entries
        // are still returned.
        if (std::optional<LabelStock> stock = stockFromJson(entry.toObject(), &why))
            stocks.push_back(*stock);
        else
            problems << QStringLiteral("%1: %2").arg(
                entry.toObject().value(QStringLiteral("name")).toString(), why);
    }
    if (errorString)
        *errorString = problems.join(QLatin1Char('\n'));
    return stocks;
}

QByteArray toJson(const std::vector<LabelStock> &stocks)
{
    QJsonArray entries;
    for (const LabelStock &stock : stocks)
        entries.append(stockToJson(stock));
    QJsonObject root;
    root.insert(stocksKey, entries);
    return QJsonDocument(root).toJson();
}

const std::vector<LabelStock> &builtIn()
{
    // Loaded only on the first call; problems in the resource are ignored.
    static std::vector<LabelStock> stocks = [] {
        registerStockResources();
        QFile file(QStringLiteral(":/stock/catalogue.json"));
        file.open(QIODevice::ReadOnly);
        QString ignored;
        return fromJson(file.readAll(), &ignored);
    }();
    // The language may have changed since the last call; only the names
    // change, so references to the stocks stay good.
    for (LabelStock &stock : stocks)
        stock.name = StockNames::compose(stock, stock.use);
    return stocks;
}

QString userStocksPath()
{
    // AppDataLocation already depends on the application's name, so each application keeps its own
    // file.
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/stocks.json");
}

std::vector<LabelStock> loadUserStocks(const QString &path, QString *errorString)
{
    QFile file(path);
    // A missing file is normal before the first save: no stocks and errorString left as it was.
    if (!file.exists())
        return {};
    if (!file.open(QIODevice::ReadOnly)) {
        *errorString = file.errorString();
        return {};
    }
    return fromJson(file.readAll(), errorString);
}

bool saveUserStocks(const std::vector<LabelStock> &stocks, const QString &path,
                    QString *errorString)
{
    // The data folder may not exist yet on a first save, so it is created first.
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        *errorString =
            QStringLiteral("cannot create the folder %1").arg(QFileInfo(path).absolutePath());
        return false;
    }
    return AtomicWrite::writeBytes(path, toJson(stocks), errorString);
}

std::vector<LabelStock> allStocks()
{
    // Errors in the user's file are dropped here, so a broken file gives the built-in stocks only.
    std::vector<LabelStock> stocks = builtIn();
    QString ignored;
    for (const LabelStock &stock : loadUserStocks(userStocksPath(), &ignored))
        stocks.push_back(stock);
    return stocks;
}

std::optional<LabelStock> find(const std::vector<LabelStock> &stocks, const QString &name)
{
    // A built-in stock also answers to its name in the source language and
    // in English, so that a script naming it works whatever the interface
    // speaks.
    const QString wanted = name.trimmed();
    // Names are compared after trimming the wanted name and without regard to case.
    const auto named = [&wanted](const QString &text) {
        return text.compare(wanted, Qt::CaseInsensitive) == 0;
    };
    // The first match in the vector's order wins.
    for (const LabelStock &stock : stocks) {
        if (named(stock.name))
            return stock;
        // Only stocks that have a use have names in other languages.
        if (!stock.use.isEmpty() &&
            (named(StockNames::compose(stock, stock.use, StockNames::Words::Source)) ||
             named(StockNames::compose(stock, stock.use, StockNames::Words::English))))
            return stock;
    }
    return std::nullopt;
}

} // namespace StockCatalogue
