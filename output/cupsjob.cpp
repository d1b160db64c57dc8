#include "output/cupsjob.h"

#include <QFile>
#include <QTemporaryFile>

#include <cups/cups.h>

#include <memory>

namespace Cups
{

const char *const pdfFormat = CUPS_FORMAT_PDF;
const char *const rawFormat = CUPS_FORMAT_RAW;

namespace
{

struct IppDeleter {
    void operator()(ipp_t *ipp) const { ippDelete(ipp); }
};
using Ipp = std::unique_ptr<ipp_t, IppDeleter>;

QString lastError()
{
    return QString::fromUtf8(cupsLastErrorString());
}

QStringList strings(ipp_t *response, const char *name)
{
    QStringList list;
    ipp_attribute_t *attribute = ippFindAttribute(response, name, IPP_TAG_ZERO);
    for (int i = 0; attribute && i < ippGetCount(attribute); ++i)
        list << QString::fromUtf8(ippGetString(attribute, i, nullptr));
    return list;
}

QString string(ipp_t *response, const char *name)
{
    return strings(response, name).value(0);
}

int integer(ipp_t *response, const char *name, int fallback = 0)
{
    ipp_attribute_t *attribute = ippFindAttribute(response, name, IPP_TAG_ZERO);
    return attribute ? ippGetInteger(attribute, 0) : fallback;
}

QString queueStateName(int state)
{
    switch (state) {
    case IPP_PSTATE_IDLE:
        return QStringLiteral("idle");
    case IPP_PSTATE_PROCESSING:
        return QStringLiteral("processing");
    case IPP_PSTATE_STOPPED:
        return QStringLiteral("stopped");
    }
    return QString();
}

QByteArray printerUri(const QString &queue)
{
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof(uri), "ipp", nullptr, "localhost", 0,
                     "/printers/%s", queue.toUtf8().constData());
    return uri;
}

Ipp printerAttributes(const QString &queue)
{
    ipp_t *request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr,
                 printerUri(queue).constData());
    static const char *const wanted[] = {"printer-state", "printer-state-reasons",
                                         "printer-state-message"};
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                  int(std::size(wanted)), nullptr, wanted);
    Ipp response(cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/"));
    if (!response || ippGetStatusCode(response.get()) > IPP_STATUS_OK_CONFLICTING)
        return nullptr;
    return response;
}

// Whether the queue's PPD offers the option `name`; false for a queue
// without a PPD (a raw queue, a driverless printer).
bool ppdHasOption(const QString &queue, const char *name)
{
    QTemporaryFile ppd;
    if (!ppd.open())
        return false;
    const QByteArray resource = "/printers/" + queue.toUtf8() + ".ppd";
    if (cupsGetFd(CUPS_HTTP_DEFAULT, resource.constData(), ppd.handle()) != HTTP_STATUS_OK)
        return false;
    ppd.seek(0);
    const QByteArray wanted = QByteArray("*OpenUI *") + name;
    while (!ppd.atEnd()) {
        const QByteArray line = ppd.readLine();
        if (line.startsWith(wanted) &&
            (line.size() == wanted.size() || line.at(wanted.size()) == '/' ||
             line.at(wanted.size()) == ':'))
            return true;
    }
    return false;
}

} // namespace

bool queues(QVector<Queue> *list, QString *error)
{
    cups_dest_t *dests = nullptr;
    const int count = cupsGetDests2(CUPS_HTTP_DEFAULT, &dests);
    if (count == 0 && cupsLastError() > IPP_STATUS_OK_CONFLICTING &&
        cupsLastError() != IPP_STATUS_ERROR_NOT_FOUND) {
        *error = lastError();
        return false;
    }
    for (int i = 0; i < count; ++i) {
        const cups_dest_t &dest = dests[i];
        if (dest.instance)
            continue;
        const auto option = [&dest](const char *name) {
            return QString::fromUtf8(cupsGetOption(name, dest.num_options, dest.options));
        };
        Queue queue;
        queue.name = QString::fromUtf8(dest.name);
        queue.makeModel = option("printer-make-and-model");
        queue.description = option("printer-info");
        if (queue.description.isEmpty())
            queue.description = queue.makeModel;
        queue.state = queueStateName(option("printer-state").toInt());
        queue.reasons = option("printer-state-reasons").split(QLatin1Char(','), Qt::SkipEmptyParts);
        queue.isDefault = dest.is_default;
        queue.accepting = option("printer-is-accepting-jobs") != QLatin1String("false");
        list->append(queue);
    }
    cupsFreeDests(count, dests);
    return true;
}

QString defaultQueue()
{
    cups_dest_t *dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, nullptr, nullptr);
    const QString name = dest ? QString::fromUtf8(dest->name) : QString();
    if (dest)
        cupsFreeDests(1, dest);
    return name;
}

bool hasQueue(const QString &queue)
{
    cups_dest_t *dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, queue.toUtf8().constData(), nullptr);
    if (dest)
        cupsFreeDests(1, dest);
    return dest != nullptr;
}

JobOptions gapOptions(const QString &queue, double gapMm)
{
    if (!(gapMm > 0) || !ppdHasOption(queue, "zeMediaTracking"))
        return {};
    return {{QByteArrayLiteral("zeMediaTracking"), QByteArrayLiteral("Web")}};
}

int submit(const QString &queue, const QString &path, const QString &title, const char *format,
           const QSizeF &pageMm, const JobOptions &extra, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return 0;
    }
    const QByteArray name = queue.toUtf8();
    int optionCount = 0;
    cups_option_t *options = nullptr;
    if (pageMm.isValid() && !pageMm.isEmpty()) {
        const QByteArray media = QStringLiteral("Custom.%1x%2mm")
                                     .arg(pageMm.width(), 0, 'f', 2)
                                     .arg(pageMm.height(), 0, 'f', 2)
                                     .toLatin1();
        optionCount = cupsAddOption("media", media.constData(), optionCount, &options);
    }
    for (const auto &option : extra)
        optionCount = cupsAddOption(option.first.constData(), option.second.constData(),
                                    optionCount, &options);
    const int job = cupsCreateJob(CUPS_HTTP_DEFAULT, name.constData(), title.toUtf8().constData(),
                                  optionCount, options);
    cupsFreeOptions(optionCount, options);
    if (job <= 0) {
        *error = lastError();
        return 0;
    }
    if (cupsStartDocument(CUPS_HTTP_DEFAULT, name.constData(), job, title.toUtf8().constData(),
                          format, 1) != HTTP_STATUS_CONTINUE) {
        *error = lastError();
        cupsCancelJob2(CUPS_HTTP_DEFAULT, name.constData(), job, 0);
        return 0;
    }
    bool sent = true;
    while (sent && !file.atEnd()) {
        const QByteArray chunk = file.read(64 * 1024);
        sent = !chunk.isEmpty() &&
               cupsWriteRequestData(CUPS_HTTP_DEFAULT, chunk.constData(), size_t(chunk.size())) ==
                   HTTP_STATUS_CONTINUE;
    }
    if (cupsFinishDocument(CUPS_HTTP_DEFAULT, name.constData()) > IPP_STATUS_OK_CONFLICTING ||
        !sent) {
        *error = sent ? lastError()
                      : QStringLiteral("the job's data could not be sent: %1")
                            .arg(file.error() != QFile::NoError ? file.errorString() : lastError());
        cupsCancelJob2(CUPS_HTTP_DEFAULT, name.constData(), job, 0);
        return 0;
    }
    return job;
}

bool cancel(int jobId, QString *error)
{
    if (cupsCancelJob2(CUPS_HTTP_DEFAULT, nullptr, jobId, 0) <= IPP_STATUS_OK_CONFLICTING)
        return true;
    *error = lastError();
    return false;
}

int lastJobId(const QString &queue)
{
    cups_job_t *jobs = nullptr;
    const int count =
        cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, queue.toUtf8().constData(), 0, CUPS_WHICHJOBS_ALL);
    int last = 0;
    for (int i = 0; i < count; ++i)
        last = qMax(last, jobs[i].id);
    cupsFreeJobs(count, jobs);
    return last;
}

Observation observe(const QString &queue, int jobId, QString *error)
{
    Observation seen;
    ipp_t *request = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof(uri), "ipp", nullptr, "localhost", 0,
                     "/jobs/%d", jobId);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri);
    static const char *const wanted[] = {"job-state", "job-state-reasons",
                                         "job-impressions-completed", "job-media-sheets-completed"};
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                  int(std::size(wanted)), nullptr, wanted);
    Ipp job(cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/"));
    if (job && ippGetStatusCode(job.get()) <= IPP_STATUS_OK_CONFLICTING) {
        seen.jobFound = true;
        seen.jobState = JobState(integer(job.get(), "job-state"));
        seen.jobReasons = strings(job.get(), "job-state-reasons");
        seen.impressions = integer(job.get(), "job-impressions-completed");
        seen.sheets = integer(job.get(), "job-media-sheets-completed");
    } else if (error) {
        *error = lastError();
    }
    if (const Ipp printer = printerAttributes(queue)) {
        seen.queueFound = true;
        seen.queueState = queueStateName(integer(printer.get(), "printer-state"));
        seen.queueReasons = strings(printer.get(), "printer-state-reasons");
        seen.queueMessage = string(printer.get(), "printer-state-message");
    }
    return seen;
}

} // namespace Cups
