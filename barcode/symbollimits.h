#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The sizes a symbol must keep to be scanned where it is used: the allowed
// X-dimension, the lowest bar height and the quiet zones. GS1 symbologies
// take them from the GS1 standard's symbol table of the item's
// application; other symbologies from their ISO (and, where ISO leaves it
// open, AIM) symbology standards. The table itself is in
// symbollimits.cpp, as data.
namespace SymbolLimits
{

// Where the item is scanned; stored with the item (0 when left to the
// symbology).
enum class Application {
    Default = 0,               // retail POS for EAN/UPC, distribution for ITF-14 and GS1-128
    RetailPos = 1,             // general retail point of sale, not general distribution
    GeneralDistribution = 2,   // general distribution, not retail point of sale
    RetailAndDistribution = 3, // both
};
constexpr int kLastApplication = 3;

// The application's name, translated, for the panels' choice.
QString applicationName(Application application);

struct QuietZones {
    double left = 0; // modules
    double right = 0;
    double top = 0;
    double bottom = 0;
    bool any() const { return left > 0 || right > 0 || top > 0 || bottom > 0; }
};

struct Limits {
    QString source;           // the table the limits come from, translated
    double minModuleMm = 0;   // 0: none
    double maxModuleMm = 0;   // 0: none
    double minBarModules = 0; // bar height in modules, so it grows with X; 0: none
    double minBarMm = 0;      // bar height in mm whatever X; 0: none
    // Bar height as a share of the symbol's length (the 15 % rule of the
    // ISO/AIM linear symbologies); 0: none.
    double minBarShareOfLength = 0;
    QuietZones quiet;
};

// The limits of `symbology` for `application`; `content` tells EAN-8 from
// EAN-13 and `gs1` whether a 2D symbol carries GS1 data. None for
// symbologies without specified limits.
std::optional<Limits> limitsFor(int symbology, const QString &content, bool gs1,
                                Application application);

// A symbol as it prints.
struct Printed {
    double moduleMm = 0;
    double barHeightMm = 0; // 0 for symbols without bars of a height (2D)
    double lengthMm = 0;    // from the first bar to the last, quiet zones excluded
};

// Fewer dots than this a module and the printer's dot gain closes it up.
constexpr double kMinimumModuleDots = 2.0;

// What the printed symbol breaks of `limits`, one translated line each: X
// below or above the range, bar height too low. `dotsPerInch` > 0 adds the
// check of at least two printer dots a module.
QStringList warnings(const std::optional<Limits> &limits, const Printed &printed, int dotsPerInch);

// "模块只有 1.3 个打印点（203 dpi）…" when a module of `moduleMm` is under two
// dots at `dotsPerInch`; empty otherwise or when the resolution is unknown.
QString dotsWarning(double moduleMm, int dotsPerInch);

} // namespace SymbolLimits
