#include "base/fontsetup.h"

#include <QFont>
#include <QFontDatabase>
#include <QStringList>

namespace
{

// Chinese faces in order of preference; the first installed one wins.
const QStringList &cjkFamilies()
{
    static const QStringList families{
        QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("WenQuanYi Zen Hei"),
        QStringLiteral("Noto Sans CJK SC"), QStringLiteral("AR PL UMing CN")};
    return families;
}

} // namespace

void installFontSubstitutions()
{
    QFont::insertSubstitution(QStringLiteral("OCRB"), QStringLiteral("OCR B"));
    QFont::insertSubstitution(QStringLiteral("OCR-B"), QStringLiteral("OCR B"));
    const QString simSun = QString::fromUtf8("宋体");
    QFont::insertSubstitutions(simSun, cjkFamilies());
    QFont::insertSubstitutions(QStringLiteral("SimSun"), cjkFamilies());
}

QString defaultTextFamily()
{
    const QStringList installed = QFontDatabase().families();
    for (const QString &family : cjkFamilies()) {
        if (installed.contains(family))
            return family;
    }
    return QString::fromUtf8("宋体");
}
