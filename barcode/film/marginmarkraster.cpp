// The light-margin marks of raster films. The library draws the digits of

#include "barcode/film/filmwriter.h"
// its raster films from a bitmap font of its own that has no '<' or '>', so
// the marks are OCR-B outlines scaled to the height of the digits it drew.

#include "barcode/film/marginmarks.h"
#include "barcode/film/pdffilmfont.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <hb.h>

#include <algorithm>
#include <memory>

namespace Zint
{

namespace
{

// OCR-B, read once for the process: a batch of films draws the same glyphs.
class MarkFont
{
public:
    static const MarkFont *instance()
    {
        static const std::unique_ptr<MarkFont> font = open();
        return font.get();
    }
    ~MarkFont()
    {
        hb_font_destroy(m_font);
        hb_face_destroy(m_face);
    }
    MarkFont(const MarkFont &) = delete;
    MarkFont &operator=(const MarkFont &) = delete;

    hb_codepoint_t glyph(char character) const
    {
        hb_codepoint_t glyph = 0;
        hb_font_get_nominal_glyph(m_font, hb_codepoint_t(character), &glyph);
        return glyph;
    }
    hb_glyph_extents_t extents(hb_codepoint_t glyph) const
    {
        hb_glyph_extents_t extents{};
        hb_font_get_glyph_extents(m_font, glyph, &extents);
        return extents;
    }
    float advance(hb_codepoint_t glyph) const
    {
        return float(hb_font_get_glyph_h_advance(m_font, glyph));
    }
    QPainterPath outline(hb_codepoint_t glyph) const;

private:
    MarkFont(hb_face_t *face) : m_face(face), m_font(hb_font_create(face)) {}
    static std::unique_ptr<MarkFont> open()
    {
        for (const QString &path : ocrbFontFiles()) {
            hb_blob_t *blob = hb_blob_create_from_file_or_fail(QFile::encodeName(path).constData());
            if (!blob)
                continue;
            hb_face_t *face = hb_face_create(blob, 0);
            hb_blob_destroy(blob); // the face keeps its own reference
            if (hb_face_get_glyph_count(face) > 0)
                return std::unique_ptr<MarkFont>(new MarkFont(face));
            hb_face_destroy(face);
        }
        return nullptr;
    }

    hb_face_t *m_face;
    hb_font_t *m_font;
};

// The glyph's outline in font units, y upwards.
QPainterPath MarkFont::outline(hb_codepoint_t glyph) const
{
    static hb_draw_funcs_t *const funcs = [] {
        hb_draw_funcs_t *f = hb_draw_funcs_create();
        hb_draw_funcs_set_move_to_func(
            f,
            [](hb_draw_funcs_t *, void *path, hb_draw_state_t *, float x, float y, void *) {
                static_cast<QPainterPath *>(path)->moveTo(x, y);
            },
            nullptr, nullptr);
        hb_draw_funcs_set_line_to_func(
            f,
            [](hb_draw_funcs_t *, void *path, hb_draw_state_t *, float x, float y, void *) {
                static_cast<QPainterPath *>(path)->lineTo(x, y);
            },
            nullptr, nullptr);
        hb_draw_funcs_set_quadratic_to_func(
            f,
            [](hb_draw_funcs_t *, void *path, hb_draw_state_t *, float cx, float cy, float x,
               float y, void *) { static_cast<QPainterPath *>(path)->quadTo(cx, cy, x, y); },
            nullptr, nullptr);
        hb_draw_funcs_set_cubic_to_func(
            f,
            [](hb_draw_funcs_t *, void *path, hb_draw_state_t *, float c1x, float c1y, float c2x,
               float c2y, float x, float y,
               void *) { static_cast<QPainterPath *>(path)->cubicTo(c1x, c1y, c2x, c2y, x, y); },
            nullptr, nullptr);
        hb_draw_funcs_set_close_path_func(
            f,
            [](hb_draw_funcs_t *, void *path, hb_draw_state_t *, void *) {
                static_cast<QPainterPath *>(path)->closeSubpath();
            },
            nullptr, nullptr);
        hb_draw_funcs_make_immutable(f);
        return f;
    }();
    QPainterPath path;
    hb_font_get_glyph_shape(m_font, glyph, funcs, &path);
    return path;
}

// Rows [top, bottom] of the digits the library drew in columns [from, to):
// the first block of rows with ink met walking from one edge of the image,
// past paper and past rows inked right across (a box border).
struct RowBlock {
    int top = -1;
    int bottom = -1;
    bool found() const { return top >= 0; }
};

enum class Walk { Upwards, Downwards };

RowBlock digitRows(const RasterImage &image, int from, int to, Walk walk)
{
    from = std::max(0, from);
    to = std::min(image.width, to);
    RowBlock block;
    if (from >= to)
        return block;
    const int step = walk == Walk::Upwards ? -1 : 1;
    int first = -1;
    int last = -1;
    for (int y = walk == Walk::Upwards ? image.height - 1 : 0; y >= 0 && y < image.height;
         y += step) {
        const char *row = image.row(y);
        const auto inked = std::count(row + from, row + to, '1');
        if (inked > 0 && inked < to - from) {
            if (first < 0)
                first = y;
            last = y;
        } else if (first >= 0) {
            break;
        }
    }
    block.top = std::min(first, last);
    block.bottom = std::max(first, last);
    return block;
}

// Fills the glyph into the film: its advance box starts at `left` (pixels),
// its baseline lies where the digits' '0' sits on the bottom of `rows`, and
// it is scaled so that a '0' would be as high as the rows.
void drawGlyph(const MarkFont &font, char character, float left, const RowBlock &rows,
               RasterImage &image)
{
    const hb_glyph_extents_t zero = font.extents(font.glyph('0'));
    if (zero.height >= 0)
        return;
    const qreal scale = qreal(rows.bottom - rows.top + 1) / -zero.height;
    const qreal zeroBottom = zero.y_bearing + zero.height;
    const qreal baseline = rows.bottom + 1 + zeroBottom * scale;
    QTransform toPixels(scale, 0, 0, -scale, left, baseline);
    const QPainterPath path = toPixels.map(font.outline(font.glyph(character)));
    const QRect box = path.boundingRect().toAlignedRect() & QRect(0, 0, image.width, image.height);
    if (box.isEmpty())
        return;
    QImage mask(box.size(), QImage::Format_Grayscale8);
    mask.fill(0);
    {
        QPainter painter(&mask);
        painter.translate(-box.topLeft());
        painter.fillPath(path, Qt::white);
    }
    for (int y = 0; y < box.height(); ++y) {
        const uchar *in = mask.constScanLine(y);
        char *out = image.row(box.top() + y) + box.left();
        for (int x = 0; x < box.width(); ++x) {
            if (in[x] >= 128)
                out[x] = '1';
        }
    }
}

} // namespace

bool drawMarginMarks(const zint_symbol *symbol, RasterImage &image)
{
    const MarginMarkLayout layout = marginMarkLayout(symbol);
    if ((!layout.left && !layout.right) || !symbol->show_hrt)
        return true;
    const MarkFont *font = MarkFont::instance();
    if (!font)
        return false;
    // The library's pixels per module, also where it resampled its plot.
    const float pixels = 2.0f * std::max(0.5f, symbol->scale);
    const auto at = [pixels](float modules) { return int(modules * pixels); };
    // Columns of the main symbol's left half that hold digits and no guard.
    const RowBlock main = digitRows(image, at(layout.symbolStart + 12.0f),
                                    at(layout.symbolStart + 30.0f), Walk::Upwards);
    if (layout.left && main.found())
        drawGlyph(*font, '<', layout.leftEdge * pixels, main, image);
    if (!layout.right)
        return true;
    const RowBlock beside =
        layout.rightBesideAddOn
            ? digitRows(image, at(layout.addOnStart), at(layout.rightEdge - 5.0f), Walk::Downwards)
            : main;
    if (beside.found()) {
        const float width = font->advance(font->glyph('>')) *
                            float(beside.bottom - beside.top + 1) /
                            float(-font->extents(font->glyph('0')).height);
        drawGlyph(*font, '>', layout.rightEdge * pixels - width, beside, image);
    }
    return true;
}

namespace
{

// The raster margin marks of the film writer (filmwriter.h).
const bool rasterMarksRegistered = [] {
    guiFilmParts().rasterMarks = drawMarginMarks;
    return true;
}();

} // namespace

} // namespace Zint
