#pragma once

class QGraphicsScene;
class QTextStream;

// The label's own check, without records: what stops it from printing, what
// prints wrong, and the warnings of barcodes outside their size limits.
namespace CheckCommand
{

// `--check` of a design without data: one line each, "warning: " before the
// warnings; 1 when anything other than a warning was found, else 0.
// `dotsPerInch` is the output's resolution when known, else 0.
int checkLabel(QGraphicsScene *scene, int dotsPerInch, QTextStream &out);

// The barcodes' warnings before a single label is written, on the error
// stream; they do not stop it.
void warnBeforeWriting(QGraphicsScene *scene, int dotsPerInch, QTextStream &err);

} // namespace CheckCommand
