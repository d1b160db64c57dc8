#include "verify/settingskey.h"

#include "barcode/barcodesettings.h"

#include <QDataStream>
#include <QIODevice>

namespace Verification
{

QByteArray settingsKey(const BarcodeSettings &s)
{
    QByteArray key;
    QDataStream stream(&key, QIODevice::WriteOnly);
    stream << s.value << s.barcode_type << s.Tbrush.color().rgba() << s.Kbrush.color().rgba()
           << s.showText << s.cmyk << s.borderType << s.borderWidth << s.whitespace << s.vwhitespace
           << s.quietZones << s.noQuietZones << s.compliantHeight << s.gs1Parens << s.gs1NoCheck
           << s.dotty << s.scale << s.bwr << s.dotSize << s.option2 << s.inputMode << s.primary
           << s.utf8Bytes;
    return key;
}

} // namespace Verification
