/*
 * Keeps one calibration per printer in the user's settings, under a group named from the
 * percent-encoded printer name. Loading falls back to 0, 0 and 1 for missing values, and both
 * loading and saving pass the values through bounded(), so only in-range, finite values come out
 * of load() or are written by save(). Saving the identity removes the printer's group instead of
 * writing it.
 */
#include "output/printcalibration.h"

#include <QSettings>
#include <QUrl>

#include <cmath>

namespace
{

// Printer names may hold slashes, which the settings take for groups.
QString groupOf(const QString &printerName)
{
    // Percent-encoding turns "/" into "%2F", so a printer named "Office/Labels" is kept under
    // "calibration/Office%2FLabels" rather than in a nested group.
    return QStringLiteral("calibration/") +
           QString::fromLatin1(QUrl::toPercentEncoding(printerName));
}

double clampedOr(double value, double low, double high, double fallback)
{
    // std::max and std::min would pass NaN through unchanged, so any non-finite value takes the
    // fallback instead. For example, a scale of 1.5 becomes 1.2, and a NaN scale becomes 1.
    if (!std::isfinite(value))
        return fallback;
    return std::min(std::max(value, low), high);
}

} // namespace

PrinterCalibration PrinterCalibration::bounded() const
{
    PrinterCalibration result;
    result.offsetX = clampedOr(offsetX, -maxOffset, maxOffset, 0);
    result.offsetY = clampedOr(offsetY, -maxOffset, maxOffset, 0);
    result.scale = clampedOr(scale, minScale, maxScale, 1);
    return result;
}

QTransform PrinterCalibration::pageTransform(double dotsPerInch) const
{
    const double pixelsPerMillimetre = dotsPerInch / 25.4;
    QTransform transform;
    // Translating first and then scaling maps a point by the scale first and the offset second. At
    // 300 dpi an offsetX of 1 mm moves the print about 11.81 pixels, whatever the scale.
    transform.translate(offsetX * pixelsPerMillimetre, offsetY * pixelsPerMillimetre);
    transform.scale(scale, scale);
    return transform;
}

PrinterCalibration PrinterCalibration::load(const QString &printerName)
{
    QSettings settings;
    settings.beginGroup(groupOf(printerName));
    PrinterCalibration calibration;
    calibration.offsetX = settings.value(QStringLiteral("offsetX"), 0.0).toDouble();
    calibration.offsetY = settings.value(QStringLiteral("offsetY"), 0.0).toDouble();
    calibration.scale = settings.value(QStringLiteral("scale"), 1.0).toDouble();
    return calibration.bounded();
}

void PrinterCalibration::save(const QString &printerName, const PrinterCalibration &calibration)
{
    QSettings settings;
    // With the group removed, a later load() finds nothing and returns the defaults.
    if (calibration.isIdentity()) {
        settings.remove(groupOf(printerName));
        return;
    }
    const PrinterCalibration kept = calibration.bounded();
    settings.beginGroup(groupOf(printerName));
    settings.setValue(QStringLiteral("offsetX"), kept.offsetX);
    settings.setValue(QStringLiteral("offsetY"), kept.offsetY);
    settings.setValue(QStringLiteral("scale"), kept.scale);
}
