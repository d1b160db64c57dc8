#pragma once

#include "barcode/film/filmoptions.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

namespace Zint
{

class PdfFilmFont;

// One page of a PDF film as its writer made it: the page size in points,
// the content stream and what the stream refers to.
struct PdfFilmPage {
    double width = 0;
    double height = 0;
    QByteArray content;
    const PdfFilmFont *font = nullptr;         // the font of "/F0", null without text
    FilmInk ink;                               // a spot ink is the colour space "/Ink"
    QList<QPair<QByteArray, QByteArray>> info; // document information entries
};

// Makes the PDF file of a page with PoDoFo. False with a message when the
// library fails or the font cannot be subset.
bool assemblePdfFilm(const PdfFilmPage &page, QByteArray *bytes, QString *error);

} // namespace Zint
