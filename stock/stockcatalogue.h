#pragma once

#include "stock/labelstock.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

// The stocks a user picks from: the built-in catalogue of common sheets and
// rolls (a data file in the resources) followed by the user's own stocks,
// kept in a file in the per-user data folder.
namespace StockCatalogue
{

// The built-in stocks, in the catalogue's order.
const std::vector<LabelStock> &builtIn();

// Where the user's own stocks are kept.
QString userStocksPath();

// The user's stocks at `path`: none when there is no file yet; none, with
// a message in `errorString`, when the file cannot be read.
std::vector<LabelStock> loadUserStocks(const QString &path, QString *errorString);
// Writes `stocks` to `path` whole or not at all.
bool saveUserStocks(const std::vector<LabelStock> &stocks, const QString &path,
                    QString *errorString);

// The built-in stocks followed by the user's (from userStocksPath()).
std::vector<LabelStock> allStocks();

// The stock of that name (ignoring case) among `stocks`.
std::optional<LabelStock> find(const std::vector<LabelStock> &stocks, const QString &name);

// The stocks of a catalogue file; entries that are not valid stocks are
// reported in `errorString` and left out.
std::vector<LabelStock> fromJson(const QByteArray &json, QString *errorString);
QByteArray toJson(const std::vector<LabelStock> &stocks);

} // namespace StockCatalogue
