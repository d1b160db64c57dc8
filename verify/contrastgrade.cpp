#include "verify/contrastgrade.h"

#include <cmath>

namespace Verification
{
namespace
{

// sRGB transfer function undone: a channel value 0..1 to linear light.
double linearChannel(double value)
{
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

// A channel blended over white by the colour's alpha.
double overWhite(int channel, double alpha)
{
    return (channel / 255.0) * alpha + (1.0 - alpha);
}

} // namespace

double relativeLuminance(const QColor &colour)
{
    const QColor rgb = colour.toRgb();
    const double alpha = rgb.alphaF();
    return 0.2126 * linearChannel(overWhite(rgb.red(), alpha)) +
           0.7152 * linearChannel(overWhite(rgb.green(), alpha)) +
           0.0722 * linearChannel(overWhite(rgb.blue(), alpha));
}

Grade gradeOf(double percent)
{
    if (percent >= 70)
        return Grade::A;
    if (percent >= 55)
        return Grade::B;
    if (percent >= 40)
        return Grade::C;
    if (percent >= 20)
        return Grade::D;
    return Grade::F;
}

Contrast symbolContrast(const QColor &bar, const QColor &space)
{
    Contrast contrast;
    contrast.percent = 100.0 * (relativeLuminance(space) - relativeLuminance(bar));
    contrast.inverted = contrast.percent < 0;
    contrast.grade = contrast.inverted ? Grade::F : gradeOf(contrast.percent);
    return contrast;
}

QString gradeLetter(Grade grade)
{
    static const char *const letters[] = {"A", "B", "C", "D", "F"};
    return QString::fromLatin1(letters[int(grade)]);
}

} // namespace Verification
