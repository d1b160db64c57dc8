/*
 * Turns a symbol's vector description into Enhanced Metafile bytes. write() sets a one-to-one
 * mapping in hundredths of a point, paints the paper, then the bars, hexagons, circles and texts,
 * and hands the collected records to EmfRecords::file, which puts the header in front. Drawing
 * goes through EmfCanvas, which keeps at most one brush and one pen alive in fixed handle slots
 * and keeps a brush for as long as the colour stays the same. Fonts take a third slot and are
 * created and deleted around each string. Shape coordinates are rounded through units(), and boxes
 * round each edge on its own.
 */
#include "barcode/film/emfwriter.h"

#include "barcode/barwidthreduction.h"
#include "barcode/film/emfrecords.h"
#include "barcode/film/filmbytes.h"
#include "barcode/film/filmcolour.h"
#include "barcode/film/filmtext.h"

#include <QPolygon>

#include <algorithm>
#include <cmath>

namespace Zint
{

namespace
{

// QPolygon::boundingRect() without Qt's GUI library, which the engine's
// film program does not load.
QRect boundsOf(const QPolygon &points)
{
    // An empty polygon gives a zero rectangle instead of reading first() on an empty list.
    if (points.isEmpty())
        return QRect(0, 0, 0, 0);
    QPoint least = points.first();
    QPoint most = least;
    for (const QPoint &point : points) {
        least = QPoint(std::min(least.x(), point.x()), std::min(least.y(), point.y()));
        most = QPoint(std::max(most.x(), point.x()), std::max(most.y(), point.y()));
    }
    // QRect(least, most) makes `most` the inclusive right and bottom corner, so the bounds that
    // appendRect writes end on the largest point itself, not one past it.
    return QRect(least, most);
}

// 72 points per inch times 100 gives 7200, so one reference-device pixel is one logical unit, a
// hundredth of a point.
constexpr int kDevicePixelsPerInch = 72 * EmfWriter::kUnitsPerPoint;
// Handle table slots: 0 is reserved, then one brush, one pen, one font.
constexpr uint32_t kBrushHandle = 1;
constexpr uint32_t kPenHandle = 2;
constexpr uint32_t kFontHandle = 3;
// Slot 0 plus the three slots above; the header reports this count as the handle table size.
constexpr int kHandles = 4;

// Rounds to the nearest hundredth of a point, e.g. 1.234 pt gives 123.
int32_t units(float points)
{
    return int32_t(std::lround(double(points) * EmfWriter::kUnitsPerPoint));
}

// Ultracode's fixed module colours 1..8: cyan, blue, magenta, red, yellow,
// green, black, white.
uint32_t ultracodeColour(int index)
{
    static const uint32_t colours[8] = {colourRef(0, 255, 255), colourRef(0, 0, 255),
                                        colourRef(255, 0, 255), colourRef(255, 0, 0),
                                        colourRef(255, 255, 0), colourRef(0, 255, 0),
                                        colourRef(0, 0, 0),     colourRef(255, 255, 255)};
    // index must lie in 1..8; writeRectangles only passes colours it has checked against that
    // range.
    return colours[index - 1];
}

uint32_t colourOf(const FilmColour &colour)
{
    return colourRef(colour.red, colour.green, colour.blue);
}

// Draws with one brush (or pen) at a time: created, selected, used, then
// released, so the handle table stays at one slot per kind.
class EmfCanvas
{
public:
    explicit EmfCanvas(EmfRecords &records) : m_records(records) {}

    void useBrush(uint32_t colour)
    {
        // m_brush holds the selected brush's colour, or -1 when none is held. A 32-bit colour can
        // never equal -1, so runs of shapes in one colour reuse the brush and add no records.
        if (m_brush == int64_t(colour)) {
            return;
        }
        // Slot 1 is reused for every brush, so the old one must be deleted before the new one is
        // created there.
        releaseBrush();
        QByteArray brush;
        appendUInt32(brush, kBrushHandle);
        appendUInt32(brush, 0); // solid
        appendUInt32(brush, colour);
        appendUInt32(brush, 0); // no hatch
        m_records.add(Emf::CreateBrushIndirect, brush);
        select(kBrushHandle);
        m_brush = colour;
    }

    void useOutline(uint32_t colour, int32_t width)
    {
        // A ring takes a fresh pen each time, because its width and colour can differ from the
        // last ring's.
        releasePen();
        QByteArray pen;
        appendUInt32(pen, kPenHandle);
        appendUInt32(pen, 0); // solid
        appendInt32(pen, width);
        appendInt32(pen, 0);
        appendUInt32(pen, colour);
        m_records.add(Emf::CreatePen, pen);
        select(kPenHandle);
        m_pen = true;
        // The brush goes too, and the null brush is selected even when none was held, so the
        // ellipse is only outlined and not filled. The next useBrush then has to create a brush
        // again, since m_brush is -1.
        releaseBrush();
        select(Emf::kNullBrush);
    }

    void releaseBrush()
    {
        if (m_brush < 0) {
            return;
        }
        // The object is swapped for a stock object before it is deleted, so a record never deletes
        // the object that is still selected.
        select(Emf::kNullBrush);
        remove(kBrushHandle);
        m_brush = -1;
    }

    void releasePen()
    {
        if (!m_pen) {
            return;
        }
        select(Emf::kNullPen);
        remove(kPenHandle);
        m_pen = false;
    }

    void rectangle(const QRect &box) { shape(Emf::Rectangle, box); }
    void ellipse(const QRect &box) { shape(Emf::Ellipse, box); }

    void polygon(const QPolygon &points)
    {
        QByteArray payload;
        appendRect(payload, boundsOf(points));
        appendUInt32(payload, uint32_t(points.size()));
        for (const QPoint &p : points) {
            appendInt32(payload, p.x());
            appendInt32(payload, p.y());
        }
        m_records.add(Emf::Polygon, payload);
    }

    void select(uint32_t object) { m_records.add(Emf::SelectObject, word(object)); }
    void remove(uint32_t handle) { m_records.add(Emf::DeleteObject, word(handle)); }
    // One-word payload, shared by the select, delete, text-colour and alignment records.
    static QByteArray word(uint32_t value)
    {
        QByteArray bytes;
        appendUInt32(bytes, value);
        return bytes;
    }

private:
    // Rectangles and ellipses take their box as left, top, right, bottom,
    // the right and bottom edges excluded.
    void shape(uint32_t type, const QRect &box)
    {
        QByteArray payload;
        appendInt32(payload, box.left());
        appendInt32(payload, box.top());
        // Right and bottom are one past the box, e.g. left 10 and width 5 write 10 and 15.
        appendInt32(payload, box.left() + box.width());
        appendInt32(payload, box.top() + box.height());
        m_records.add(type, payload);
    }

    EmfRecords &m_records;
    int64_t m_brush = -1;
    bool m_pen = false;
};

QRect boxOf(float x, float y, float width, float height)
{
    const int32_t left = units(x);
    const int32_t top = units(y);
    // Each edge is rounded on its own, so neighbouring boxes that share an edge meet exactly. E.g.
    // x 0.506 and width 0.508 give left 51 and right units(1.014) = 101, so the width is 50, where
    // rounding the width alone would give 51.
    return QRect(left, top, units(x + width) - left, units(y + height) - top);
}

void writeRectangles(EmfCanvas &canvas, const zint_symbol *symbol, float bwr)
{
    const zint_vector *vector = symbol->vector;
    const bool ultracode = symbol->symbology == BARCODE_ULTRA;
    const uint32_t ink = colourOf(FilmColour::fromHex(symbol->fgcolour));
    for (const zint_vector_rect *rect = vector->rectangles; rect; rect = rect->next) {
        // Only colours 1..8 get their own brushes; every other rectangle of an Ultracode symbol is
        // drawn in ink and is not cut.
        const bool coloured = ultracode && rect->colour >= 1 && rect->colour <= 8;
        // As in EPS films: Ultracode's coloured modules lose their share
        // without the half-width limit, its ink rectangles keep their width.
        const float module = vectorModule(symbol);
        const float cut = coloured    ? barReduction(rect->width, vector->width * 2.0f, module, bwr)
                          : ultracode ? 0.0f
                                      : barReduction(rect->width, vector->width, module, bwr);
        canvas.useBrush(coloured ? ultracodeColour(rect->colour) : ink);
        // The cut comes off both sides equally, e.g. a width of 1.0 with a cut of 0.2 starts 0.1
        // further right and is 0.8 wide, so the bar's centre stays put.
        canvas.rectangle(boxOf(rect->x + cut / 2.0f, rect->y, rect->width - cut, rect->height));
    }
}

void writeHexagons(EmfCanvas &canvas, const zint_symbol *symbol)
{
    const zint_vector *vector = symbol->vector;
    // The brush is set only when there is a hexagon, so no unused brush record is written.
    if (vector->hexagons) {
        canvas.useBrush(colourOf(FilmColour::fromHex(symbol->fgcolour)));
    }
    for (const zint_vector_hexagon *hex = vector->hexagons; hex; hex = hex->next) {
        const float radius = hex->diameter / 2.0f;
        const float half = radius / 2.0f;
        // diameter times √3/4 is the half-width of a hexagon with a point at top and bottom. The
        // six corners run from the top vertex clockwise. The metafile's y grows downward as the
        // vector's does, so nothing is flipped.
        const float across = float(0.43301270189221932338 * double(hex->diameter));
        QPolygon points;
        points << QPoint(units(hex->x), units(hex->y - radius))
               << QPoint(units(hex->x + across), units(hex->y - half))
               << QPoint(units(hex->x + across), units(hex->y + half))
               << QPoint(units(hex->x), units(hex->y + radius))
               << QPoint(units(hex->x - across), units(hex->y + half))
               << QPoint(units(hex->x - across), units(hex->y - half));
        canvas.polygon(points);
    }
}

void writeCircles(EmfCanvas &canvas, const zint_symbol *symbol)
{
    const uint32_t ink = colourOf(FilmColour::fromHex(symbol->fgcolour));
    const uint32_t paper = colourOf(FilmColour::fromHex(symbol->bgcolour));
    for (const zint_vector_circle *c = symbol->vector->circles; c; c = c->next) {
        // A nonzero colour marks a circle drawn in the paper colour, anything else is drawn in
        // ink.
        const uint32_t colour = c->colour ? paper : ink;
        // A circle with a width is a ring: its outline, centred on the radius.
        const float radius = 0.5f * (c->diameter - c->width);
        const QRect box = boxOf(c->x - radius, c->y - radius, 2 * radius, 2 * radius);
        if (c->width != 0.0f) {
            // The pen is released after each ring; useOutline has already released the brush, so a
            // disc that follows creates its own brush.
            canvas.useOutline(colour, units(c->width));
            canvas.ellipse(box);
            canvas.releasePen();
        } else {
            canvas.useBrush(colour);
            canvas.ellipse(box);
        }
    }
}

QByteArray fontRecord(const zint_symbol *symbol, float size, int rotation)
{
    QByteArray font;
    appendUInt32(font, kFontHandle);
    // A negative height asks for the character height rather than the cell height, so the font
    // size matches the em.
    appendInt32(font, -units(size)); // character height, the em of the font
    appendInt32(font, 0);
    // Tenths of a degree, counter-clockwise; the vector's rotation is clockwise.
    const int32_t escapement = ((360 - rotation % 360) % 360) * 10;
    appendInt32(font, escapement);
    appendInt32(font, escapement);
    // 700 and 400 are the bold and normal weights.
    appendInt32(font, filmTextIsBold(symbol) ? 700 : 400);
    font.append(char(0)); // italic
    font.append(char(0)); // underline
    font.append(char(0)); // strike-out
    font.append(char(1)); // default character set
    font.append(char(0)); // precisions, quality, pitch and family
    font.append(char(0));
    font.append(char(0));
    font.append(char(0));
    // The face name field holds 32 UTF-16 units; the ASCII name goes into the low bytes and the
    // zeros left over end the string.
    QByteArray face(64, '\0');
    const QByteArray name = "OCRB";
    for (int i = 0; i < name.size(); ++i) {
        face[2 * i] = name[i];
    }
    font.append(face);
    return font;
}

uint32_t alignmentOf(int halign)
{
    // halign 1 is left and 2 is right; anything else is centred. All three anchor on the baseline,
    // so the string's y is its baseline.
    switch (halign) {
    case 1:
        return Emf::kTextAlignLeft | Emf::kTextAlignBaseline;
    case 2:
        return Emf::kTextAlignRight | Emf::kTextAlignBaseline;
    default:
        return Emf::kTextAlignCenter | Emf::kTextAlignBaseline;
    }
}

QByteArray textRecord(const zint_vector_string &s)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(s.text));
    const int count = text.size();
    // Offsets count from the start of the record: 8 for type and size, 16 bounds, 4 mode, 8
    // scales, then 8 reference point, 4 count, 4 string offset, 4 options, 16 rectangle and 4
    // advance offset, 76 in all.
    constexpr int kStringOffset = 76;
    // Rounded up to whole words, e.g. 3 characters take 6 bytes and are padded to 8.
    const int stringBytes = ((count * 2 + 3) / 4) * 4;
    QByteArray payload;
    appendRect(payload, QRect()); // bounds not given
    appendUInt32(payload, 1);     // compatible graphics mode
    appendFloat(payload, 1.0f);
    appendFloat(payload, 1.0f);
    appendInt32(payload, units(s.x));
    appendInt32(payload, units(s.y));
    appendUInt32(payload, uint32_t(count));
    appendUInt32(payload, kStringOffset);
    appendUInt32(payload, 0); // no options
    appendInt32(payload, 0);  // no clipping rectangle
    appendInt32(payload, 0);
    appendInt32(payload, -1);
    appendInt32(payload, -1);
    // The advances start right after the padded string.
    appendUInt32(payload, uint32_t(kStringOffset + stringBytes));
    QByteArray utf16;
    for (const QChar c : text) {
        appendLittle16(utf16, c.unicode());
    }
    utf16.append(stringBytes - utf16.size(), '\0');
    payload.append(utf16);
    // Character advances spread the library's text width evenly.
    const int32_t total = units(s.width);
    for (int i = 0; i < count; ++i) {
        // Integer steps of the running total, so the advances sum exactly to the width. E.g. 1000
        // units over 3 characters give 333, 333 and 334. With no characters the loop never runs,
        // so nothing is divided by zero.
        appendInt32(payload, total * (i + 1) / count - total * i / count);
    }
    return payload;
}

void writeTexts(EmfRecords &records, EmfCanvas &canvas, const zint_symbol *symbol)
{
    const zint_vector *vector = symbol->vector;
    if (!vector->strings) {
        return;
    }
    // The text colour is set once, because every string is drawn in ink.
    records.add(Emf::SetTextColor,
                EmfCanvas::word(colourOf(FilmColour::fromHex(symbol->fgcolour))));
    for (const zint_vector_string *s = vector->strings; s; s = s->next) {
        // Each string gets its own font, because size and rotation can differ. The font is created
        // in slot 3, selected, used and deleted before the next one.
        records.add(Emf::ExtCreateFontIndirectW, fontRecord(symbol, s->fsize, s->rotation));
        canvas.select(kFontHandle);
        records.add(Emf::SetTextAlign, EmfCanvas::word(alignmentOf(s->halign)));
        records.add(Emf::ExtTextOutW, textRecord(*s));
        canvas.remove(kFontHandle);
    }
}

} // namespace

EmfWriter::EmfWriter(const zint_symbol *symbol, float bwr)
    : m_symbol(symbol), m_vector(symbol->vector), m_bwr(bwr)
{
}

QByteArray EmfWriter::write() const
{
    // Rounded up to whole units with a minimum of 1, e.g. 50.004 pt gives 5001.
    const int32_t width = std::max(1, int32_t(std::ceil(double(m_vector->width) * kUnitsPerPoint)));
    const int32_t height =
        std::max(1, int32_t(std::ceil(double(m_vector->height) * kUnitsPerPoint)));
    EmfRecords records;
    records.add(Emf::SetMapMode, EmfCanvas::word(Emf::kAnisotropic));
    QByteArray extent;
    appendInt32(extent, width);
    appendInt32(extent, height);
    // One logical unit per reference-device pixel: 1/100 pt.
    records.add(Emf::SetWindowExtEx, extent);
    // Window and viewport extents are equal, so logical units map one to one onto reference-device
    // pixels.
    records.add(Emf::SetViewportExtEx, extent);
    // A transparent background mode keeps text from filling its character cells.
    records.add(Emf::SetBkMode, EmfCanvas::word(Emf::kTransparent));
    EmfCanvas canvas(records);
    // With the null pen, filled shapes get no outline that would widen them past their boxes.
    canvas.select(Emf::kNullPen);
    const FilmColour paper = FilmColour::fromHex(m_symbol->bgcolour);
    if (!paper.isTransparent()) {
        canvas.useBrush(colourOf(paper));
        // The paper goes first so that every shape drawn later covers it.
        canvas.rectangle(QRect(0, 0, width, height));
    }
    writeRectangles(canvas, m_symbol, m_bwr);
    writeHexagons(canvas, m_symbol);
    writeCircles(canvas, m_symbol);
    // The brush is released before the texts, which use the text colour and need no brush.
    canvas.releaseBrush();
    writeTexts(records, canvas, m_symbol);
    // The bounds are the same box as the paper, and kHandles sizes the handle table for the three
    // slots in use.
    return records.file(QRect(0, 0, width, height), kDevicePixelsPerInch, kHandles,
                        QStringLiteral("MarquettaLabelView\0Generated Symbol"));
}

} // namespace Zint
