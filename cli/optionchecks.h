#pragma once

#include <QString>

// The numbers of the command line, checked as the dialogs bound them: a
// value the window could not set is a usage error with the reason, never a
// broken or different film.
namespace OptionChecks
{

// A magnification the film dialogs offer: finite, 60 % to 200 % (0.3 to 1).
bool scale(const QString &text, float *scale, QString *error);
// A bar-width reduction in percent: finite, from 0 to under 100.
bool reduction(const QString &text, float *bwr, QString *error);
// A symbology number one of the barcode dialogs lists.
bool symbology(const QString &text, int *type, QString *error);

} // namespace OptionChecks
