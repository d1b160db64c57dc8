#include "barcode/film/epswriter.h"

#include "barcode/film/filmcolour.h"
#include "barcode/film/filmprinter.h"
#include "barcode/film/filmtext.h"

#include <cmath>

namespace Zint
{

namespace
{

const char kCreator[] = "MarquettaLabelView";
const int kVersion[3] = {1, 1, 0};

bool hasCircleOfWidth(const zint_vector *vector, bool withWidth)
{
    for (const zint_vector_circle *c = vector->circles; c; c = c->next) {
        if ((c->width != 0.0f) == withWidth) {
            return true;
        }
    }
    return false;
}

} // namespace

EpsWriter::EpsWriter(const zint_symbol *symbol, float settingsScale, float bwr)
    : m_symbol(symbol), m_vector(symbol->vector), m_settingsScale(settingsScale), m_bwr(bwr),
      m_cmyk(symbol->output_options & CMYK_COLOUR)
{
}

QByteArray EpsWriter::write() const
{
    FilmPrinter out;
    writeHeader(out);
    writeProcedures(out);
    writeBackground(out);
    if (m_symbol->symbology == BARCODE_ULTRA) {
        writeUltracodeRectangles(out);
    } else {
        writeColour(out, FilmColour::fromHex(m_symbol->fgcolour));
        writeRectangles(out);
    }
    writeHexagons(out);
    writeCircles(out);
    writeTexts(out);
    return out.bytes();
}

void EpsWriter::writeHeader(FilmPrinter &out) const
{
    out.line("%!PS-Adobe-3.0 EPSF-3.0");
    out.print("%%%%Creator: %s %d.%d.%d\n", kCreator, kVersion[0], kVersion[1], kVersion[2]);
    out.print("%%%%Title: %s Generated Symbol\n", kCreator);
    // The module size of film at 100 %, whatever the magnification.
    out.line("%%X-dimension:0.3300000mm");
    out.line("%%Unit:1pt=0.35277778mm");
    out.print("%%%%Scale:%f\n", double(m_settingsScale * 2.0f));
    out.print("%%%%BWR:%f percent\n", double(m_bwr));
    out.line("%%Pages: 0");
    out.print("%%%%BoundingBox: 0 0 %d %d\n", int(std::ceil(m_vector->width)),
              int(std::ceil(m_vector->height)));
    out.line("%%EndComments");
}

void EpsWriter::writeProcedures(FilmPrinter &out) const
{
    if (hasCircleOfWidth(m_vector, false)) {
        out.line("/TD { newpath 0 360 arc fill } bind def");
    }
    if (hasCircleOfWidth(m_vector, true)) {
        out.line("/TC { newpath 4 1 roll 3 copy 0 360 arc closepath 4 -1 roll add 360 0 arcn "
                 "closepath fill } bind def");
    }
    if (m_vector->hexagons) {
        out.line("/TH { 0 setlinewidth moveto lineto lineto lineto lineto lineto closepath fill } "
                 "bind def");
    }
    out.line("/TB { 2 copy } bind def");
    out.line("/TR { newpath 4 1 roll exch moveto 1 index 0 rlineto 0 exch rlineto neg 0 rlineto "
             "closepath fill } bind def");
    out.line("/TE { pop pop } bind def");
    out.line("newpath");
}

void EpsWriter::writeBackground(FilmPrinter &out) const
{
    const FilmColour paper = FilmColour::fromHex(m_symbol->bgcolour);
    if (paper.isTransparent()) {
        return;
    }
    writeColour(out, paper);
    out.print("%.2f 0.00 TB 0.00 %.2f TR\n", double(m_vector->height), double(m_vector->width));
    out.line("TE");
}

void EpsWriter::writeColour(FilmPrinter &out, const FilmColour &colour) const
{
    if (m_cmyk) {
        const FilmCmyk cmyk = filmCmykOf(colour);
        out.print("%.2f %.2f %.2f %.2f setcmykcolor\n", double(cmyk.cyan), double(cmyk.magenta),
                  double(cmyk.yellow), double(cmyk.black));
    } else {
        out.print("%.2f %.2f %.2f setrgbcolor\n", double(colour.red / 256.0f),
                  double(colour.green / 256.0f), double(colour.blue / 256.0f));
    }
}

// Ultracode's fixed module colours 1..8: cyan, blue, magenta, red, yellow,
// green, black, white.
void EpsWriter::writeUltracodeColour(FilmPrinter &out, int colourIndex) const
{
    static const char *const rgb[8] = {"0.00 1.00 1.00", "0.00 0.00 1.00", "1.00 0.00 1.00",
                                       "1.00 0.00 0.00", "1.00 1.00 0.00", "0.00 1.00 0.00",
                                       "0.00 0.00 0.00", "1.00 1.00 1.00"};
    static const char *const cmyk[8] = {
        "1.00 0.00 0.00 0.00", "1.00 1.00 0.00 0.00", "0.00 1.00 0.00 0.00", "0.00 1.00 1.00 0.00",
        "0.00 0.00 1.00 0.00", "1.00 0.00 1.00 0.00", "0.00 0.00 0.00 1.00", "0.00 0.00 0.00 0.00"};
    if (m_cmyk) {
        out.print("%s setcmykcolor\n", cmyk[colourIndex - 1]);
    } else {
        out.print("%s setrgbcolor\n", rgb[colourIndex - 1]);
    }
}

// Bars, module runs, separators and box sides are narrowed symmetrically;
// rectangles spanning more than half the symbol (bind bars) keep their width.
float EpsWriter::reductionOf(const zint_vector_rect &rect) const
{
    if (rect.width > m_vector->width / 2.0f) {
        return 0.0f;
    }
    return m_bwr / 100.0f * rect.width;
}

void EpsWriter::writeRectangle(FilmPrinter &out, const zint_vector_rect &rect,
                               float reduction) const
{
    out.print("%.2f %.2f TB %.2f %.2f TR\n", double(rect.height),
              double((m_vector->height - rect.y) - rect.height), double(rect.x + reduction / 2.0f),
              double(rect.width - reduction));
    out.line("TE");
}

void EpsWriter::writeRectangles(FilmPrinter &out) const
{
    for (const zint_vector_rect *rect = m_vector->rectangles; rect; rect = rect->next) {
        writeRectangle(out, *rect, reductionOf(*rect));
    }
}

void EpsWriter::writeUltracodeRectangles(FilmPrinter &out) const
{
    bool inkWritten = false;
    for (const zint_vector_rect *rect = m_vector->rectangles; rect; rect = rect->next) {
        if (rect->colour == -1) {
            if (!inkWritten) {
                writeColour(out, FilmColour::fromHex(m_symbol->fgcolour));
                inkWritten = true;
            }
            writeRectangle(out, *rect, 0.0f);
        }
    }
    for (int colourIndex = 1; colourIndex <= 8; ++colourIndex) {
        bool colourWritten = false;
        for (const zint_vector_rect *rect = m_vector->rectangles; rect; rect = rect->next) {
            if (rect->colour != colourIndex) {
                continue;
            }
            if (!colourWritten) {
                writeUltracodeColour(out, colourIndex);
                colourWritten = true;
            }
            writeRectangle(out, *rect, m_bwr / 100.0f * rect->width);
        }
    }
}

void EpsWriter::writeHexagons(FilmPrinter &out) const
{
    for (const zint_vector_hexagon *hex = m_vector->hexagons; hex; hex = hex->next) {
        const float radius = hex->diameter / 2.0f;
        const float halfRadius = radius / 2.0f;
        const float halfSqrt3Radius = float(0.43301270189221932338 * double(hex->diameter));
        const float flippedY = m_vector->height - hex->y;
        out.print("%.2f %.2f %.2f %.2f %.2f %.2f %.2f %.2f %.2f %.2f %.2f %.2f TH\n",
                  double(hex->x), double(flippedY + radius), double(hex->x + halfSqrt3Radius),
                  double(flippedY + halfRadius), double(hex->x + halfSqrt3Radius),
                  double(flippedY - halfRadius), double(hex->x), double(flippedY - radius),
                  double(hex->x - halfSqrt3Radius), double(flippedY - halfRadius),
                  double(hex->x - halfSqrt3Radius), double(flippedY + halfRadius));
    }
}

void EpsWriter::writeCircles(FilmPrinter &out) const
{
    const FilmColour ink = FilmColour::fromHex(m_symbol->fgcolour);
    const FilmColour paper = FilmColour::fromHex(m_symbol->bgcolour);
    for (const zint_vector_circle *circle = m_vector->circles; circle; circle = circle->next) {
        if (circle->colour) {
            writeColour(out, paper);
        }
        const float radius = 0.5f * (circle->diameter - circle->width);
        const double flippedY = double(m_vector->height - circle->y);
        if (circle->width != 0.0f) {
            out.print("%.2f %.2f %.3f %.3f TC\n", double(circle->x), flippedY, double(radius),
                      double(circle->width));
        } else {
            out.print("%.2f %.2f %.2f TD\n", double(circle->x), flippedY, double(radius));
        }
        if (circle->colour) {
            writeColour(out, ink);
        }
    }
}

void EpsWriter::writeTexts(FilmPrinter &out) const
{
    if (!m_vector->strings) {
        return;
    }
    QByteArray font = filmFontName(m_symbol);
    if (filmTextsNeedLatin1(m_vector)) {
        out.print("/%s findfont\n", font.constData());
        out.line("dup length dict begin");
        out.line("{1 index /FID ne {def} {pop pop} ifelse} forall");
        out.line("/Encoding ISOLatin1Encoding def");
        out.line("currentdict");
        out.line("end");
        // The re-encoded copy gets its own name, the one the strings ask for.
        out.line("/OCRB-ISOLatin1 exch definefont pop");
        font = "OCRB-ISOLatin1";
    }
    for (const zint_vector_string *s = m_vector->strings; s; s = s->next) {
        const QByteArray text = postScriptString(s->text);
        out.line("matrix currentmatrix");
        out.print("/%s findfont\n", font.constData());
        out.print("%.2f scalefont setfont\n", double(s->fsize));
        out.print(" 0 0 moveto %.2f %.2f translate %.2f rotate 0 0 moveto\n", double(s->x),
                  double(m_vector->height - s->y), double(-s->rotation));
        if (s->halign == 0 || s->halign == 2) {
            out.print(" (%s) stringwidth\n", text.constData());
            out.line("pop");
            out.line(s->halign == 0 ? "-2 div 0 rmoveto" : "neg 0 rmoveto");
        }
        out.print(" (%s) show\n", text.constData());
        out.line("setmatrix");
    }
}

} // namespace Zint
