/*
 * Turns our settings into the fields of a libzint symbol record, everything but the content.
 * applyRecordSettings() writes each field, taking the output-option bits from outputOptions(), the
 * input mode from libraryInputMode(), and the colour and primary strings through copyRecordText(),
 * which cuts them to the record's fixed-size fields. colourText() makes the colour strings stored
 * in RecordSettings.
 */
#include "barcode/zintrecord.h"

#include "barcode/film/marginmarks.h"

#include <zint.h>

#include <algorithm>
#include <cstring>

namespace Zint
{

namespace
{

// Fixed values handed to the library as they are.
constexpr int kOption1 = -1;
constexpr int kOption3 = 0;
constexpr float kGuardDescent = 5.0f;
constexpr int kEci = 0;

int outputOptions(const RecordSettings &s)
{
    // fontSetting must be 0..3 and borderType 0..2, as they index these tables directly; QZint's
    // setters keep them in range.
    static const int textStyleBits[] = {0, BOLD_TEXT, SMALL_TEXT, SMALL_TEXT | BOLD_TEXT};
    static const int borderBits[] = {0, BARCODE_BIND, BARCODE_BOX};
    int options = textStyleBits[s.fontSetting] | borderBits[s.borderType];
    if (s.quietZones)
        options |= BARCODE_QUIET_ZONES;
    if (s.noQuietZones)
        options |= BARCODE_NO_QUIET_ZONES;
    if (s.compliantHeight)
        options |= COMPLIANT_HEIGHT;
    if (s.dotty)
        options |= BARCODE_DOTTY_MODE;
    if (s.cmyk)
        options |= CMYK_COLOUR;
    // Applied after every other bit is set, so withMarginMarkQuietZones() sees the complete
    // options for the symbology.
    if (s.marginMarks)
        options = withMarginMarkQuietZones(s.symbology, options);
    return options;
}

int libraryInputMode(const RecordSettings &s)
{
    int mode = s.inputMode;
    if (s.gs1Parens)
        mode |= GS1PARENS_MODE;
    if (s.gs1NoCheck)
        mode |= GS1NOCHECK_MODE;
    return mode;
}

} // namespace

QByteArray colourText(int red, int green, int blue, int alpha)
{
    // Each channel becomes two lowercase hex digits, zero-padded: red 255, green 0, blue 16, alpha
    // 255 gives "ff0010".
    const auto hex = [](int value) { return QByteArray::number(value, 16).rightJustified(2, '0'); };
    QByteArray text = hex(red) + hex(green) + hex(blue);
    if (alpha != 255)
        text += hex(alpha);
    return text;
}

void copyRecordText(char *destination, size_t capacity, const QByteArray &text)
{
    // capacity must be at least 1 for the terminator; with capacity 10 and a 15-byte text, 9 bytes
    // are copied and byte 9 becomes '\0'.
    const size_t length = std::min(capacity - 1, size_t(text.size()));
    std::memcpy(destination, text.constData(), length);
    destination[length] = '\0';
}

void applyRecordSettings(zint_symbol *symbol, const RecordSettings &s)
{
    symbol->output_options = outputOptions(s);
    symbol->symbology = s.symbology;
    symbol->height = s.barHeight;
    symbol->whitespace_width = s.whitespace;
    symbol->whitespace_height = s.vwhitespace;
    symbol->border_width = s.borderWidth;
    symbol->option_1 = kOption1;
    symbol->option_2 = s.option2;
    symbol->option_3 = kOption3;
    symbol->input_mode = libraryInputMode(s);
    symbol->dot_size = s.dotSize;
    symbol->guard_descent = kGuardDescent;
    // Cleared so that no structured-append values are handed to the library.
    std::memset(&symbol->structapp, 0, sizeof symbol->structapp);
    symbol->show_hrt = s.showText ? 1 : 0;
    symbol->eci = kEci;
    symbol->scale = s.scale;
    copyRecordText(symbol->fgcolour, sizeof symbol->fgcolour, s.fgColour);
    copyRecordText(symbol->bgcolour, sizeof symbol->bgcolour, s.bgColour);
    // Only composites read the primary message as their linear part; MaxiCode
    // would take it as a structured carrier message, which no item asks for.
    const bool composite = s.symbology >= BARCODE_EANX_CC && s.symbology <= BARCODE_DBAR_EXPSTK_CC;
    // Non-composites get an empty primary, so a record filled before never keeps an older one.
    copyRecordText(symbol->primary, sizeof symbol->primary,
                   composite ? s.primary.toUtf8() : QByteArray());
}

} // namespace Zint
