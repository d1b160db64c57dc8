#include "barcode/film/svgwriter.h"

#include "barcode/barwidthreduction.h"
#include "barcode/film/filmcolour.h"
#include "barcode/film/filmprinter.h"
#include "barcode/film/filmtext.h"

#include <cmath>
#include <cstdio>

namespace Zint
{

namespace
{

const char kDescription[] = "MarquettaLabelView Generated Symbol";

void upperHex(const FilmColour &colour, char (&hex)[7])
{
    std::snprintf(hex, sizeof hex, "%02X%02X%02X", colour.red, colour.green, colour.blue);
}

// Ultracode's fixed module colours 1..8.
const char *ultracodeFill(int colourIndex)
{
    static const char *const fills[8] = {"00ffff", "0000ff", "ff00ff", "ff0000",
                                         "ffff00", "00ff00", "000000", "ffffff"};
    return colourIndex >= 1 && colourIndex <= 8 ? fills[colourIndex - 1] : nullptr;
}

const char *textAnchor(int halign)
{
    switch (halign) {
    case 1:
        return "start";
    case 2:
        return "end";
    default:
        return "middle";
    }
}

} // namespace

SvgWriter::SvgWriter(const zint_symbol *symbol, float bwr)
    : m_symbol(symbol), m_vector(symbol->vector), m_bwr(bwr)
{
    const FilmColour ink = FilmColour::fromHex(symbol->fgcolour);
    const FilmColour paper = FilmColour::fromHex(symbol->bgcolour);
    upperHex(ink, m_inkHex);
    upperHex(paper, m_paperHex);
    m_inkAlpha = ink.alpha;
    m_paperAlpha = paper.alpha;
    m_paperHidden = paper.isTransparent();
}

QByteArray SvgWriter::write() const
{
    FilmPrinter out;
    writeHeader(out);
    writeBackground(out);
    writeRectangles(out);
    writeHexagons(out);
    writeCircles(out);
    writeTexts(out);
    out.line("   </g>");
    out.line("</svg>");
    return out.bytes();
}

void SvgWriter::writeHeader(FilmPrinter &out) const
{
    out.line("<?xml version=\"1.0\" standalone=\"no\"?>");
    out.line("<!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 1.1//EN\"");
    out.line("   \"http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd\">");
    out.print("<svg width=\"%d\" height=\"%d\" version=\"1.1\"\n", int(std::ceil(m_vector->width)),
              int(std::ceil(m_vector->height)));
    out.line("   xmlns=\"http://www.w3.org/2000/svg\">");
    out.print("   <desc>%s\n", kDescription);
    out.line("   </desc>");
    out.line("");
    out.print("   <g id=\"barcode\" fill=\"#%s\">\n", m_inkHex);
}

void SvgWriter::writeInkOpacity(FilmPrinter &out) const
{
    if (m_inkAlpha != 0xff) {
        out.print(" opacity=\"%.3f\"", double(m_inkAlpha / 255.0f));
    }
}

void SvgWriter::writeBackground(FilmPrinter &out) const
{
    if (m_paperHidden) {
        return;
    }
    out.print("      <rect x=\"0\" y=\"0\" width=\"%d\" height=\"%d\" fill=\"#%s\"",
              int(std::ceil(m_vector->width)), int(std::ceil(m_vector->height)), m_paperHex);
    if (m_paperAlpha != 0xff) {
        out.print(" opacity=\"%.3f\"", double(m_paperAlpha / 255.0f));
    }
    out.line(" />");
}

void SvgWriter::writeRectangles(FilmPrinter &out) const
{
    for (const zint_vector_rect *rect = m_vector->rectangles; rect; rect = rect->next) {
        // Ultracode's coloured modules have no half-width limit, its ink
        // rectangles keep their width, as in EPS films.
        const bool ultracode = m_symbol->symbology == BARCODE_ULTRA;
        const float limit =
            ultracode && rect->colour != -1 ? 2.0f * m_vector->width : m_vector->width;
        const float cut = ultracode && rect->colour == -1
                              ? 0.0f
                              : barReduction(rect->width, limit, vectorModule(m_symbol), m_bwr);
        out.print("      <rect x=\"%.2f\" y=\"%.2f\" width=\"%.2f\" height=\"%.2f\"",
                  double(rect->x + cut / 2.0f), double(rect->y), double(rect->width - cut),
                  double(rect->height));
        if (const char *fill = rect->colour != -1 ? ultracodeFill(rect->colour) : nullptr) {
            out.print(" fill=\"#%s\"", fill);
        }
        writeInkOpacity(out);
        out.line(" />");
    }
}

void SvgWriter::writeHexagons(FilmPrinter &out) const
{
    for (const zint_vector_hexagon *hex = m_vector->hexagons; hex; hex = hex->next) {
        const float radius = hex->diameter / 2.0f;
        const float halfRadius = radius / 2.0f;
        const float halfSqrt3Radius = float(0.43301270189221932338 * double(hex->diameter));
        out.print("      <path d=\"M %.2f %.2f L %.2f %.2f L %.2f %.2f L %.2f %.2f L %.2f %.2f L "
                  "%.2f %.2f Z\"",
                  double(hex->x), double(hex->y + radius), double(hex->x + halfSqrt3Radius),
                  double(hex->y + halfRadius), double(hex->x + halfSqrt3Radius),
                  double(hex->y - halfRadius), double(hex->x), double(hex->y - radius),
                  double(hex->x - halfSqrt3Radius), double(hex->y - halfRadius),
                  double(hex->x - halfSqrt3Radius), double(hex->y + halfRadius));
        writeInkOpacity(out);
        out.line(" />");
    }
}

void SvgWriter::writeCircles(FilmPrinter &out) const
{
    for (const zint_vector_circle *circle = m_vector->circles; circle; circle = circle->next) {
        const double radius = double(circle->diameter / 2.0f);
        const char *const colour = circle->colour ? m_paperHex : m_inkHex;
        if (circle->width != 0.0f) {
            out.print("      <circle cx=\"%.2f\" cy=\"%.2f\" r=\"%.3f\" stroke=\"#%s\" "
                      "stroke-width=\"%.3f\" fill=\"none\"",
                      double(circle->x), double(circle->y), radius, colour, double(circle->width));
        } else {
            out.print("      <circle cx=\"%.2f\" cy=\"%.2f\" r=\"%.2f\"", double(circle->x),
                      double(circle->y), radius);
            if (circle->colour) {
                out.print(" fill=\"#%s\"", m_paperHex);
            }
        }
        writeInkOpacity(out);
        out.line(" />");
    }
}

void SvgWriter::writeTexts(FilmPrinter &out) const
{
    const bool bold = filmTextIsBold(m_symbol);
    for (const zint_vector_string *s = m_vector->strings; s; s = s->next) {
        out.print("      <text x=\"%.2f\" y=\"%.2f\" text-anchor=\"%s\"\n", double(s->x),
                  double(s->y), textAnchor(s->halign));
        out.print("         font-family=\"OCRB, sans-serif\" font-size=\"%.1f\"", double(s->fsize));
        if (bold) {
            out.append(" font-weight=\"bold\"");
        }
        writeInkOpacity(out);
        out.line(" >");
        out.append("         ");
        out.append(xmlEscaped(s->text));
        out.append('\n');
        out.line("      </text>");
    }
}

} // namespace Zint
