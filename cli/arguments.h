#pragma once

#include "base/filenames.h"
#include "base/language.h"

#include <QCoreApplication>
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
            *error =
                QCoreApplication::translate("CommandLine", "option '%1' needs a value").arg(option);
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
            *error = QCoreApplication::translate("CommandLine", "'%1' needs %n argument(s)",
                                                 nullptr, count)
                         .arg(command);
            return false;
        }
        operands->append(args.take());
    }
    return true;
}

// Takes --lang CODE and --lang=CODE out of `arguments` (up to a "--"),
// the last one given into `code`. False on a missing or unknown code.
inline bool takeLanguage(QStringList *arguments, QString *code, QString *error)
{
    const QString option = QStringLiteral("--lang");
    const int end = arguments->indexOf(QStringLiteral("--"));
    for (int i = 0; i < (end < 0 ? arguments->size() : end);) {
        const QString argument = arguments->at(i);
        QString value;
        if (argument == option) {
            if (i + 1 >= arguments->size()) {
                *error = QCoreApplication::translate("CommandLine", "option '%1' needs a value")
                             .arg(option);
                return false;
            }
            value = arguments->at(i + 1);
            arguments->erase(arguments->begin() + i, arguments->begin() + i + 2);
        } else if (argument.startsWith(option + QLatin1Char('='))) {
            value = argument.mid(option.size() + 1);
            arguments->removeAt(i);
        } else {
            ++i;
            continue;
        }
        if (!Language::isKnown(value)) {
            *error = QCoreApplication::translate("CommandLine",
                                                 "option '--lang' needs 'zh' or 'en', not '%1'")
                         .arg(value);
            return false;
        }
        *code = value;
        return takeLanguage(arguments, code, error);
    }
    return true;
}

inline QString unexpected(const QString &argument)
{
    return isOption(argument)
               ? QCoreApplication::translate("CommandLine", "unknown option '%1'").arg(argument)
               : QCoreApplication::translate("CommandLine", "unexpected argument '%1'")
                     .arg(argument);
}

// Why a file could not be written: what stands in the way of its folder
// when something does (a missing folder, a file in its place), else the
// writer's own reason.
inline QString writeFailureReason(const QString &path, const QString &reason)
{
    const QString folder = FileNames::folderProblem(QFileInfo(path).absolutePath());
    if (!folder.isEmpty())
        return folder;
    return reason.isEmpty()
               ? QCoreApplication::translate("CommandLine", "the file could not be written")
               : reason;
}

inline bool reportWriteFailure(const QString &path, const QString &reason, QTextStream &err)
{
    err << "marquetta: "
        << QCoreApplication::translate("CommandLine", "Cannot write file %1:\n%2.")
               .arg(path, writeFailureReason(path, reason))
        << '\n';
    return false;
}

} // namespace CommandLine
