#pragma once

#include "base/filenames.h"

#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <QTextStream>

// What every command of the command line reads its arguments with and
// reports with.
namespace CommandLine
{

// Reads the arguments of one command from a list, front to back.
class ArgumentList
{
public:
    explicit ArgumentList(const QStringList &arguments) : m_arguments(arguments) {}
    bool atEnd() const { return m_next >= m_arguments.size(); }
    QString peek() const { return m_arguments.at(m_next); }
    QString take() { return m_arguments.at(m_next++); }
    // The value that follows an option; a missing one or another option is
    // a usage error.
    bool takeValue(const QString &option, QString *value, QString *error)
    {
        if (atEnd() || (peek().startsWith(QLatin1String("--")) && peek().size() > 2)) {
            *error = QStringLiteral("option '%1' needs a value").arg(option);
            return false;
        }
        *value = take();
        return true;
    }

private:
    const QStringList &m_arguments;
    int m_next = 0;
};

inline bool isOption(const QString &argument)
{
    return argument.startsWith(QLatin1Char('-')) && argument.size() > 1;
}

// Takes the `count` operands that follow `command`.
inline bool takeOperands(ArgumentList &args, const QString &command, int count,
                         QStringList *operands, QString *error)
{
    while (operands->size() < count) {
        if (args.atEnd() || isOption(args.peek())) {
            *error = QStringLiteral("'%1' needs %2 arguments").arg(command).arg(count);
            return false;
        }
        operands->append(args.take());
    }
    return true;
}

inline QString unexpected(const QString &argument)
{
    return isOption(argument) ? QStringLiteral("unknown option '%1'").arg(argument)
                              : QStringLiteral("unexpected argument '%1'").arg(argument);
}

// Why a file could not be written: what stands in the way of its folder
// when something does (a missing folder, a file in its place), else the
// writer's own reason.
inline QString writeFailureReason(const QString &path, const QString &reason)
{
    const QString folder = FileNames::folderProblem(QFileInfo(path).absolutePath());
    if (!folder.isEmpty())
        return folder;
    return reason.isEmpty() ? QStringLiteral("the file could not be written") : reason;
}

inline bool reportWriteFailure(const QString &path, const QString &reason, QTextStream &err)
{
    err << "marquetta: "
        << QStringLiteral("Cannot write file %1:\n%2.").arg(path, writeFailureReason(path, reason))
        << '\n';
    return false;
}

} // namespace CommandLine
