/*
 * Turns the symbol record's colour strings into bytes and converts them to CMYK. fromHex reads at
 * most eight characters: fewer than six give opaque black (the defaults); six or seven give RGB
 * only; eight also set alpha. filmCmykOf divides each byte by 256, so 0xFF becomes about 0.996
 * rather than 1.
 */
#include "barcode/film/filmcolour.h"

#include <algorithm>
#include <cstring>

namespace Zint
{

namespace
{

// Any character that is not a hexadecimal digit counts as 0.
int hexDigit(char c)
{
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return 0;
}

unsigned char hexByte(const char *digits)
{
    return static_cast<unsigned char>(hexDigit(digits[0]) * 16 + hexDigit(digits[1]));
}

} // namespace

FilmColour FilmColour::fromHex(const char *hex)
{
    FilmColour colour;
    // strnlen caps the count at 8, so a longer string is read as its first eight digits.
    const size_t length = strnlen(hex, 8);
    if (length < 6) {
        return colour;
    }
    colour.red = hexByte(hex);
    colour.green = hexByte(hex + 2);
    colour.blue = hexByte(hex + 4);
    if (length == 8) {
        colour.alpha = hexByte(hex + 6);
        colour.hasAlpha = true;
    }
    return colour;
}

FilmCmyk filmCmykOf(const FilmColour &colour)
{
    const float red = colour.red / 256.0f;
    const float green = colour.green / 256.0f;
    const float blue = colour.blue / 256.0f;
    // Example: FF0000 gives red 0.996, so black is 0.0039, cyan (1 − 0.996 − 0.0039) / 0.996 = 0
    // and magenta 0.996 / 0.996 = 1.
    const float black = 1.0f - std::max(red, std::max(green, blue));
    // Pure black (all channels 0) would divide by zero below, so it is returned directly.
    if (black == 1.0f) {
        return {0.0f, 0.0f, 0.0f, 1.0f};
    }
    return {(1.0f - red - black) / (1.0f - black), (1.0f - green - black) / (1.0f - black),
            (1.0f - blue - black) / (1.0f - black), black};
}

} // namespace Zint
