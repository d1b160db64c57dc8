#include "output/zplqueue.h"

#include "output/zplwriter.h"

#include <QSettings>
#include <QVariantMap>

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

int queueDotsPerInch(const QString &queue)
{
    const int set =
        QSettings().value(QLatin1String(resolutionsSettingsKey)).toMap().value(queue).toInt();
    // A hand-edited setting of, say, 200 is taken as a slip, not as a
    // printer that would get labels at the wrong size.
    return isPrinterResolution(set) ? set : defaultDotsPerInch;
}

bool setQueueDotsPerInch(const QString &queue, int dotsPerInch)
{
    if (!isPrinterResolution(dotsPerInch))
        return false;
    QSettings settings;
    QVariantMap map = settings.value(QLatin1String(resolutionsSettingsKey)).toMap();
    map.insert(queue, dotsPerInch);
    settings.setValue(QLatin1String(resolutionsSettingsKey), map);
    return true;
}

bool queueTakesZpl(const QString &queue, const QString &makeAndModel)
{
    return markedQueues().contains(queue) || driverSpeaksZpl(makeAndModel);
}

} // namespace Zpl
