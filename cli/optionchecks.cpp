/*
 * Checks the film request's numeric command-line values before anything is written. Each check
 * parses the text and tests its range. On success it stores the value through its pointer and
 * returns true. On failure it leaves the target as it was, fills error with a translated message
 * quoting the given text, and returns false.
 */
#include "cli/optionchecks.h"

#include "barcode/symbologycatalogue.h"

#include <QCoreApplication>

#include <cmath>

namespace OptionChecks
{
namespace
{

// toDouble takes "nan" and "inf"; neither is a size.
bool finiteNumber(const QString &text, double *number)
{
    // *number is written even when parsing fails; the callers use it only when this returns true.
    bool ok = false;
    *number = text.toDouble(&ok);
    return ok && std::isfinite(*number);
}

} // namespace

bool scale(const QString &text, float *scale, QString *error)
{
    // The bounds are the first and last steps of the magnification table, so the accepted range
    // follows that table. The 1e-6 slack lets "0.3" through: as a double it is
    // 0.29999999999999998, while the float step is 0.30000001192…, which would otherwise be out of
    // range.
    const float smallest = Magnification::scaleAt(0);
    const float largest = Magnification::scaleAt(Magnification::count - 1);
    double number = 0;
    if (!finiteNumber(text, &number) || number < smallest - 1e-6 || number > largest + 1e-6) {
        *error =
            QCoreApplication::translate(
                "CommandLine", "option '--scale' needs a number from %1 to %2 (60 % to 200 %), "
                               "not '%3'")
                .arg(smallest)
                .arg(largest)
                .arg(text);
        return false;
    }
    *scale = float(number);
    return true;
}

bool reduction(const QString &text, float *bwr, QString *error)
{
    double number = 0;
    // 100 itself is refused, 99.9 passes, and any negative number is refused.
    if (!finiteNumber(text, &number) || number < 0 || number >= 100) {
        *error =
            QCoreApplication::translate(
                "CommandLine", "option '--bwr' needs a percentage from 0 to under 100, not '%1'")
                .arg(text);
        return false;
    }
    *bwr = float(number);
    return true;
}

bool symbology(const QString &text, int *type, QString *error)
{
    bool ok = false;
    const int number = text.toInt(&ok);
    if (ok) {
        // The number is accepted if any of the three catalogues lists it. The order of the
        // catalogues only decides which one is searched first.
        for (const SymbologyCatalogue *catalogue :
             {&oneDCatalogue, &twoDCatalogue, &productCatalogue}) {
            if (catalogue->indexOf(number) >= 0) {
                *type = number;
                return true;
            }
        }
    }
    *error = QCoreApplication::translate(
                 "CommandLine", "option '--type' needs a symbology number the barcode dialogs list "
                                "(20 Code 128, 58 QR Code, 13 EAN-13, ...), not '%1'")
                 .arg(text);
    return false;
}

} // namespace OptionChecks
