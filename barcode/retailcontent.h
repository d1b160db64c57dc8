#pragma once

#include <QString>

// EAN/UPC and ITF-14 take their data at exact lengths: the data digits, or
// those and the check digit. The library pads shorter input with leading
// zeros into a valid but different number (69000000001 prints as the EAN-13
// 0690000000010), so such input is refused here before it reaches the
// library, unless the item asks for the padding. A check digit given must be
// the right one.
namespace RetailContent
{

// The reason `content` cannot be encoded as `symbology`, translated; empty
// when it can or when the symbology is not one of these.
QString problem(int symbology, const QString &content, bool padZeros);

// The GS1 check digit of `digits` (the data digits without it).
int checkDigit(const QString &digits);

} // namespace RetailContent
