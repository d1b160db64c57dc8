#pragma once

#include "app/mergecommand.h"
#include "output/cupsjob.h"

#include <QSizeF>
#include <QString>

class QGraphicsScene;
class QTextStream;

// --print and --list-printers: labels printed through the print system,
// followed until the job has completed or failed.
namespace PrintCommand
{

struct Options {
    QString printer;        // --printer; empty: the default queue
    int copies = 1;         // --copies: labels of a design without data
    int firstPosition = 1;  // --first: the first free place on a sheet
    int waitSeconds = 120;  // --wait: the longest a job may make no progress
    bool zpl = false;       // --zpl: the queue takes ZPL as it is (also told by settings, driver)
    int zplDotsPerInch = 0; // --dpi: the ZPL printer's resolution; 0: the queue's setting
    MergeCommand::Options merge;
};

// Prints the label loaded into `scene` (from `designPath`); with a data
// source, one label per record. Returns the exit code: 0 only when the
// print system reports the job completed.
int print(QGraphicsScene *scene, const QString &designPath, const Options &options,
          QTextStream &out, QTextStream &err);

// One line per queue: name, state, "default" for the default one, its
// description and its state reasons, tab separated.
int listPrinters(QTextStream &out, QTextStream &err);

// Sends the file at `path` as one job and follows it; the exit code. The
// job is cancelled when it fails to make progress or its printer is
// stopped, so it cannot come out later, after the caller has given up.
int sendAndFollow(const QString &queue, const QString &path, const QString &title,
                  const char *format, const QSizeF &pageMm, const Cups::JobOptions &extra,
                  int waitSeconds, QTextStream &out, QTextStream &err);

} // namespace PrintCommand
