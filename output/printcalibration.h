#pragma once

#include <QString>
#include <QTransform>

// How far a printer puts things from where they are asked to go: paper fed
// a little early or late, a print head not quite at the paper's edge, a
// feed that stretches or shrinks the page by a fraction. Measured once per
// printer on the calibration page and kept in the user's settings under
// the printer's name; every print on that printer is corrected by it.
struct PrinterCalibration {
    double offsetX = 0; // mm; positive moves the print to the right
    double offsetY = 0; // mm; positive moves it down the page
    double scale = 1;   // 1.01 draws everything 1 % larger, for a printer printing short

    static constexpr double maxOffset = 50; // mm
    static constexpr double minScale = 0.8;
    static constexpr double maxScale = 1.2;

    bool isIdentity() const { return offsetX == 0 && offsetY == 0 && scale == 1; }
    // The values clamped to the ranges above (and finite).
    PrinterCalibration bounded() const;

    // The correction as a map of a page's device pixels at `dotsPerInch`,
    // the scale about the page's top-left corner, then the offset.
    QTransform pageTransform(double dotsPerInch) const;

    // The calibration kept for `printerName`; none (the identity) when
    // nothing is kept.
    static PrinterCalibration load(const QString &printerName);
    static void save(const QString &printerName, const PrinterCalibration &calibration);

    bool operator==(const PrinterCalibration &other) const
    {
        return offsetX == other.offsetX && offsetY == other.offsetY && scale == other.scale;
    }
};
