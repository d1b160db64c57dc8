#pragma once

#include "items/mergecheck.h"

#include <QString>

class QTextStream;

// Progress of a long run as lines in a log: one every few seconds, wherever
// the error stream goes (a terminal, a file, a pipe), with the labels done,
// the rate and the time left, e.g.
//   marquetta: writing 12000/100000 labels, 480 labels/s, about 3 min 3 s left
// and a last line when the run is through.
namespace RunProgress
{

// The seconds between lines: 5, or the milliseconds in the environment
// variable MARQUETTA_PROGRESS_INTERVAL_MS (for tests and impatient logs).
int interval();

// The progress function of a run called `what` ("writing", "checking").
MergeProgress lines(QTextStream &err, const QString &what, int intervalMs);

// One line's text after "marquetta: ".
QString line(const QString &what, int done, int total, qint64 elapsedMs);

} // namespace RunProgress
