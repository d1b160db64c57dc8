#include "output/zplqueue.h"

#include <QSettings>

namespace Zpl
{

bool driverSpeaksZpl(const QString &makeAndModel)
{
    return makeAndModel.contains(QLatin1String("ZPL"), Qt::CaseInsensitive) ||
           makeAndModel.contains(QLatin1String("Zebra"), Qt::CaseInsensitive);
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
