#include "app/mergecommand.h"

#include "app/mergerun.h"
#include "app/runprogress.h"
#include "base/atomicwrite.h"
#include "cli/arguments.h"
#include "cli/commandline.h"
#include "data/datasourcetext.h"
#include "data/mergetemplate.h"
#include "data/sourcetrust.h"
#include "file/designdocument.h"
#include "items/barcodeitem.h"
#include "items/labelmerge.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QSet>
#include <QTextStream>
#include <QXmlStreamReader>

#include <algorithm>
#include <cstdio>
#include <unistd.h>

namespace MergeCommand
{
namespace
{

// A progress line on the terminal, redrawn in place; nothing when standard
// error is a file or a pipe, so logs stay clean, unless --progress asks for
// lines (see RunProgress).
MergeProgress terminalProgress(QTextStream &err, const QString &what, const Options &options)
{
    if (options.progress)
        return RunProgress::lines(err, what, RunProgress::interval());
    if (!isatty(fileno(stderr)))
        return {};
    return [&err, what](int done, int total) {
        if (done == total || done % 50 == 0) {
            err << '\r' << what << ' ' << done << '/' << total;
            if (done == total)
                err << '\n';
            err.flush();
        }
        return true;
    };
}

// No prompt on the command line: a server needs the user's trust and takes
// its password from the variable the user names, never one a design names.
bool commandLineAccess(const MergeSettings &settings, const Options &options, SourceAccess *access,
                       QTextStream &err)
{
    if (settings.kind != MergeSettings::Kind::Sql)
        return true;
    const QString notice = SourceTrust::ignoredPasswordNotice(settings.sql);
    if (!notice.isEmpty())
        err << "marquetta: " << QCoreApplication::translate("CommandLine", "notice: %1").arg(notice)
            << '\n';
    access->consent = SourceTrust::commandLineConsent(options.trustSource);
    if (options.passwordVariable.isEmpty())
        return true;
    const QByteArray name = options.passwordVariable.toLocal8Bit();
    if (!qEnvironmentVariableIsSet(name.constData())) {
        err << "marquetta: "
            << QCoreApplication::translate(
                   "CommandLine",
                   "the environment variable %1 named by --db-password-env is not set")
                   .arg(options.passwordVariable)
            << '\n';
        return false;
    }
    const QString password = qEnvironmentVariable(name.constData());
    access->password = [password](const SqlSettings &) { return password; };
    return true;
}

bool openSession(QGraphicsScene *scene, const QString &designPath, const Options &options,
                 MergeSession *session, QTextStream &err)
{
    Q_UNUSED(designPath)
    MergeSettings settings = LabelMerge::settings(scene);
    QString dataError;
    if (!options.dataPath.isEmpty() &&
        !DataSourceText::parse(options.dataPath, &settings, &dataError)) {
        err << "marquetta: " << dataError << '\n';
        return false;
    }
    if (!settings.hasSource()) {
        err << "marquetta: "
            << QCoreApplication::translate("CommandLine",
                                           "the design names no data source; give one with --data")
            << '\n';
        return false;
    }
    SourceAccess access;
    if (!commandLineAccess(settings, options, &access, err))
        return false;
    DataError error;
    if (!session->open(settings, access, &error)) {
        err << "marquetta: " << error.toString() << '\n';
        return false;
    }
    return true;
}

bool planRecords(const MergeSession &session, const Options &options, MergeRun::Plan *plan,
                 QTextStream &err)
{
    RecordRange range;
    if (!options.records.isEmpty())
        RecordRange::parse(options.records, &range);
    plan->records = range.indexes(session.recordCount());
    plan->copies = options.copies;
    QString tooMany;
    if (!plan->checkSize(&tooMany)) {
        err << "marquetta: " << tooMany << '\n';
        return false;
    }
    if (plan->records.isEmpty()) {
        err << "marquetta: "
            << QCoreApplication::translate("CommandLine", "%1: no records to use")
                   .arg(session.source()->description())
            << '\n';
        return false;
    }
    return true;
}

// Unknown names and bad records, listed on `stream`; true when there are
// none.
bool recordsAreGood(QGraphicsScene *scene, const MergeSession &session, const MergeRun::Plan &plan,
                    const Options &options, QTextStream &stream, QTextStream &err,
                    const CheckOptions &check = {})
{
    const QStringList unknown = MergeCheck::unknownNames(scene, session);
    for (const QString &name : unknown)
        stream << QCoreApplication::translate("CommandLine",
                                              "unknown field name '%1' (the source has: %2)")
                      .arg(name, session.fieldNames().join(QStringLiteral(", ")))
               << '\n';
    QVector<RecordProblem> problems;
    MergeCheck::checkRecords(
        scene, session, plan.records, &problems,
        terminalProgress(err, QCoreApplication::translate("CommandLine", "checking"), options),
        check);
    for (const QString &line : MergeCheck::grouped(problems))
        stream << line << '\n';
    const bool onlyWarnings = std::all_of(problems.begin(), problems.end(),
                                          [](const RecordProblem &p) { return p.warning; });
    return unknown.isEmpty() && onlyWarnings;
}

bool prepare(QGraphicsScene *scene, const QString &designPath, const Options &options,
             MergeSession *session, MergeRun::Plan *plan, QTextStream &err)
{
    if (!openSession(scene, designPath, options, session, err) ||
        !planRecords(*session, options, plan, err))
        return false;
    if (!recordsAreGood(scene, *session, *plan, options, err, err)) {
        err << "marquetta: " << QCoreApplication::translate("CommandLine", "nothing was written")
            << '\n';
        return false;
    }
    return true;
}

} // namespace

bool Options::validate(QString *error) const
{
    RecordRange range;
    if (!records.isEmpty() && !RecordRange::parse(records, &range)) {
        *error = QCoreApplication::translate(
                     "CommandLine", "option '--records' needs a range such as 1-100, not '%1'")
                     .arg(records);
        return false;
    }
    if (copies < 1 || copies > MergeRun::Plan::maxLabels) {
        *error = QCoreApplication::translate("CommandLine",
                                             "option '--copies' needs a whole number from 1 to %1")
                     .arg(MergeRun::Plan::maxLabels);
        return false;
    }
    return true;
}

bool filmsNeedScene(const QString &designPath, const Options &options)
{
    if (options.given)
        return true;
    // Notices the merge element and reads past the items.
    struct MergeFinder : DesignSink {
        bool hasSource = false;
        void setCanvasSize(int, int) override {}
        void readItem(DesignElement, QXmlStreamReader &xml) override { xml.skipCurrentElement(); }
        void beginGroup(double) override {}
        void endGroup() override {}
        bool readCanvasExtra(QXmlStreamReader &xml) override
        {
            if (xml.name() != QLatin1String(MergeSettingsXml::elementName))
                return false;
            hasSource = MergeSettingsXml::read(xml, QString()).hasSource();
            return true;
        }
    } finder;
    QFile file(designPath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false; // the command reports the file itself
    DesignReader(finder).read(&file);
    return finder.hasSource;
}

bool wanted(QGraphicsScene *scene, const Options &options)
{
    return options.given || LabelMerge::settings(scene).hasSource();
}

int exportRecords(QGraphicsScene *scene, const QString &designPath, const QString &output,
                  const Options &options, QTextStream &err)
{
    MergeSession session;
    MergeRun::Plan plan;
    const QString suffix = QFileInfo(output).suffix().toLower();
    const bool pdf = suffix == QLatin1String("pdf");
    const bool zpl = suffix == QLatin1String("zpl");
    if (!pdf && !zpl && !MergeRun::isNumberPattern(output)) {
        err << "marquetta: "
            << QCoreApplication::translate(
                   "CommandLine", "%1 needs a number pattern such as %2 for one picture per label")
                   .arg(output, QStringLiteral("out-%05d.png"))
            << '\n';
        return CommandLine::UsageError;
    }
    if (!prepare(scene, designPath, options, &session, &plan, err))
        return CommandLine::Failure;
    plan.firstSlot = options.firstSlot;
    plan.page = options.page;
    QString error;
    const MergeProgress progress =
        terminalProgress(err, QCoreApplication::translate("CommandLine", "writing"), options);
    MergeRun::Outcome outcome;
    if (pdf)
        outcome = MergeRun::writePdf(scene, session, plan, output, progress, &error);
    else if (zpl)
        outcome =
            MergeRun::writeZpl(scene, session, plan, output, options.dotsPerInch, progress, &error);
    else
        outcome = MergeRun::writeImages(scene, session, plan, output, progress, &error,
                                        options.dotsPerInch);
    if (outcome != MergeRun::Outcome::Written) {
        err << "marquetta: "
            << QCoreApplication::translate("CommandLine", "Cannot write file %1:\n%2.")
                   .arg(output, CommandLine::writeFailureReason(output, error))
            << '\n';
        return CommandLine::Failure;
    }
    return CommandLine::Success;
}

int writeFilms(QGraphicsScene *scene, const QString &designPath, const QString &directory,
               const QString &format, const Options &options, QTextStream &out, QTextStream &err)
{
    MergeSession session;
    MergeRun::Plan plan;
    if (!prepare(scene, designPath, options, &session, &plan, err))
        return CommandLine::Failure;
    QStringList written;
    QString error;
    const MergeRun::Outcome outcome = MergeRun::writeFilms(
        scene, session, plan, directory, format, options.namePattern,
        terminalProgress(err, QCoreApplication::translate("CommandLine", "writing"), options),
        &written, &error);
    for (const QString &path : qAsConst(written))
        out << path << '\n';
    if (outcome != MergeRun::Outcome::Written) {
        err << "marquetta: " << error << '\n';
        return CommandLine::Failure;
    }
    if (written.isEmpty())
        err << "marquetta: "
            << QCoreApplication::translate("CommandLine", "%1 holds no barcode items")
                   .arg(designPath)
            << '\n';
    return CommandLine::Success;
}

int check(QGraphicsScene *scene, const QString &designPath, const Options &options,
          QTextStream &out, QTextStream &err)
{
    MergeSession session;
    MergeRun::Plan plan;
    if (!openSession(scene, designPath, options, &session, err) ||
        !planRecords(session, options, &plan, err))
        return CommandLine::Failure;
    CheckOptions check;
    check.full = true;
    check.dotsPerInch = options.dotsPerInch;
    const bool good = recordsAreGood(scene, session, plan, options, out, err, check);
    if (good)
        out << QCoreApplication::translate("CommandLine", "%n record(s) checked, no problems",
                                           nullptr, plan.records.size())
            << '\n';
    return good ? CommandLine::Success : CommandLine::Failure;
}

} // namespace MergeCommand
