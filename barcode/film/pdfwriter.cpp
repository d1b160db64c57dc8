/*
 * Writes a zint vector symbol as a PDF film. The constructor keeps the symbol, its vector, the
 * colour mode and the bar layout m_bars; Ultracode passes 0 as the resolution. write opens OCR-B
 * when there are strings, builds the content stream and hands it to assemblePdfFilm with the ink
 * and information entries. The content is drawn in the order paper, bars, hexagons, circles, text,
 * so later drawing covers earlier drawing. The vector's y runs down from the top, so every y is
 * flipped against the vector height.
 */
#include "barcode/film/pdfwriter.h"

#include "barcode/film/filmwriter.h"

#include "barcode/film/filmcolour.h"
#include "barcode/film/filmprinter.h"
#include "barcode/film/filmtext.h"
#include "barcode/film/pdffilmdocument.h"
#include "barcode/film/pdffilmfont.h"

#include <QString>

#include <cmath>

namespace Zint
{

namespace
{

// Control points of a quarter circle drawn as a cubic Bézier curve.
constexpr double kArc = 0.5522847498;

void circlePath(FilmPrinter &out, double x, double y, double r)
{
    // The circle is built from four quarter arcs, going counter-clockwise from the rightmost
    // point, and then closed.
    const double k = kArc * r;
    out.print("%.4f %.4f m\n", x + r, y);
    out.print("%.4f %.4f %.4f %.4f %.4f %.4f c\n", x + r, y + k, x + k, y + r, x, y + r);
    out.print("%.4f %.4f %.4f %.4f %.4f %.4f c\n", x - k, y + r, x - r, y + k, x - r, y);
    out.print("%.4f %.4f %.4f %.4f %.4f %.4f c\n", x - r, y - k, x - k, y - r, x, y - r);
    out.print("%.4f %.4f %.4f %.4f %.4f %.4f c\n", x + k, y - r, x + r, y - k, x + r, y);
    out.line("h");
}

bool isWhite(const FilmColour &colour)
{
    // Alpha is ignored; only the three colour channels are compared.
    return colour.red == 0xff && colour.green == 0xff && colour.blue == 0xff;
}

} // namespace

PdfWriter::PdfWriter(const zint_symbol *symbol, float settingsScale, const FilmOptions &options)
    : m_symbol(symbol), m_vector(symbol->vector), m_settingsScale(settingsScale),
      m_options(options), m_cmyk(symbol->output_options & CMYK_COLOUR),
      m_bars(symbol, options.bwr, symbol->symbology == BARCODE_ULTRA ? 0 : options.deviceDpi)
{
}

bool PdfWriter::write(QByteArray *bytes, QString *error) const
{
    PdfFilmFont font;
    // open sets the error itself. Without strings, no font is needed.
    if (m_vector->strings && !font.open(error)) {
        return false;
    }
    PdfFilmPage page;
    page.width = m_vector->width;
    page.height = m_vector->height;
    // Building the content records the glyphs the text uses. This has to happen before
    // assemblePdfFilm subsets the font and builds its maps, and the font must outlive that call.
    page.content = pageContent(m_vector->strings ? &font : nullptr);
    page.font = m_vector->strings ? &font : nullptr;
    page.ink = m_options.ink;
    page.info = {
        {"Creator", "MarquettaLabelView 1.1.0"},
        {"Title", "MarquettaLabelView Generated Symbol"},
        {"XDimension", "0.3300000mm"},
        {"Scale", QByteArray::number(double(m_settingsScale * 2.0f), 'f', 6)},
        {"BWR", QByteArray::number(double(m_options.bwr), 'f', 6) + " percent"},
    };
    // The resolution is recorded only when bars were snapped to device dots.
    if (m_bars.snapped()) {
        page.info.append({"DeviceResolution", QByteArray::number(m_options.deviceDpi) + " dpi"});
    }
    return assemblePdfFilm(page, bytes, error);
}

QByteArray PdfWriter::pageContent(PdfFilmFont *font) const
{
    FilmPrinter out;
    writePaper(out);
    if (m_symbol->symbology == BARCODE_ULTRA) {
        writeUltracodeRectangles(out);
    } else {
        writeInk(out);
        writeRectangles(out);
    }
    writeHexagons(out);
    writeCircles(out);
    if (font) {
        writeTexts(out, font);
    }
    return out.bytes();
}

// The page is the paper: only a coloured one is drawn.
void PdfWriter::writePaper(FilmPrinter &out) const
{
    const FilmColour paper = FilmColour::fromHex(m_symbol->bgcolour);
    if (paper.isTransparent() || isWhite(paper)) {
        return;
    }
    writeProcessColour(out, paper);
    // Fills the whole page in the paper colour before any ink is drawn.
    out.print("0 0 %.4f %.4f re f\n", double(m_vector->width), double(m_vector->height));
}

void PdfWriter::writeProcessColour(FilmPrinter &out, const FilmColour &colour) const
{
    if (m_cmyk) {
        const FilmCmyk cmyk = filmCmykOf(colour);
        out.print("%.4f %.4f %.4f %.4f k\n", double(cmyk.cyan), double(cmyk.magenta),
                  double(cmyk.yellow), double(cmyk.black));
    } else {
        // Each channel is divided by 255; for example, 0x80 becomes 0.5020.
        out.print("%.4f %.4f %.4f rg\n", colour.red / 255.0, colour.green / 255.0,
                  colour.blue / 255.0);
    }
}

void PdfWriter::writeInk(FilmPrinter &out) const
{
    if (m_options.ink.isSpot()) {
        // "/Ink" is the Separation space assemble registers for a spot ink, and tint 1 gives full
        // ink.
        out.line("/Ink cs 1 scn");
    } else {
        writeProcessColour(out, FilmColour::fromHex(m_symbol->fgcolour));
    }
}

void PdfWriter::writeRectangle(FilmPrinter &out, const FilmBar &bar) const
{
    if (m_bars.snapped()) {
        // Each value is rounded to dots on its own, so that all bar edges fall on the dot grid.
        // The y is flipped in dots as page height minus top minus bar height.
        const long height = m_bars.dots(bar.height);
        out.print("%ld %ld %ld %ld re\n", m_bars.dots(bar.x),
                  m_bars.dots(m_vector->height) - m_bars.dots(bar.y) - height,
                  m_bars.dots(bar.width), height);
    } else {
        // The bottom edge is the page height minus the bar's top minus its height. For example,
        // height 50, y 2 and bar height 40 give 8.
        out.print("%.4f %.4f %.4f %.4f re\n", double(bar.x),
                  double((m_vector->height - bar.y) - bar.height), double(bar.width),
                  double(bar.height));
    }
}

void PdfWriter::writeRectangles(FilmPrinter &out) const
{
    if (!m_vector->rectangles) {
        return;
    }
    if (m_bars.snapped()) {
        // Coordinates in whole device dots, exact whatever the resolution.
        const double dot = 72.0 / m_options.deviceDpi;
        out.print("q %.8f 0 0 %.8f 0 0 cm\n", dot, dot);
    }
    for (const zint_vector_rect *rect = m_vector->rectangles; rect; rect = rect->next) {
        writeRectangle(out, m_bars.bar(*rect));
    }
    // All the bars are one path, filled once.
    out.line("f");
    if (m_bars.snapped()) {
        out.line("Q");
    }
}

// Ultracode: the ink's modules unreduced, then each of the fixed colours.
void PdfWriter::writeUltracodeRectangles(FilmPrinter &out) const
{
    static const char *const rgb[8] = {"0 1 1 rg", "0 0 1 rg", "1 0 1 rg", "1 0 0 rg",
                                       "1 1 0 rg", "0 1 0 rg", "0 0 0 rg", "1 1 1 rg"};
    static const char *const cmyk[8] = {"1 0 0 0 k", "1 1 0 0 k", "0 1 0 0 k", "0 1 1 0 k",
                                        "0 0 1 0 k", "1 0 1 0 k", "0 0 0 1 k", "0 0 0 0 k"};
    // The ink's modules (-1) come first, then each of the colours 1 to 8. Each colour index picks
    // its entry at index - 1, and each colour that is present gets one fill.
    for (const int colourIndex : {-1, 1, 2, 3, 4, 5, 6, 7, 8}) {
        bool any = false;
        for (const zint_vector_rect *rect = m_vector->rectangles; rect; rect = rect->next) {
            if (rect->colour != colourIndex) {
                continue;
            }
            if (!any) {
                if (colourIndex == -1) {
                    writeInk(out);
                } else {
                    out.line(m_cmyk ? cmyk[colourIndex - 1] : rgb[colourIndex - 1]);
                }
                any = true;
            }
            // Ink modules are drawn at their full size; the other colours are narrowed by
            // colourReduction.
            const float reduction = colourIndex == -1 ? 0.0f : m_bars.colourReduction(*rect);
            writeRectangle(out, m_bars.narrowed(*rect, reduction));
        }
        if (any) {
            out.line("f");
        }
    }
    // The ink is set again after the fixed colours, so that hexagons and circles are drawn in it.
    writeInk(out);
}

void PdfWriter::writeHexagons(FilmPrinter &out) const
{
    if (!m_vector->hexagons) {
        return;
    }
    for (const zint_vector_hexagon *hex = m_vector->hexagons; hex; hex = hex->next) {
        const double radius = hex->diameter / 2.0;
        const double half = radius / 2.0;
        // The top and bottom vertices lie at ±radius. The four side vertices lie ±half up or down
        // and ±side across.
        const double side = 0.43301270189221932338 * double(hex->diameter);
        const double x = hex->x;
        const double y = double(m_vector->height - hex->y);
        out.print("%.4f %.4f m %.4f %.4f l %.4f %.4f l %.4f %.4f l %.4f %.4f l %.4f %.4f l h\n", x,
                  y + radius, x + side, y + half, x + side, y - half, x, y - radius, x - side,
                  y - half, x - side, y + half);
    }
    // All the hexagons are filled together in the current ink.
    out.line("f");
}

// Dots are filled circles, MaxiCode's finder rings are filled between two
// circles (even-odd); circles of the paper's colour knock out.
void PdfWriter::writeCircles(FilmPrinter &out) const
{
    const FilmColour paper = FilmColour::fromHex(m_symbol->bgcolour);
    for (const zint_vector_circle *circle = m_vector->circles; circle; circle = circle->next) {
        if (circle->colour) {
            // A circle with a colour is drawn in the paper colour, and the ink is restored after
            // it.
            writeProcessColour(out, paper);
        }
        const double x = circle->x;
        const double y = double(m_vector->height - circle->y);
        if (circle->width != 0.0f) {
            // The diameter runs through the middle of the ring. For example, diameter 10 and width
            // 2 give radii 4 and 6.
            const double inner = 0.5 * double(circle->diameter - circle->width);
            circlePath(out, x, y, inner + double(circle->width));
            circlePath(out, x, y, inner);
            out.line("f*");
        } else {
            circlePath(out, x, y, 0.5 * double(circle->diameter));
            out.line("f");
        }
        if (circle->colour) {
            writeInk(out);
        }
    }
}

void PdfWriter::writeTexts(FilmPrinter &out, PdfFilmFont *font) const
{
    for (const zint_vector_string *s = m_vector->strings; s; s = s->next) {
        const QString text = QString::fromUtf8(reinterpret_cast<const char *>(s->text));
        const double size = s->fsize;
        double shift = 0;
        // halign 0 centres the text and 2 right-aligns it; any other value starts the text at x.
        // For example, unrotated text 20 points wide, centred at x 100, starts at 90.
        if (s->halign == 0) {
            shift = -font->width(text, size) / 2.0;
        } else if (s->halign == 2) {
            shift = -font->width(text, size);
        }
        // The angle is negated because y is flipped. The alignment shift runs along the rotated
        // baseline, so rotated text still centres on its point.
        const double angle = -double(s->rotation) * M_PI / 180.0;
        const double c = std::cos(angle);
        const double n = std::sin(angle);
        const double x = double(s->x) + c * shift;
        const double y = double(m_vector->height - s->y) + n * shift;
        out.line("BT");
        out.print("/F0 %.4f Tf\n", size);
        out.print("%.6f %.6f %.6f %.6f %.4f %.4f Tm\n", c, n, -n, c, x, y);
        // glyphs also records each glyph for the font subset and ToUnicode map, so that the
        // embedded font covers this string.
        out.print("<%s> Tj\n", font->glyphs(text).toHex().toUpper().constData());
        out.line("ET");
    }
}

namespace
{

// The PDF part of the film writer (filmwriter.h).
const bool pdfRegistered = [] {
    // Each call builds a fresh writer for the given symbol and options.
    guiFilmParts().pdf = [](zint_symbol *symbol, float settingsScale, const FilmOptions &options,
                            QByteArray *bytes, QString *error) {
        return PdfWriter(symbol, settingsScale, options).write(bytes, error);
    };
    return true;
}();

} // namespace

} // namespace Zint
