#include "verify/contentcheck.h"

#include <QCoreApplication>
#include <zint.h>

namespace Verification
{
namespace
{

constexpr int kDataMode = 0;
constexpr int kLongestAddOn = 5;

// Code 128 has no character set switch: readers show each byte as Latin-1.
bool bytesReadAsLatin1(int symbology)
{
    return symbology == BARCODE_CODE128 || symbology == BARCODE_CODE128B ||
           symbology == BARCODE_HIBC_128 || symbology == BARCODE_DPD;
}

bool hasNonAscii(const QString &content)
{
    for (const QChar c : content) {
        if (c.unicode() >= 0x80)
            return true;
    }
    return false;
}

bool isEanFamily(int symbology)
{
    return symbology == BARCODE_EANX || symbology == BARCODE_EANX_CHK;
}

// One to five digits, which the library would encode as an add-on alone.
bool isAddOnOnly(const QString &content)
{
    if (content.isEmpty() || content.size() > kLongestAddOn)
        return false;
    for (const QChar c : content) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

} // namespace

QString contentNotCarried(int symbology, int inputMode, const QString &content, bool utf8Bytes)
{
    if (bytesReadAsLatin1(symbology) && (inputMode & 7) == kDataMode && hasNonAscii(content) &&
        !utf8Bytes)
        return QCoreApplication::translate(
            "Verification",
            "In data mode this symbology carries ASCII only; other characters read back garbled");
    if (isEanFamily(symbology) && isAddOnOnly(content))
        return QCoreApplication::translate(
            "Verification",
            "Too few digits: EAN-13 needs 12 or 13 digits; 5 or fewer make an add-on");
    return QString();
}

} // namespace Verification
