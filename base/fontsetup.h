#pragma once

#include <QString>

// Maps the font families named by designs and the interface ("OCRB",
// "宋体") onto the faces Debian installs, so barcode text and Chinese text
// never fall back to an arbitrary face or to boxes.
void installFontSubstitutions();

// The family new text starts in: the first installed Chinese face of the
// preferred list (Latin text reads in it as well), else "宋体", which the
// substitutions above map onto whatever Chinese face there is.
QString defaultTextFamily();
