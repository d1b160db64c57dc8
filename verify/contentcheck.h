#pragma once

#include <QString>

// Content that the library would encode without complaint, but not as the
// user meant it: raw UTF-8 bytes in a symbology whose readers take every byte
// as one Latin-1 character, or so few digits for EAN-13 that the library
// makes a bare add-on symbol of them.
namespace Verification
{

// Why the symbology cannot carry the content in the data mode, or an empty
// string when it can. `inputMode` is the settings' data mode (0 data, 1
// Unicode, 2 GS1).
QString contentNotCarried(int symbology, int inputMode, const QString &content,
                          bool utf8Bytes = false);

} // namespace Verification
