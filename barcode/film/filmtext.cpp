/*
 * Helpers for the human-readable text of vector films. They pick the font name, tell whether any
 * string needs a Latin-1 font, and escape UTF-8 text for PostScript string literals or XML.
 */
#include "barcode/film/filmtext.h"

namespace Zint
{

bool filmTextIsBold(const zint_symbol *symbol)
{
    if (!(symbol->output_options & BOLD_TEXT)) {
        return false;
    }
    // EAN/UPC symbols are recognised by the extendable capability; for them bold also needs small
    // text.
    const bool eanUpc = ZBarcode_Cap(symbol->symbology, ZINT_CAP_EXTENDABLE) != 0;
    return !eanUpc || (symbol->output_options & SMALL_TEXT);
}

QByteArray filmFontName(const zint_symbol *symbol)
{
    return filmTextIsBold(symbol) ? QByteArrayLiteral("OCRB-Bold") : QByteArrayLiteral("OCRB");
}

bool filmTextsNeedLatin1(const zint_vector *vector)
{
    // Walks the linked list of strings; an empty list gives false.
    for (const zint_vector_string *s = vector->strings; s; s = s->next) {
        for (const unsigned char *c = s->text; *c; ++c) {
            if (*c >= 0x80) {
                return true;
            }
        }
    }
    return false;
}

QByteArray postScriptString(const unsigned char *utf8)
{
    QByteArray out;
    for (const unsigned char *c = utf8; *c; ++c) {
        // Parentheses and backslashes delimit or escape PostScript strings, so each gets a
        // backslash.
        if (*c == '(' || *c == ')' || *c == '\\') {
            out.append('\\');
            out.append(char(*c));
        } else if (*c < 0x80) {
            out.append(char(*c));
        } else if ((*c == 0xC2 || *c == 0xC3) && c[1] >= 0x80 && c[1] < 0xC0) {
            // U+0080..U+00FF: the Latin-1 byte itself.
            out.append(char(*c == 0xC2 ? c[1] : c[1] + 0x40));
            // Skips the continuation byte just used. Example: "é" is C3 A9, and A9 + 0x40 gives
            // E9.
            ++c;
        }
        // Any other non-ASCII byte has no Latin-1 form and is left out.
    }
    return out;
}

QByteArray xmlEscaped(const unsigned char *utf8)
{
    QByteArray out;
    // Only the five XML special characters are replaced; every other byte, UTF-8 included, is
    // copied as is.
    for (const unsigned char *c = utf8; *c; ++c) {
        switch (*c) {
        case '>':
            out.append("&gt;");
            break;
        case '<':
            out.append("&lt;");
            break;
        case '&':
            out.append("&amp;");
            break;
        case '"':
            out.append("&quot;");
            break;
        case '\'':
            out.append("&apos;");
            break;
        default:
            out.append(char(*c));
        }
    }
    return out;
}

} // namespace Zint
