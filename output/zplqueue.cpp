#include "output/zplqueue.h"

#include <QSettings>

namespace Zpl
{

bool driverSpeaksZpl(const QString &makeAndModel)
{
    const auto names = [&makeAndModel](const char *word) {
        return makeAndModel.contains(QLatin1String(word), Qt::CaseInsensitive);
    };
    // The maker's drivers for its other languages (EPL, CPCL) get pages.
    return names("ZPL") || (names("Zebra") && !names("EPL") && !names("CPCL"));
}

QStringList markedQueues()
{
    return QSettings().value(QLatin1String(queuesSettingsKey)).toStringList();
}

void markQueue(const QString &queue, bool zpl)
{
    QStringList queues = markedQueues();
    queues.removeAll(queue);
    if (zpl)
        queues << queue;
    QSettings().setValue(QLatin1String(queuesSettingsKey), queues);
}

bool queueTakesZpl(const QString &queue, const QString &makeAndModel)
{
    return markedQueues().contains(queue) || driverSpeaksZpl(makeAndModel);
}

} // namespace Zpl
