#include "cli/checkcommand.h"

#include "items/labelcheck.h"
#include "items/mergecheck.h"

#include <QCoreApplication>
#include <QTextStream>

namespace CheckCommand
{

int checkLabel(QGraphicsScene *scene, int dotsPerInch, QTextStream &out)
{
    CheckOptions options;
    options.full = true;
    options.dotsPerInch = dotsPerInch;
    const QVector<RecordProblem> found = MergeCheck::checkRecord(scene, nullptr, 0, options);
    int errors = 0;
    for (const RecordProblem &problem : found) {
        const QString line = QStringLiteral("%1: %2").arg(problem.item, problem.message);
        out << (problem.warning
                    ? QCoreApplication::translate("CommandLine", "warning: %1").arg(line)
                    : line)
            << '\n';
        errors += problem.warning ? 0 : 1;
    }
    if (errors > 0)
        return 1;
    if (found.isEmpty())
        out << QCoreApplication::translate("CommandLine", "label checked, no problems") << '\n';
    else
        out << QCoreApplication::translate("CommandLine", "label checked, %n warning(s)", nullptr,
                                           found.size())
            << '\n';
    return 0;
}

void warnBeforeWriting(QGraphicsScene *scene, int dotsPerInch, QTextStream &err)
{
    for (const QString &warning : LabelCheck::warnings(scene, nullptr, dotsPerInch))
        err << "marquetta: "
            << QCoreApplication::translate("CommandLine", "warning: %1").arg(warning) << '\n';
}

} // namespace CheckCommand
