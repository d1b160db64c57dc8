#pragma once

#include "output/labeljob.h"

#include <QString>

class QGraphicsScene;
class QTextStream;

// The data-merge part of the command line: --export and --films over the
// records of a data source, and --check.
namespace MergeCommand
{

struct Options {
    QString dataPath;     // --data: a source in place of the design's (data/datasourcetext.h)
    QString records;      // --records: "5-20"; empty for all
    int copies = 1;       // --copies
    QString namePattern;  // --film-name: film file names, e.g. "${sku}"
    int dotsPerInch = 72; // --dpi of pictures
    int firstSlot = 0;    // --first, from 0: the first free place on a sheet
    bool given = false;   // any of them was given
    // Database servers: --trust-source connects to the one the design names
    // although it is not on the trusted list; --db-password-env names the
    // environment variable holding the password.
    bool trustSource = false;
    QString passwordVariable;
    // --progress: a line every few seconds (records done, labels per second,
    // time left) wherever the error stream goes, for logs of long runs.
    bool progress = false;
    // Outlines and crop marks of PDF runs, as --export of one label takes them.
    PageOptions page;

    // Checks --records and --copies; false with `error` for bad values.
    bool validate(QString *error) const;
};

// Whether --films merges: a merge option is given or the design at
// `designPath` names a data source. Reads the file without a label scene, so
// it may run before any application object exists.
bool filmsNeedScene(const QString &designPath, const Options &options);

// Whether the design loaded into `scene` or the options ask for a merge.
bool wanted(QGraphicsScene *scene, const Options &options);

// Each returns the command's exit code. Bad records are listed on `err`
// and stop the command before anything is written.
int exportRecords(QGraphicsScene *scene, const QString &designPath, const QString &output,
                  const Options &options, QTextStream &err);
int writeFilms(QGraphicsScene *scene, const QString &designPath, const QString &directory,
               const QString &format, const Options &options, QTextStream &out, QTextStream &err);
// Validates every record; the problems go to `out`. 0 when there are none.
int check(QGraphicsScene *scene, const QString &designPath, const Options &options,
          QTextStream &out, QTextStream &err);

} // namespace MergeCommand
