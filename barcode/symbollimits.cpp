#include "barcode/symbollimits.h"

#include <QCoreApplication>
#include <zint.h>

#include <algorithm>
#include <initializer_list>

namespace SymbolLimits
{

namespace
{

QString tr(const char *text)
{
    return QCoreApplication::translate("SymbolLimits", text);
}

// Which table a row belongs to.
enum class Table { RetailPos, Distribution, RetailAndDistribution, Iso };

// The symbol families the tables tell apart.
enum class Family {
    Ean13, // also UPC-A, UPC-E (their own quiet zones below)
    Ean8,
    Itf14,
    Gs1128,
    DataBarOmni,
    DataBarOmniStacked,
    DataBarLimited,
    DataBarExpanded,
    Gs1DataMatrix,
    Gs1Qr,
    IsoLinear, // Code 128, Code 39, Code 93, Codabar, Interleaved 2 of 5
    IsoMatrix, // 2D symbols outside GS1 use: quiet zones only
};

struct Row {
    Family family;
    Table table;
    double minModuleMm;
    double maxModuleMm;
    double minBarModules;
    double minBarMm;
    double minBarShare;
};

// The GS1 standard, section 5.12.3, symbol tables:
// 1 (retail POS, not general distribution), 2 (general distribution, not
// retail POS) and 3 (both). EAN/UPC bar heights are given for the target X
// (22.85 mm for EAN-13, UPC-A and UPC-E, 18.23 mm for EAN-8 at 0.330 mm) and
// scale with X, hence modules; ITF-14 and GS1-128 keep 31.75 mm at every X.
// The 2D rows are the linear ones times 1.5, as the tables' note on image
// capture asks. ISO/IEC 15417 (Code 128), 16388 (Code 39), 16390 (ITF) and
// the AIM standards of Code 93 and Codabar leave X to the application
// but for the AIM floor of 0.191 mm (7.5 mil), and ask bars at least 15 % of
// the symbol's length and at least 6.35 mm high.
const Row kRows[] = {
    {Family::Ean13, Table::RetailPos, 0.264, 0.660, 22.85 / 0.33, 0, 0},
    {Family::Ean13, Table::Distribution, 0.495, 0.660, 22.85 / 0.33, 0, 0},
    {Family::Ean13, Table::RetailAndDistribution, 0.495, 0.660, 22.85 / 0.33, 0, 0},
    {Family::Ean8, Table::RetailPos, 0.264, 0.660, 18.23 / 0.33, 0, 0},
    {Family::Ean8, Table::Distribution, 0.495, 0.660, 18.23 / 0.33, 0, 0},
    {Family::Ean8, Table::RetailAndDistribution, 0.495, 0.660, 18.23 / 0.33, 0, 0},
    {Family::Itf14, Table::Distribution, 0.495, 1.016, 0, 31.75, 0},
    {Family::Itf14, Table::RetailAndDistribution, 0.495, 1.016, 0, 31.75, 0},
    {Family::Gs1128, Table::Distribution, 0.495, 1.016, 0, 31.75, 0},
    {Family::DataBarOmni, Table::RetailPos, 0.264, 0.660, 33, 0, 0},
    {Family::DataBarOmni, Table::RetailAndDistribution, 0.495, 0.660, 33, 0, 0},
    {Family::DataBarOmniStacked, Table::RetailPos, 0.264, 0.660, 69, 0, 0},
    {Family::DataBarOmniStacked, Table::RetailAndDistribution, 0.495, 0.660, 69, 0, 0},
    {Family::DataBarLimited, Table::RetailPos, 0.264, 0.660, 10, 0, 0},
    {Family::DataBarLimited, Table::RetailAndDistribution, 0.495, 0.660, 10, 0, 0},
    {Family::DataBarExpanded, Table::RetailPos, 0.264, 0.660, 34, 0, 0},
    {Family::DataBarExpanded, Table::RetailAndDistribution, 0.495, 0.660, 34, 0, 0},
    {Family::Gs1DataMatrix, Table::RetailPos, 0.396, 0.990, 0, 0, 0},
    {Family::Gs1Qr, Table::RetailPos, 0.396, 0.990, 0, 0, 0},
    {Family::IsoLinear, Table::Iso, 0.191, 0, 0, 6.35, 0.15},
    {Family::IsoMatrix, Table::Iso, 0, 0, 0, 0, 0},
};

bool isOneOf(int symbology, std::initializer_list<int> list)
{
    for (const int s : list) {
        if (s == symbology)
            return true;
    }
    return false;
}

// EAN-8 when the main part (before an add-on) has 7 or 8 digits.
bool isEan8(const QString &content)
{
    const int plus = content.indexOf(QLatin1Char('+'));
    const int digits = plus >= 0 ? plus : content.size();
    return digits > 0 && digits <= 8;
}

// Left, right, top, bottom in modules: the GS1 standard, 5.5.1, and the
// ISO symbology standards (Data Matrix 1X, QR Code 4X, Micro
// QR 2X, PDF417 2X, MicroPDF417 1X, MaxiCode 1X, Han Xin 3X; DataBar and
// Aztec need none).
QuietZones quietZonesOf(int symbology, const QString &content)
{
    const bool addOn = content.contains(QLatin1Char('+'));
    switch (symbology) {
    case BARCODE_EANX:
    case BARCODE_EANX_CHK:
    case BARCODE_EANX_CC:
        if (isEan8(content))
            return {7, addOn ? 5.0 : 7.0, 0, 0};
        return {11, addOn ? 5.0 : 7.0, 0, 0};
    case BARCODE_ISBNX:
        return {11, addOn ? 5.0 : 7.0, 0, 0};
    case BARCODE_UPCA:
    case BARCODE_UPCA_CHK:
    case BARCODE_UPCA_CC:
        return {9, addOn ? 5.0 : 9.0, 0, 0};
    case BARCODE_UPCE:
    case BARCODE_UPCE_CHK:
    case BARCODE_UPCE_CC:
        return {9, addOn ? 5.0 : 7.0, 0, 0};
    case BARCODE_QRCODE:
        return {4, 4, 4, 4};
    case BARCODE_MICROQR:
    case BARCODE_PDF417:
    case BARCODE_PDF417COMP:
        return {2, 2, 2, 2};
    case BARCODE_HANXIN:
        return {3, 3, 3, 3};
    case BARCODE_DATAMATRIX:
    case BARCODE_MICROPDF417:
    case BARCODE_MAXICODE:
        return {1, 1, 1, 1};
    default:
        break;
    }
    if (isOneOf(symbology, {BARCODE_ITF14, BARCODE_GS1_128, BARCODE_GS1_128_CC, BARCODE_EAN14,
                            BARCODE_NVE18, BARCODE_CODE128, BARCODE_CODE128B, BARCODE_HIBC_128,
                            BARCODE_CODE39, BARCODE_EXCODE39, BARCODE_LOGMARS, BARCODE_HIBC_39,
                            BARCODE_CODE93, BARCODE_CODABAR, BARCODE_C25INTER}))
        return {10, 10, 0, 0};
    return {};
}

std::optional<Family> familyOf(int symbology, const QString &content, bool gs1)
{
    if (isOneOf(symbology, {BARCODE_EANX, BARCODE_EANX_CHK, BARCODE_EANX_CC}))
        return isEan8(content) ? Family::Ean8 : Family::Ean13;
    if (isOneOf(symbology, {BARCODE_ISBNX, BARCODE_UPCA, BARCODE_UPCA_CHK, BARCODE_UPCA_CC,
                            BARCODE_UPCE, BARCODE_UPCE_CHK, BARCODE_UPCE_CC}))
        return Family::Ean13;
    if (symbology == BARCODE_ITF14)
        return Family::Itf14;
    if (isOneOf(symbology, {BARCODE_GS1_128, BARCODE_GS1_128_CC, BARCODE_EAN14, BARCODE_NVE18}))
        return Family::Gs1128;
    if (isOneOf(symbology, {BARCODE_DBAR_OMN, BARCODE_DBAR_OMN_CC}))
        return Family::DataBarOmni;
    if (isOneOf(symbology, {BARCODE_DBAR_OMNSTK, BARCODE_DBAR_OMNSTK_CC}))
        return Family::DataBarOmniStacked;
    if (isOneOf(symbology, {BARCODE_DBAR_LTD, BARCODE_DBAR_LTD_CC}))
        return Family::DataBarLimited;
    if (isOneOf(symbology, {BARCODE_DBAR_EXP, BARCODE_DBAR_EXP_CC}))
        return Family::DataBarExpanded;
    if (symbology == BARCODE_DATAMATRIX)
        return gs1 ? Family::Gs1DataMatrix : Family::IsoMatrix;
    if (symbology == BARCODE_QRCODE)
        return gs1 ? Family::Gs1Qr : Family::IsoMatrix;
    if (isOneOf(symbology, {BARCODE_CODE128, BARCODE_CODE128B, BARCODE_HIBC_128, BARCODE_CODE39,
                            BARCODE_EXCODE39, BARCODE_LOGMARS, BARCODE_HIBC_39, BARCODE_CODE93,
                            BARCODE_CODABAR, BARCODE_C25INTER}))
        return Family::IsoLinear;
    if (quietZonesOf(symbology, content).any())
        return Family::IsoMatrix;
    return std::nullopt;
}

// The table a family is read from when the item leaves it to the
// symbology.
Table defaultTable(Family family)
{
    switch (family) {
    case Family::Itf14:
    case Family::Gs1128:
        return Table::Distribution;
    case Family::IsoLinear:
    case Family::IsoMatrix:
        return Table::Iso;
    default:
        return Table::RetailPos;
    }
}

Table tableOf(Application application, Family family)
{
    switch (application) {
    case Application::RetailPos:
        return Table::RetailPos;
    case Application::GeneralDistribution:
        return Table::Distribution;
    case Application::RetailAndDistribution:
        return Table::RetailAndDistribution;
    case Application::Default:
        break;
    }
    return defaultTable(family);
}

const Row *findRow(Family family, Table table)
{
    for (const Row &row : kRows) {
        if (row.family == family && row.table == table)
            return &row;
    }
    return nullptr;
}

QString tableName(Table table)
{
    switch (table) {
    case Table::RetailPos:
        return tr("the GS1 retail POS table");
    case Table::Distribution:
        return tr("the GS1 general distribution table");
    case Table::RetailAndDistribution:
        return tr("the GS1 retail and general distribution table");
    case Table::Iso:
        break;
    }
    return tr("the ISO symbology standard");
}

QString millimetres(double value)
{
    return QString::number(value, 'f', 3);
}

} // namespace

QString applicationName(Application application)
{
    switch (application) {
    case Application::RetailPos:
        return tr("Retail point of sale");
    case Application::GeneralDistribution:
        return tr("General distribution");
    case Application::RetailAndDistribution:
        return tr("Retail and general distribution");
    case Application::Default:
        break;
    }
    return tr("By symbology");
}

std::optional<Limits> limitsFor(int symbology, const QString &content, bool gs1,
                                Application application)
{
    const std::optional<Family> family = familyOf(symbology, content, gs1);
    if (!family)
        return std::nullopt;
    Table table = tableOf(application, *family);
    const Row *row = findRow(*family, table);
    // A table without a row for the symbol (ITF-14 at retail POS, GS1 2D in
    // distribution, ISO symbols in any GS1 table): the symbology's own.
    if (!row) {
        table = defaultTable(*family);
        row = findRow(*family, table);
    }
    if (!row)
        return std::nullopt;
    Limits limits;
    limits.source = tableName(table);
    limits.minModuleMm = row->minModuleMm;
    limits.maxModuleMm = row->maxModuleMm;
    limits.minBarModules = row->minBarModules;
    limits.minBarMm = row->minBarMm;
    limits.minBarShareOfLength = row->minBarShare;
    limits.quiet = quietZonesOf(symbology, content);
    return limits;
}

QString dotsWarning(double moduleMm, int dotsPerInch)
{
    if (dotsPerInch <= 0 || !(moduleMm > 0))
        return QString();
    const double dots = moduleMm / 25.4 * dotsPerInch;
    // The printed figure is rounded to one place: 1.96 dots is not "2.0 < 2".
    if (dots >= kMinimumModuleDots - 0.05)
        return QString();
    return tr("module of only %1 printer dots (%2 dpi), 2 at least")
        .arg(dots, 0, 'f', 1)
        .arg(dotsPerInch);
}

QStringList warnings(const std::optional<Limits> &limits, const Printed &printed, int dotsPerInch)
{
    QStringList lines;
    // A hair's tolerance: 80 % is 0.264 mm, computed as 0.26399....
    constexpr double slack = 0.0005;
    if (limits && printed.moduleMm > 0) {
        if (limits->minModuleMm > 0 && printed.moduleMm < limits->minModuleMm - slack)
            lines << tr("X-dimension %1 mm below the minimum %3 mm of %2")
                         .arg(millimetres(printed.moduleMm), limits->source,
                              millimetres(limits->minModuleMm));
        if (limits->maxModuleMm > 0 && printed.moduleMm > limits->maxModuleMm + slack)
            lines << tr("X-dimension %1 mm above the maximum %3 mm of %2")
                         .arg(millimetres(printed.moduleMm), limits->source,
                              millimetres(limits->maxModuleMm));
        if (printed.barHeightMm > 0) {
            const double least =
                std::max({limits->minBarModules * printed.moduleMm, limits->minBarMm,
                          limits->minBarShareOfLength * printed.lengthMm});
            if (printed.barHeightMm < least - 0.005)
                lines << tr("bar height %1 mm below the %3 mm of %2")
                             .arg(printed.barHeightMm, 0, 'f', 2)
                             .arg(limits->source)
                             .arg(least, 0, 'f', 2);
        }
    }
    const QString dots = dotsWarning(printed.moduleMm, dotsPerInch);
    if (!dots.isEmpty())
        lines << dots;
    return lines;
}

} // namespace SymbolLimits
