#pragma once

namespace Zint
{

// A colour of the symbol record: "RRGGBB" or "RRGGBBAA" in hexadecimal.
struct FilmColour {
    unsigned char red = 0;
    unsigned char green = 0;
    unsigned char blue = 0;
    unsigned char alpha = 0xff;
    bool hasAlpha = false; // eight digits were given

    static FilmColour fromHex(const char *hex);

    // "00" alpha digits: the colour is not drawn (a background is left out).
    bool isTransparent() const { return hasAlpha && alpha == 0; }
};

// The library's colour model conversion, channels in 0..1 (byte / 256).
struct FilmCmyk {
    float cyan, magenta, yellow, black;
};
FilmCmyk filmCmykOf(const FilmColour &colour);

} // namespace Zint
