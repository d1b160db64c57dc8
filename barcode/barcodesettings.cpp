#include "barcode/barcodesettings.h"

QFont BarcodeSettings::defaultFont()
{
    QFont font(QStringLiteral("宋体"));
    font.setPointSize(19);
    font.setWeight(QFont::Bold);
    font.setItalic(false);
    return font;
}
