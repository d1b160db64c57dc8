#pragma once

// The library multiplies its vector description by max(0.2, scale * 2). Film
// output wants one module to measure 0.33 mm = 0.9354331 pt at scale 0.5
// (magnification 100 %), so the scale handed to the library is multiplied by
// this factor. Single precision on purpose: a double product differs in the
// last bit for some scales and changes printed two-decimal coordinates.
inline constexpr float kFilmModuleFactor = 0.9354331f;

inline float vectorScale(float scale)
{
    return scale * kFilmModuleFactor;
}
