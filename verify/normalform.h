#pragma once

#include "verify/symbologyreading.h"

#include <QString>

// The content of a barcode in the form a reader gives it back: with the check
// digits the library adds, zero padding, the add-on after a blank, GS1 data
// without brackets, and so on. Both what we expect and what was read are
// brought to a comparable form before they are compared.
namespace Verification
{

struct EncodedText {
    QString content;       // what the user entered
    QString humanReadable; // the library's printed text of the encoded symbol
    bool gs1 = false;      // GS1 data (GS1 mode or a GS1-only symbology)
};

// What the reader should return for the symbol.
QString expectedReading(NormalForm form, const EncodedText &text);

// Both sides of the comparison in one form: GS1 element strings lose their
// brackets, parentheses and group separators.
QString comparable(const QString &text, bool gs1);

// The GS1 modulo-10 check digit of a digit string; null for other text.
QChar gs1CheckDigit(const QString &digits);

// The HIBC check character (modulo 43 over the Code 39 character values of
// "+" and the data). Null for data outside the Code 39 set.
QChar hibcCheckCharacter(const QString &data);

// The Italian pharmacode (Code 32) as Code 39 carries it: the nine digits as
// a number in six base-32 characters.
QString code32Characters(const QString &nineDigits);

} // namespace Verification
