#pragma once

// Maps the font families named by designs and the interface ("OCRB",
// "宋体") onto the faces Debian installs, so barcode text and Chinese text
// never fall back to an arbitrary face or to boxes.
void installFontSubstitutions();
