#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

#include <array>

struct hb_blob_t;
struct hb_face_t;
struct hb_font_t;

namespace Zint
{

// The OCR-B files to try, first the one MARQUETTA_OCRB_FONT names.
QStringList ocrbFontFiles();

// OCR-B for the human-readable text of PDF films, embedded as a subset: the
// font program keeps the glyphs the film's strings use and their original
// glyph numbers, which the text shows directly (Identity-H).
class PdfFilmFont
{
public:
    PdfFilmFont();
    ~PdfFilmFont();
    PdfFilmFont(const PdfFilmFont &) = delete;
    PdfFilmFont &operator=(const PdfFilmFont &) = delete;

    // Opens the installed OCR-B font (package fonts-ocr-b); false when there
    // is none, with the paths looked at in `error`.
    bool open(QString *error);

    // The glyph numbers of `text`, two bytes each, big-endian; records them
    // for the subset. Characters without a glyph in OCR-B get glyph 0.
    QByteArray glyphs(const QString &text);
    // Width of `text` at `size` points.
    double width(const QString &text, double size) const;

    // Font design units per em mapped to PDF's 1000.
    int advance(unsigned glyph) const;
    const QMap<unsigned, char32_t> &used() const { return m_used; }
    // The OpenType (CFF) program with only the recorded glyphs; empty when
    // subsetting fails.
    QByteArray subsetProgram() const;
    // The font's name with the subset tag PDF asks for ("ABCDEF+OCRB").
    QByteArray subsetName() const;

    // Font-wide metrics in PDF's 1000 units.
    int ascent() const;
    int descent() const;
    std::array<int, 4> boundingBox() const; // x0 y0 x1 y1

private:
    unsigned glyphOf(char32_t character) const;

    hb_blob_t *m_blob = nullptr;
    hb_face_t *m_face = nullptr;
    hb_font_t *m_font = nullptr;
    unsigned m_unitsPerEm = 1000;
    QMap<unsigned, char32_t> m_used; // glyph -> the character it shows
};

} // namespace Zint
