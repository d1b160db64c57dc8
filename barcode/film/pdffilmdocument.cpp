/*
 * Builds a one-page PDF in memory with PoDoFo from a page the film writer prepared. When the page
 * has text, assemble embeds the OCR-B subset as a Type0 font with a CIDFontType0 descendant. It
 * also adds a widths array and a ToUnicode map, both taken from the font's record of used glyphs.
 * A spot ink becomes a Separation colour space. The content stream and the information entries are
 * added before the document is written. assemblePdfFilm turns PoDoFo errors into a message.
 */
#include "barcode/film/pdffilmdocument.h"

#include "barcode/film/pdffilmfont.h"

#include <podofo/podofo.h>

namespace Zint
{

namespace
{

using namespace PoDoFo;

// The components go in DeviceCMYK order: cyan, magenta, yellow, black.
PdfArray cmykArray(const FilmCmyk &cmyk)
{
    PdfArray array;
    array.push_back(PdfVariant(double(cmyk.cyan)));
    array.push_back(PdfVariant(double(cmyk.magenta)));
    array.push_back(PdfVariant(double(cmyk.yellow)));
    array.push_back(PdfVariant(double(cmyk.black)));
    return array;
}

// [/Separation /name /DeviceCMYK f]: full tint maps to the alternate CMYK,
// linearly (an exponential function with exponent 1).
PdfObject *separationSpace(PdfVecObjects &objects, const FilmInk &ink)
{
    PdfObject *function = objects.CreateObject();
    PdfDictionary &f = function->GetDictionary();
    f.AddKey(PdfName("FunctionType"), PdfVariant(pdf_int64(2)));
    PdfArray domain;
    domain.push_back(PdfVariant(pdf_int64(0)));
    domain.push_back(PdfVariant(pdf_int64(1)));
    f.AddKey(PdfName("Domain"), domain);
    // With C0 all zero and N 1, a tint t gives t times the alternate colour. For example, an
    // alternate of pure black at tint 0.5 gives 0 0 0 0.5.
    f.AddKey(PdfName("C0"), cmykArray({0.0f, 0.0f, 0.0f, 0.0f}));
    f.AddKey(PdfName("C1"), cmykArray(ink.alternate));
    f.AddKey(PdfName("N"), PdfVariant(pdf_int64(1)));

    PdfArray space;
    space.push_back(PdfName("Separation"));
    space.push_back(PdfName(ink.name.toStdString()));
    space.push_back(PdfName("DeviceCMYK"));
    space.push_back(function->Reference());
    // The array is its own object, and it refers to the function object created above.
    PdfObject *object = objects.CreateObject(space);
    return object;
}

QByteArray hex4(unsigned value)
{
    // Pads a value to four uppercase hex digits, so 42 becomes "002A".
    return QByteArray::number(value, 16).rightJustified(4, '0').toUpper();
}

// The map from glyphs back to characters, so that the text can be searched
// and copied.
QByteArray toUnicodeCMap(const PdfFilmFont &font)
{
    QByteArray cmap = "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
                      "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
                      "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
                      "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n";
    QList<QByteArray> entries;
    for (auto it = font.used().cbegin(); it != font.used().cend(); ++it) {
        // Two kinds of entry are left out. A character above 0xffff would not fit the four hex
        // digits. Glyph 0 is shared by every character without a glyph, so it stands for no single
        // character.
        if (it.value() > 0xffff || it.key() == 0) {
            continue;
        }
        // With Identity-H, the source code of each entry is the glyph number, and the destination
        // is the character recorded for it.
        entries << "<" + hex4(it.key()) + "> <" + hex4(unsigned(it.value())) + ">\n";
    }
    // At most 100 entries per block.
    for (int first = 0; first < entries.size(); first += 100) {
        // For example, 230 entries make blocks of 100, 100 and 30.
        const int count = std::min(100, int(entries.size()) - first);
        cmap += QByteArray::number(count) + " beginbfchar\n";
        for (int i = first; i < first + count; ++i) {
            cmap += entries.at(i);
        }
        cmap += "endbfchar\n";
    }
    cmap += "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
    return cmap;
}

void setStream(PdfObject *object, const QByteArray &bytes)
{
    object->GetStream()->Set(bytes.constData(), bytes.size());
}

// Type0 font over a CIDFontType0 whose program is the OpenType subset;
// Identity-H, so the text's two-byte codes are the glyph numbers.
PdfObject *embedFont(PdfVecObjects &objects, const PdfFilmFont &font, QString *error)
{
    const QByteArray program = font.subsetProgram();
    // Failing here stops assembly before any font object exists. The caller then returns false
    // with this message.
    if (program.isEmpty()) {
        *error = QStringLiteral("the OCR-B font could not be subset");
        return nullptr;
    }
    // The same subset name is used by the descriptor, the CID font and the Type0 font.
    const PdfName name(font.subsetName().toStdString());

    PdfObject *file = objects.CreateObject();
    file->GetDictionary().AddKey(PdfName("Subtype"), PdfName("OpenType"));
    setStream(file, program);

    PdfObject *descriptor = objects.CreateObject("FontDescriptor");
    PdfDictionary &d = descriptor->GetDictionary();
    d.AddKey(PdfName("FontName"), name);
    // Fixed pitch (1) and non-symbolic (32): OCR-B is monospaced Latin.
    d.AddKey(PdfName("Flags"), PdfVariant(pdf_int64(33)));
    PdfArray box;
    // boundingBox has already been scaled to PDF's 1000 units per em.
    for (const int edge : font.boundingBox()) {
        box.push_back(PdfVariant(pdf_int64(edge)));
    }
    d.AddKey(PdfName("FontBBox"), box);
    d.AddKey(PdfName("ItalicAngle"), PdfVariant(pdf_int64(0)));
    d.AddKey(PdfName("Ascent"), PdfVariant(pdf_int64(font.ascent())));
    d.AddKey(PdfName("Descent"), PdfVariant(pdf_int64(font.descent())));
    // The font's ascent also serves as the cap height.
    d.AddKey(PdfName("CapHeight"), PdfVariant(pdf_int64(font.ascent())));
    d.AddKey(PdfName("StemV"), PdfVariant(pdf_int64(80)));
    d.AddKey(PdfName("FontFile3"), file->Reference());

    PdfArray widths;
    // Each used glyph gets its own "glyph [width]" entry, in ascending glyph order because the map
    // is ordered. The widths are the same rounded thousandths that PdfFilmFont::width used to
    // align the text.
    for (auto it = font.used().cbegin(); it != font.used().cend(); ++it) {
        widths.push_back(PdfVariant(pdf_int64(it.key())));
        PdfArray one;
        one.push_back(PdfVariant(pdf_int64(font.advance(it.key()))));
        widths.push_back(one);
    }
    PdfObject *cidFont = objects.CreateObject("Font");
    PdfDictionary &c = cidFont->GetDictionary();
    c.AddKey(PdfName("Subtype"), PdfName("CIDFontType0"));
    c.AddKey(PdfName("BaseFont"), name);
    PdfDictionary system;
    system.AddKey(PdfName("Registry"), PdfString("Adobe"));
    system.AddKey(PdfName("Ordering"), PdfString("Identity"));
    system.AddKey(PdfName("Supplement"), PdfVariant(pdf_int64(0)));
    c.AddKey(PdfName("CIDSystemInfo"), system);
    c.AddKey(PdfName("FontDescriptor"), descriptor->Reference());
    c.AddKey(PdfName("W"), widths);

    PdfObject *toUnicode = objects.CreateObject();
    setStream(toUnicode, toUnicodeCMap(font));

    // This Type0 font is what the page resources name /F0, and what the content stream's text
    // operators select.
    PdfObject *type0 = objects.CreateObject("Font");
    PdfDictionary &t = type0->GetDictionary();
    t.AddKey(PdfName("Subtype"), PdfName("Type0"));
    t.AddKey(PdfName("BaseFont"), name);
    t.AddKey(PdfName("Encoding"), PdfName("Identity-H"));
    PdfArray descendants;
    descendants.push_back(cidFont->Reference());
    t.AddKey(PdfName("DescendantFonts"), descendants);
    t.AddKey(PdfName("ToUnicode"), toUnicode->Reference());
    return type0;
}

// PoDoFo reports failures by throwing, and the exception propagates to assemblePdfFilm.
bool assemble(const PdfFilmPage &page, QByteArray *bytes, QString *error)
{
    PdfMemDocument document;
    // OpenType font programs in PDF files need version 1.6.
    document.SetPdfVersion(ePdfVersion_1_6);
    PdfVecObjects &objects = document.GetObjects();
    // The media box is the page size in points, with its origin at the bottom left, as the
    // writer's flipped coordinates expect.
    PdfPage *pdfPage = document.CreatePage(PdfRect(0, 0, page.width, page.height));

    PdfDictionary &resources = pdfPage->GetResources()->GetDictionary();
    // A page without a font gets no Font resource, so its content must not use /F0.
    if (page.font) {
        PdfObject *font = embedFont(objects, *page.font, error);
        if (!font) {
            // embedFont has already set the message.
            return false;
        }
        PdfDictionary fonts;
        fonts.AddKey(PdfName("F0"), font->Reference());
        resources.AddKey(PdfName("Font"), fonts);
    }
    if (page.ink.isSpot()) {
        PdfDictionary spaces;
        // The resource name "Ink" is the one the writer's "/Ink cs" operator selects.
        spaces.AddKey(PdfName("Ink"), separationSpace(objects, page.ink)->Reference());
        resources.AddKey(PdfName("ColorSpace"), spaces);
    }
    setStream(pdfPage->GetContentsForAppending(), page.content);

    // Fixed information only: equal films make equal files.
    PdfDictionary &info = document.GetInfo()->GetObject()->GetDictionary();
    info.RemoveKey(PdfName("CreationDate"));
    // Entries are added in list order as PDF strings, under the names given.
    for (const auto &entry : page.info) {
        info.AddKey(PdfName(entry.first.toStdString()), PdfString(entry.second.toStdString()));
    }

    PdfRefCountedBuffer buffer;
    PdfOutputDevice device(&buffer);
    document.Write(&device);
    *bytes = QByteArray(buffer.GetBuffer(), int(device.GetLength()));
    return true;
}

} // namespace

bool assemblePdfFilm(const PdfFilmPage &page, QByteArray *bytes, QString *error)
{
    try {
        // Only PoDoFo errors are caught. On failure *bytes is left unchanged, because it is
        // assigned only after Write succeeds.
        return assemble(page, bytes, error);
    } catch (const PoDoFo::PdfError &failure) {
        *error = QStringLiteral("PDF: %1").arg(
            QString::fromUtf8(PoDoFo::PdfError::ErrorMessage(failure.GetError())));
        return false;
    }
}

} // namespace Zint
