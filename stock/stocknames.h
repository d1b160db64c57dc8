#pragma once

#include "stock/labelstock.h"

#include <QString>

// The built-in stocks' names are composed, not stored: what the stock is
// for (translated), the paper, the layout and the size, so that each
// language shows its own words around the same numbers.
namespace StockNames
{

// Whether `use` is one of the catalogue's words ("address", "thermal", ...).
bool isKnownUse(const QString &use);

enum class Words { Interface, Source, English };

// "A4 地址标签 3×8 70×37 mm" in the interface's language, in the source
// texts' or in English.
QString compose(const LabelStock &stock, const QString &use, Words language = Words::Interface);

} // namespace StockNames
