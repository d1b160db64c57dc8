#pragma once

#include <QString>
#include <QStringList>

// Which print queues take the label language of thermal printers (ZPL)
// as it is: jobs for them are sent raw, not as pages for a driver.
namespace Zpl
{

// The settings key listing the queues the user has marked as ZPL printers.
constexpr const char *queuesSettingsKey = "printing/zplQueues";

// Whether a queue's driver names a ZPL printer: its make and model says
// "ZPL", or "Zebra" without naming another of the maker's languages (EPL,
// CPCL).
bool driverSpeaksZpl(const QString &makeAndModel);

// The queues marked in the user's settings; marks or unmarks one.
QStringList markedQueues();
void markQueue(const QString &queue, bool zpl);

// The settings key giving the resolution of each ZPL queue, a map from
// the queue's name to its dots per inch.
constexpr const char *resolutionsSettingsKey = "printing/zplDotsPerInch";

// The resolution set for `queue`; without one (or with one no printer
// has), the common 203 dpi.
int queueDotsPerInch(const QString &queue);
// Sets it; a resolution no printer has is refused (false).
bool setQueueDotsPerInch(const QString &queue, int dotsPerInch);

// Whether jobs for `queue` go out as ZPL: marked in the settings, or its
// driver says so.
bool queueTakesZpl(const QString &queue, const QString &makeAndModel);

} // namespace Zpl
