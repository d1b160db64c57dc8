/*
 * Wraps a HarfBuzz face of OCR-B for PDF text. open loads the first candidate file that parses as
 * a font with glyphs, and every other method needs a successful open. glyphs turns text into
 * two-byte glyph codes and records each glyph with its character. subsetProgram, subsetName and
 * the document's widths and ToUnicode map read that record, so all strings must pass through
 * glyphs first. Metrics come back in PDF's 1000 units per em.
 */
#include "barcode/film/pdffilmfont.h"

#include <QCryptographicHash>
#include <QFile>
#include <QStringList>

#include <hb-subset.h>
#include <hb.h>

namespace Zint
{

namespace
{

int bigEndian16(const char *bytes)
{
    // Reads a signed big-endian 16-bit value. For example, the bytes 0xff 0x38 give -200.
    return qint16((quint8(bytes[0]) << 8) | quint8(bytes[1]));
}

} // namespace

// Where Debian's fonts-ocr-b puts the regular face; the environment may
// name another file (tests, other systems).
QStringList ocrbFontFiles()
{
    // The configured file comes first, then the fixed locations; open takes the first one that
    // works.
    QStringList paths;
    const QByteArray configured = qgetenv("MARQUETTA_OCRB_FONT");
    if (!configured.isEmpty()) {
        paths << QFile::decodeName(configured);
    }
    paths << QStringLiteral("/usr/share/fonts/opentype/ocr-b/OCRB.otf")
          << QStringLiteral("/usr/local/share/fonts/opentype/ocr-b/OCRB.otf")
          << QStringLiteral("/usr/share/fonts/truetype/ocr-b/OCRB.ttf");
    return paths;
}

PdfFilmFont::PdfFilmFont() = default;

PdfFilmFont::~PdfFilmFont()
{
    // The objects are released in the reverse order of their creation, since the font depends on
    // the face and the face on the blob.
    hb_font_destroy(m_font);
    hb_face_destroy(m_face);
    hb_blob_destroy(m_blob);
}

bool PdfFilmFont::open(QString *error)
{
    const QStringList candidates = ocrbFontFiles();
    for (const QString &path : candidates) {
        hb_blob_t *blob = hb_blob_create_from_file_or_fail(QFile::encodeName(path).constData());
        // The "or fail" variant returns null for a missing or unreadable file, so the next path is
        // tried.
        if (!blob) {
            continue;
        }
        hb_face_t *face = hb_face_create(blob, 0);
        // A file that is not a font still gives a face, but one with no glyphs, so a zero count
        // rejects it.
        if (hb_face_get_glyph_count(face) == 0) {
            hb_face_destroy(face);
            hb_blob_destroy(blob);
            continue;
        }
        m_blob = blob;
        m_face = face;
        m_font = hb_font_create(face);
        m_unitsPerEm = hb_face_get_upem(face);
        // Scaling to units per em makes HarfBuzz return design units. The metric methods then map
        // these to thousandths; for example, an advance of 1229 at 2048 units per em gives 600.
        hb_font_set_scale(m_font, int(m_unitsPerEm), int(m_unitsPerEm));
        return true;
    }
    // The error pointer may be null, in which case only false is returned.
    if (error) {
        *error = QStringLiteral("no OCR-B font (looked for %1)")
                     .arg(candidates.join(QStringLiteral(", ")));
    }
    return false;
}

unsigned PdfFilmFont::glyphOf(char32_t character) const
{
    hb_codepoint_t glyph = 0;
    if (!hb_font_get_nominal_glyph(m_font, character, &glyph)) {
        return 0;
    }
    return glyph;
}

QByteArray PdfFilmFont::glyphs(const QString &text)
{
    QByteArray codes;
    for (const uint character : text.toUcs4()) {
        const unsigned glyph = glyphOf(character);
        // The two bytes are high then low, so glyph 300 gives 0x01 0x2C.
        codes.append(char(glyph >> 8));
        codes.append(char(glyph & 0xff));
        // A glyph keeps the last character recorded for it, so glyph 0 ends up with the last
        // unmapped character.
        m_used.insert(glyph, character);
    }
    return codes;
}

int PdfFilmFont::advance(unsigned glyph) const
{
    const hb_position_t units = hb_font_get_glyph_h_advance(m_font, glyph);
    return int(qRound(units * 1000.0 / m_unitsPerEm));
}

double PdfFilmFont::width(const QString &text, double size) const
{
    double thousandths = 0;
    for (const uint character : text.toUcs4()) {
        // glyphOf is used here instead of glyphs, so measuring a string records nothing.
        thousandths += advance(glyphOf(character));
    }
    return thousandths * size / 1000.0;
}

QByteArray PdfFilmFont::subsetProgram() const
{
    hb_subset_input_t *input = hb_subset_input_create_or_fail();
    if (!input) {
        return QByteArray();
    }
    hb_set_t *glyphSet = hb_subset_input_glyph_set(input);
    hb_set_add(glyphSet, 0); // .notdef is always kept
    // The recorded glyphs are added to the glyph set.
    for (auto it = m_used.keyBegin(); it != m_used.keyEnd(); ++it) {
        hb_set_add(glyphSet, *it);
    }
    // The text addresses glyphs by their numbers in the whole font.
    hb_subset_input_set_flags(input, HB_SUBSET_FLAGS_RETAIN_GIDS);
    hb_face_t *subset = hb_subset_or_fail(m_face, input);
    hb_subset_input_destroy(input);
    if (!subset) {
        return QByteArray();
    }
    // The QByteArray copies the blob's data, so the blob and the subset face can be released
    // before returning.
    hb_blob_t *blob = hb_face_reference_blob(subset);
    unsigned length = 0;
    const char *data = hb_blob_get_data(blob, &length);
    const QByteArray program(data, int(length));
    hb_blob_destroy(blob);
    hb_face_destroy(subset);
    return program;
}

QByteArray PdfFilmFont::subsetName() const
{
    // Six capitals that follow from the glyphs used, so equal films are
    // equal files.
    QByteArray used;
    for (auto it = m_used.keyBegin(); it != m_used.keyEnd(); ++it) {
        // The map's keys come out in ascending order, so the same set of glyphs always gives the
        // same string; for example, glyphs 17 and 20 give "17,20,".
        used.append(QByteArray::number(*it)).append(',');
    }
    const QByteArray hash = QCryptographicHash::hash(used, QCryptographicHash::Sha1);
    QByteArray tag;
    for (int i = 0; i < 6; ++i) {
        // Each of the first six hash bytes, taken mod 26, picks one capital letter.
        tag.append(char('A' + quint8(hash.at(i)) % 26));
    }
    return tag + "+OCRB";
}

int PdfFilmFont::ascent() const
{
    hb_font_extents_t extents{};
    hb_font_get_h_extents(m_font, &extents);
    return int(qRound(extents.ascender * 1000.0 / m_unitsPerEm));
}

int PdfFilmFont::descent() const
{
    hb_font_extents_t extents{};
    hb_font_get_h_extents(m_font, &extents);
    return int(qRound(extents.descender * 1000.0 / m_unitsPerEm));
}

std::array<int, 4> PdfFilmFont::boundingBox() const
{
    // xMin, yMin, xMax, yMax of the 'head' table.
    hb_blob_t *head = hb_face_reference_table(m_face, HB_TAG('h', 'e', 'a', 'd'));
    unsigned length = 0;
    const char *data = hb_blob_get_data(head, &length);
    // This box is kept when the 'head' table is missing or too short.
    std::array<int, 4> box = {0, 0, 1000, 1000};
    // 44 bytes is the 36-byte offset plus four 2-byte values.
    if (length >= 44) {
        for (int i = 0; i < 4; ++i) {
            box[i] = qRound(bigEndian16(data + 36 + 2 * i) * 1000.0 / m_unitsPerEm);
        }
    }
    hb_blob_destroy(head);
    return box;
}

} // namespace Zint
