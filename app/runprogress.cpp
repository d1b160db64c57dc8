#include "app/runprogress.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>

#include <memory>

namespace RunProgress
{
namespace
{

const int defaultIntervalMs = 5000;

QString duration(qint64 seconds)
{
    if (seconds < 60)
        return QCoreApplication::translate("CommandLine", "%1 s").arg(seconds);
    if (seconds < 3600)
        return QCoreApplication::translate("CommandLine", "%1 min %2 s")
            .arg(seconds / 60)
            .arg(seconds % 60);
    return QCoreApplication::translate("CommandLine", "%1 h %2 min")
        .arg(seconds / 3600)
        .arg(seconds % 3600 / 60);
}

} // namespace

int interval()
{
    bool ok = false;
    const int ms = qEnvironmentVariableIntValue("MARQUETTA_PROGRESS_INTERVAL_MS", &ok);
    return ok && ms > 0 ? ms : defaultIntervalMs;
}

QString line(const QString &what, int done, int total, qint64 elapsedMs)
{
    QString text = QCoreApplication::translate("CommandLine", "%1 %2/%3 labels")
                       .arg(what)
                       .arg(done)
                       .arg(total);
    if (elapsedMs <= 0 || done <= 0)
        return text;
    const double perSecond = done * 1000.0 / elapsedMs;
    text += QCoreApplication::translate("CommandLine", ", %1 labels/s")
                .arg(perSecond, 0, 'f', perSecond < 10 ? 1 : 0);
    if (done >= total)
        return text + QCoreApplication::translate("CommandLine", ", done in %1")
                          .arg(duration((elapsedMs + 500) / 1000));
    const qint64 left = qint64((total - done) / perSecond + 0.5);
    return text + QCoreApplication::translate("CommandLine", ", about %1 left").arg(duration(left));
}

MergeProgress lines(QTextStream &err, const QString &what, int intervalMs)
{
    struct State {
        QElapsedTimer clock;
        qint64 nextMs = 0;
        bool finished = false;
    };
    auto state = std::make_shared<State>();
    state->clock.start();
    state->nextMs = intervalMs;
    return [&err, what, intervalMs, state](int done, int total) {
        const qint64 now = state->clock.elapsed();
        const bool last = done >= total;
        if ((last && !state->finished) || (!last && now >= state->nextMs)) {
            err << "marquetta: " << line(what, done, total, now) << '\n';
            err.flush();
            state->nextMs = now + intervalMs;
            state->finished = last;
        }
        return true;
    };
}

} // namespace RunProgress
