#pragma once

#include "items/mergecheck.h"
#include "output/labeljob.h"
#include "output/labelrenderer.h"

#include <QPageSize>

class QGraphicsScene;
class QPrinter;

// A print run: the labels of a range of records, each record `copies`
// times, placed as the label's stock places them: on a page of their own
// without stock or on a roll, filling the sheets in order on sheet stock. The scene shows each
// label's record while it is drawn and its earlier record again afterwards. A run that fails or is
// cancelled leaves no output behind and any earlier file at the target untouched.
namespace MergeRun
{

struct Plan {
    QVector<int> records; // 0-based record indexes, in print order
    int copies = 1;
    int firstSlot = 0; // on a sheet of label stock: the first free place
    // Outlines, crop marks and the rest, as a single label's output takes
    // them (PDF and print).
    PageOptions page;
    // The painting options of a PDF (a print's proof grid).
    LabelRenderer::Options render;
    // Without stock, the page a PDF's labels are centred on: the paper
    // chosen for a print. Unset, each page is the label itself.
    QPageSize pageWithoutStock;
    // A run holds at most this many labels (a million: far beyond any
    // roll, while label numbers stay well inside an int).
    static constexpr qint64 maxLabels = 1000000;
    // Records × copies, counted without overflow; -1 above maxLabels.
    int labelCount() const;
    // False with the reason when the run is over maxLabels.
    bool checkSize(QString *error) const;
};

enum class Outcome { Written, Cancelled, Failed };

// One PDF: without stock one page per label, each page the label's true
// size (or the plan's page); with stock the stock's pages.
Outcome writePdf(QGraphicsScene *scene, const MergeSession &session, const Plan &plan,
                 const QString &path, const MergeProgress &progress, QString *error);

// One picture per label, named by `pattern` with the label's number in the
// run (from 1) in place of its one printf-style %d (e.g. out-%05d.png).
// The pictures are made in a scratch folder beside the target and moved
// into place only once all of them are written.
Outcome writeImages(QGraphicsScene *scene, const MergeSession &session, const Plan &plan,
                    const QString &pattern, const MergeProgress &progress, QString *error,
                    int dotsPerInch = 72);

// One file in the label language of thermal printers (ZPL II) for a
// printer of `dotsPerInch`: one ^XA…^XZ format per label, in run order.
Outcome writeZpl(QGraphicsScene *scene, const MergeSession &session, const Plan &plan,
                 const QString &path, int dotsPerInch, const MergeProgress &progress,
                 QString *error);

// Prints the labels, placed as for a PDF, on a printer set up by the caller.
Outcome print(QGraphicsScene *scene, const MergeSession &session, const Plan &plan,
              QPrinter &printer, const MergeProgress &progress, QString *error);

// One film file per record and barcode item in `directory`, in the format
// `suffix` (".eps", ...), named by `namePattern` merged with the record
// (e.g. "${sku}") or, when it is empty, by the barcode's merged content.
// `${ITEM}` in the pattern names the item (FilmNames::itemTag); a label of
// several barcodes names it anyway, after the rest ("A-1001-code128").
// Names are made safe as file names and numbered where two would clash. Every file is
// written whole or not at all; `written` lists the paths.
Outcome writeFilms(QGraphicsScene *scene, const MergeSession &session, const Plan &plan,
                   const QString &directory, const QString &suffix, const QString &namePattern,
                   const MergeProgress &progress, QStringList *written, QString *error);

// Whether `pattern` holds exactly one %d conversion (with an optional
// zero flag and width) and otherwise only %% escapes.
bool isNumberPattern(const QString &pattern);
// The pattern with `number` in place of its conversion.
QString patternPath(const QString &pattern, int number);

} // namespace MergeRun
