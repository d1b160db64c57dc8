#pragma once

#include "barcode/barcodesettings.h"
#include "barcode/film/filmoptions.h"

// The film options of a barcode's settings in the renderer's terms.
inline Zint::FilmInk filmInkOf(const BarcodeSettings &settings)
{
    Zint::FilmInk ink;
    ink.name = settings.ink.toLatin1();
    const QColor cmyk = settings.inkAlternate.toCmyk();
    ink.alternate = {float(cmyk.cyanF()), float(cmyk.magentaF()), float(cmyk.yellowF()),
                     float(cmyk.blackF())};
    return ink;
}

// Ink, margin marks and the device resolution (films only) go to the
// renderer after the settings pushBarcodeSettings hands on.
template <class Renderer>
void pushFilmOptions(Renderer &renderer, const BarcodeSettings &settings, int deviceDpi)
{
    renderer.setInk(filmInkOf(settings));
    renderer.setMarginMarks(settings.marginMarks);
    renderer.setDeviceDpi(deviceDpi);
}
