#pragma once

#include "stock/labelstock.h"

// An A4 sheet stock of columns x rows labels for tests, the first label at
// `top` mm from the page's top edge.
inline LabelStock a4SheetStock(const QString &name, int columns, int rows, double width,
                               double height, double hpitch, double vpitch, double top = 0)
{
    LabelStock stock;
    stock.name = name;
    stock.kind = LabelStock::Sheet;
    stock.labelWidth = width;
    stock.labelHeight = height;
    stock.pageWidth = 210;
    stock.pageHeight = 297;
    stock.columns = columns;
    stock.rows = rows;
    stock.top = top;
    stock.hpitch = hpitch;
    stock.vpitch = vpitch;
    return stock;
}
