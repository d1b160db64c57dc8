#include "cli/verifyreport.h"

#include <QCoreApplication>
#include <QTextStream>

namespace VerifyReport
{
namespace
{

// Tabs and line breaks in a content would break the columns.
QString field(QString text)
{
    text.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    text.replace(QLatin1Char('\t'), QLatin1String("\\t"));
    text.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    text.replace(QLatin1Char('\r'), QLatin1String("\\r"));
    text.replace(QChar(0x1d), QLatin1String("\\x1d"));
    return text.isEmpty() ? QStringLiteral("-") : text;
}

} // namespace

QString line(int item, const Verification::Result &result)
{
    const QStringList fields = {
        QString::number(item),
        QString::number(result.symbology),
        field(result.expected),
        field(result.read),
        Verification::statusKeyword(result.status),
        Verification::gradeLetter(result.contrast.grade),
    };
    return fields.join(QLatin1Char('\t'));
}

bool report(QTextStream &out, QTextStream &err, int item, const Verification::Result &result)
{
    out << line(item, result) << '\n';
    if (!result.acceptable() && !result.detail.isEmpty())
        err << "marquetta: "
            << QCoreApplication::translate("CommandLine", "barcode %1: %2")
                   .arg(item)
                   .arg(result.detail)
            << '\n';
    return result.acceptable();
}

} // namespace VerifyReport
