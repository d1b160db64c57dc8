#pragma once

#include <QColor>
#include <QString>

// Symbol contrast of a bar and a space colour, graded the way print quality
// verifiers grade it: the difference of the two reflectances, here taken as
// relative luminance, in percent of full white. Colours that are not opaque
// are seen over white paper.
namespace Verification
{

enum class Grade { A, B, C, D, F };

struct Contrast {
    double percent = 0; // space luminance minus bar luminance; negative when inverted
    Grade grade = Grade::F;
    bool inverted = false; // bars lighter than the spaces
};

// Relative luminance (0..1) of a colour laid over white paper.
double relativeLuminance(const QColor &colour);

// A >= 70 %, B >= 55 %, C >= 40 %, D >= 20 %, F below or inverted.
Contrast symbolContrast(const QColor &bar, const QColor &space);
Grade gradeOf(double percent);

// "A" … "F".
QString gradeLetter(Grade grade);

} // namespace Verification
