#pragma once

// Bar-width reduction for film: a bar is narrowed by `bwr` percent of its own
// width, half on each side, so it stays centred on its nominal position.
// Rectangles wider than half the symbol (bind bars spanning the symbol) are
// not bars and keep their width. Returns the total amount to take off.
inline float barReduction(float barWidth, float symbolWidth, float bwr)
{
    if (barWidth > symbolWidth / 2)
        return 0.0f;
    return bwr / 100.0f * barWidth;
}
