#pragma once

#include "dialogs/filmpreview.h"

#include <QString>

class BarcodeItem;
class QWidget;

// Exporting a barcode item as a film file, shared by the film dialogs and the
// edit panels.
namespace FilmExport
{

// The file name proposed for an export: the content followed by the chosen
// film file type ("6901234560015" + ".eps"). Content that a file name cannot
// hold is made safe: path separators and control characters become "_",
// surrounding blanks are dropped, the name is kept within 255 bytes, and an
// empty content proposes "barcode".
QString proposedFileName(const QString &content, const QString &fileType);

// The path proposed for a film of `item`: beside its saved design, named
// after the design and the item ("shelf-label-code128.eps", see
// FilmNames::designStem); for an item of a label never saved, the name
// proposedFileName() makes of `content`.
QString proposedFilmPath(const BarcodeItem *item, const QString &content, const QString &fileType);

// Writes a film file to `target` through `writer` without putting the previous
// file at risk: the writer writes a temporary file beside the target (with
// the target's suffix, which chooses the film format) that replaces the
// target once complete. Returns false, leaving any previous file intact,
// when either step fails.
bool writeReplacing(const QString &target, const FilmPreview::FilmWriter &writer);

enum class Outcome { Cancelled, Written, Failed };

// Asks for the output path with a save-file dialog (caption `caption`, the
// proposed name as starting path, no filter), writes the film there and warns
// the user when it cannot be written. With the barcode item `verified`, first
// asks whether to go on when its symbology cannot carry its content, and
// warns when the written film does not read back equal.
Outcome exportWithDialog(QWidget *parent, const QString &caption, const QString &proposedName,
                         const FilmPreview::FilmWriter &writer, BarcodeItem *verified = nullptr);

} // namespace FilmExport
