/*
 * Writes an Encapsulated PostScript film of a symbol. write() emits the DSC header, defines only
 * the drawing procedures the symbol needs, and paints the paper, then the bars, hexagons, circles
 * and texts. The library's vector has y growing downward from the top, so every shape is flipped
 * against the vector height into PostScript's bottom-up space. The current colour is state shared
 * between the steps: the ink is set before the bars, and steps that switch to another colour, such
 * as paper circles, set the ink back afterwards. Bars come from m_bars; when it reports them
 * snapped, they are written in whole device dots.
 */
#include "barcode/film/epswriter.h"

#include "barcode/barwidthreduction.h"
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

// Tells discs (width 0) from rings, so writeProcedures defines TD and TC only when one of them is
// drawn.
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

// Delegates with the default ink and a device resolution of 0, so no resolution comment is written
// and no snapping is asked for.
EpsWriter::EpsWriter(const zint_symbol *symbol, float settingsScale, float bwr)
    : EpsWriter(symbol, settingsScale, FilmOptions{bwr, FilmInk(), 0, false})
{
}

// m_bars is built from m_deviceDpi, so it relies on m_deviceDpi being initialised first, which
// member declaration order decides.
EpsWriter::EpsWriter(const zint_symbol *symbol, float settingsScale, const FilmOptions &options)
    : m_symbol(symbol), m_vector(symbol->vector), m_settingsScale(settingsScale),
      m_bwr(options.bwr), m_cmyk(symbol->output_options & CMYK_COLOUR), m_ink(options.ink),
      // Ultracode's colour groups each set their colour between the bars,
      // outside the dot scaling, so its films stay in points.
      m_deviceDpi(symbol->symbology == BARCODE_ULTRA ? 0 : options.deviceDpi),
      m_bars(symbol, options.bwr, m_deviceDpi)
{
}

QByteArray EpsWriter::write() const
{
    // The order matters: the procedures must be defined before any shape uses them, and the paper
    // must be painted before the bars so they cover it.
    FilmPrinter out;
    writeHeader(out);
    writeProcedures(out);
    writeBackground(out);
    if (m_symbol->symbology == BARCODE_ULTRA) {
        writeUltracodeRectangles(out);
    } else {
        writeInk(out);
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
    // printf turns %%%% into %%, the DSC comment prefix.
    out.print("%%%%Creator: %s %d.%d.%d\n", kCreator, kVersion[0], kVersion[1], kVersion[2]);
    out.print("%%%%Title: %s Generated Symbol\n", kCreator);
    // The module size of film at 100 %, whatever the magnification.
    out.line("%%X-dimension:0.3300000mm");
    out.line("%%Unit:1pt=0.35277778mm");
    out.print("%%%%Scale:%f\n", double(m_settingsScale * 2.0f));
    out.print("%%%%BWR:%f percent\n", double(m_bwr));
    if (m_deviceDpi > 0) {
        out.print("%%%%DeviceResolution:%d dpi\n", m_deviceDpi);
    }
    out.line("%%Pages: 0");
    // The box is rounded up to whole points so that it holds the whole symbol.
    out.print("%%%%BoundingBox: 0 0 %d %d\n", int(std::ceil(m_vector->width)),
              int(std::ceil(m_vector->height)));
    writeInkComments(out);
    out.line("%%EndComments");
}

void EpsWriter::writeProcedures(FilmPrinter &out) const
{
    if (hasCircleOfWidth(m_vector, false)) {
        out.line("/TD { newpath 0 360 arc fill } bind def");
    }
    if (hasCircleOfWidth(m_vector, true)) {
        // TC takes x y r w. It traces a circle of radius r, then one of radius r + w in the
        // opposite direction, so the fill leaves a ring between the two radii.
        out.line("/TC { newpath 4 1 roll 3 copy 0 360 arc closepath 4 -1 roll add 360 0 arcn "
                 "closepath fill } bind def");
    }
    if (m_vector->hexagons) {
        // TH moves to the last pair and draws lines back through the other five before filling.
        out.line("/TH { 0 setlinewidth moveto lineto lineto lineto lineto lineto closepath fill } "
                 "bind def");
    }
    out.line("/TB { 2 copy } bind def");
    // "h y TB x w TR" leaves a copy of h and y on the stack: TR rolls x and w up, moves to (x, y)
    // and draws w across and h up before filling, and TE pops the leftover pair.
    out.line("/TR { newpath 4 1 roll exch moveto 1 index 0 rlineto 0 exch rlineto neg 0 rlineto "
             "closepath fill } bind def");
    out.line("/TE { pop pop } bind def");
    out.line("newpath");
}

void EpsWriter::writeBackground(FilmPrinter &out) const
{
    const FilmColour paper = FilmColour::fromHex(m_symbol->bgcolour);
    if (!filmDrawsPaper(paper, m_ink)) {
        return;
    }
    writeColour(out, paper);
    // The paper covers the whole symbol from the origin, in points.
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
        // Components are divided by 256, so 255 gives 0.996, printed as 1.00.
        out.print("%.2f %.2f %.2f setrgbcolor\n", double(colour.red / 256.0f),
                  double(colour.green / 256.0f), double(colour.blue / 256.0f));
    }
}

// The DSC comments that tell a RIP or an imposition program which plates
// the film needs.
void EpsWriter::writeInkComments(FilmPrinter &out) const
{
    if (!m_ink.isSpot()) {
        return;
    }
    const QByteArray name =
        postScriptString(reinterpret_cast<const unsigned char *>(m_ink.name.constData()));
    out.print("%%%%DocumentCustomColors: (%s)\n", name.constData());
    out.print("%%%%CMYKCustomColor: %.4f %.4f %.4f %.4f (%s)\n", double(m_ink.alternate.cyan),
              double(m_ink.alternate.magenta), double(m_ink.alternate.yellow),
              double(m_ink.alternate.black), name.constData());
}

// The bars' colour: a Separation colour space at full tint for a spot ink,
// whose tint transform gives the alternate CMYK, else the process colour.
void EpsWriter::writeInk(FilmPrinter &out) const
{
    if (!m_ink.isSpot()) {
        writeColour(out, FilmColour::fromHex(m_symbol->fgcolour));
        return;
    }
    const QByteArray name =
        postScriptString(reinterpret_cast<const unsigned char *>(m_ink.name.constData()));
    // The tint transform maps a tint t to t·c, t·m, t·y and t·k, so "1 setcolor" gives exactly the
    // alternate CMYK.
    out.print("[/Separation (%s) cvn /DeviceCMYK {dup %.4f mul exch dup %.4f mul exch dup %.4f "
              "mul exch %.4f mul}] setcolorspace 1 setcolor\n",
              name.constData(), double(m_ink.alternate.cyan), double(m_ink.alternate.magenta),
              double(m_ink.alternate.yellow), double(m_ink.alternate.black));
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
        // colourIndex must lie in 1..8; writeUltracodeRectangles only passes that range.
        out.print("%s setcmykcolor\n", cmyk[colourIndex - 1]);
    } else {
        out.print("%s setrgbcolor\n", rgb[colourIndex - 1]);
    }
}

void EpsWriter::writeRectangle(FilmPrinter &out, const FilmBar &bar) const
{
    if (m_bars.snapped()) {
        // In device dots, inside the scaling writeRectangles sets up.
        const long height = m_bars.dots(bar.height);
        // The bottom edge is the vector height minus y minus height, each converted to dots on its
        // own, so bars that share an edge keep it after rounding.
        out.print("%ld %ld TB %ld %ld TR\n", height,
                  m_bars.dots(m_vector->height) - m_bars.dots(bar.y) - height, m_bars.dots(bar.x),
                  m_bars.dots(bar.width));
    } else {
        // Flipped into bottom-up space, e.g. vector height 50, bar y 10 and height 20 give a
        // bottom edge at 20.
        out.print("%.2f %.2f TB %.2f %.2f TR\n", double(bar.height),
                  double((m_vector->height - bar.y) - bar.height), double(bar.x),
                  double(bar.width));
    }
    out.line("TE");
}

void EpsWriter::writeRectangles(FilmPrinter &out) const
{
    if (m_bars.snapped()) {
        // Whole device dots are exact in the file whatever the resolution.
        out.line("gsave");
        // Scaling by 72/dpi makes one unit one device dot, e.g. 0.03 pt at 2400 dpi. grestore
        // below restores points for the steps that follow.
        out.print("72 %d div dup scale\n", m_deviceDpi);
    }
    for (const zint_vector_rect *rect = m_vector->rectangles; rect; rect = rect->next) {
        writeRectangle(out, m_bars.bar(*rect));
    }
    if (m_bars.snapped()) {
        out.line("grestore");
    }
}

void EpsWriter::writeUltracodeRectangles(FilmPrinter &out) const
{
    bool inkWritten = false;
    for (const zint_vector_rect *rect = m_vector->rectangles; rect; rect = rect->next) {
        // Ink rectangles (colour -1) go first and are not narrowed; the ink is set only if there
        // is one.
        if (rect->colour == -1) {
            if (!inkWritten) {
                writeInk(out);
                inkWritten = true;
            }
            writeRectangle(out, m_bars.narrowed(*rect, 0.0f));
        }
    }
    // One pass per colour sets each colour at most once. Rectangles with a colour outside -1 and
    // 1..8 are never drawn.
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
            writeRectangle(out, m_bars.narrowed(*rect, m_bars.colourReduction(*rect)));
        }
    }
}

void EpsWriter::writeHexagons(FilmPrinter &out) const
{
    for (const zint_vector_hexagon *hex = m_vector->hexagons; hex; hex = hex->next) {
        const float radius = hex->diameter / 2.0f;
        const float halfRadius = radius / 2.0f;
        const float halfSqrt3Radius = float(0.43301270189221932338 * double(hex->diameter));
        // Flipped as the bars are; the corners start at the top vertex and run clockwise.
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
    const FilmColour paper = FilmColour::fromHex(m_symbol->bgcolour);
    for (const zint_vector_circle *circle = m_vector->circles; circle; circle = circle->next) {
        // A nonzero colour draws the circle in paper colour, and the ink is set back after it for
        // the shapes that follow.
        if (circle->colour) {
            writeColour(out, paper);
        }
        // The radius passed on is half the diameter less the width; TC fills outward from it by
        // the width.
        const float radius = 0.5f * (circle->diameter - circle->width);
        const double flippedY = double(m_vector->height - circle->y);
        if (circle->width != 0.0f) {
            out.print("%.2f %.2f %.3f %.3f TC\n", double(circle->x), flippedY, double(radius),
                      double(circle->width));
        } else {
            out.print("%.2f %.2f %.2f TD\n", double(circle->x), flippedY, double(radius));
        }
        if (circle->colour) {
            writeInk(out);
        }
    }
}

void EpsWriter::writeTexts(FilmPrinter &out) const
{
    if (!m_vector->strings) {
        return;
    }
    QByteArray font = filmFontName(m_symbol);
    // The font is re-encoded only when some string needs Latin-1 characters.
    if (filmTextsNeedLatin1(m_vector)) {
        out.print("/%s findfont\n", font.constData());
        out.line("dup length dict begin");
        // Copies every font dictionary entry except FID, which definefont builds anew.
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
        // The current matrix is pushed and restored by setmatrix, so one string's translate and
        // rotate never carry over to the next.
        out.line("matrix currentmatrix");
        out.print("/%s findfont\n", font.constData());
        out.print("%.2f scalefont setfont\n", double(s->fsize));
        // The vector's rotation is clockwise and PostScript's counter-clockwise, so it is negated.
        out.print(" 0 0 moveto %.2f %.2f translate %.2f rotate 0 0 moveto\n", double(s->x),
                  double(m_vector->height - s->y), double(-s->rotation));
        // stringwidth pushes x and y, and pop drops y. Centred text (0) moves back half the width,
        // right-aligned text (2) the whole width, and left-aligned text starts at x.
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
