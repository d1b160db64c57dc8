#pragma once

#include "barcode/film/filmoptions.h"
#include "cli/arguments.h"

#include <QColor>
#include <QString>

namespace Zint
{
class QZint;
}

// The film options of --film and --films: the ink (--ink NAME, with
// --ink-cmyk C,M,Y,K in percent as its alternate), the output device's
// resolution (--device-dpi N) and the light-margin marks (--margin-marks).
// Given for --films, they replace those of every barcode of the design.
struct FilmOutputOptions {
    Zint::FilmInk ink;
    bool inkGiven = false;
    bool cmykGiven = false;
    int deviceDpi = 0;
    bool marginMarks = false;

    static bool takes(const QString &option);
    static bool needsValue(const QString &option);
    // Stores one option; false with a usage message for a bad value.
    bool set(const QString &option, const QString &value, QString *error);
    // Takes `option` (which takes() names) with its value, if it has one,
    // from `args` and stores it.
    bool take(CommandLine::ArgumentList &args, const QString &option, QString *error);
    // --ink-cmyk without --ink names no ink.
    bool validate(QString *error) const;

    void applyTo(Zint::QZint &renderer) const;
    // A barcode item's own ink and device resolution replaced (a template
    // so that the engine's programs need no items).
    template <class Item> void applyTo(Item &item) const
    {
        if (inkGiven) {
            item.ink = QString::fromLatin1(ink.name);
            item.inkAlternate =
                QColor::fromCmykF(double(ink.alternate.cyan), double(ink.alternate.magenta),
                                  double(ink.alternate.yellow), double(ink.alternate.black));
        }
        if (marginMarks)
            item.marginMarks = true;
        item.setFilmDeviceDpi(deviceDpi);
    }
};

// An ink name a film can carry: printable ASCII, at most 63 characters (a
// PDF colour space name, a PostScript string); empty is the process colour.
bool isValidInkName(const QString &name);
