#include "barcode/film/marginmarks.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace Zint
{

namespace
{

enum class RetailKind { None, Ean13, Ean8, UpcA, UpcE };

// The library's own record of the symbol tells EAN-13 from EAN-8 (and a lone
// add-on): the digits of the main symbol before any '+'.
RetailKind retailKindOf(const zint_symbol *symbol)
{
    switch (symbol->symbology) {
    case BARCODE_UPCA:
    case BARCODE_UPCA_CHK:
        return RetailKind::UpcA;
    case BARCODE_UPCE:
    case BARCODE_UPCE_CHK:
        return RetailKind::UpcE;
    case BARCODE_ISBNX:
        return RetailKind::Ean13;
    case BARCODE_EANX:
    case BARCODE_EANX_CHK: {
        const char *text = reinterpret_cast<const char *>(symbol->text);
        const size_t digits = std::strcspn(text, "+");
        return digits == 13 ? RetailKind::Ean13 : digits == 8 ? RetailKind::Ean8 : RetailKind::None;
    }
    default:
        return RetailKind::None;
    }
}

// Modules of the main symbol and of its quiet zones as GS1 sets them (and as
// the library leaves them by default): left, right, right after an add-on.
struct RetailGeometry {
    int width;
    int leftQuiet;
    int rightQuiet;
};

RetailGeometry geometryOf(RetailKind kind)
{
    switch (kind) {
    case RetailKind::Ean13:
        return {95, 11, 7};
    case RetailKind::Ean8:
        return {67, 7, 7};
    case RetailKind::UpcA:
        return {95, 9, 9};
    default:
        return {51, 9, 7};
    }
}

constexpr int kAddOnQuiet = 5;

int addOnWidth(const zint_symbol *symbol)
{
    const char *plus = std::strchr(reinterpret_cast<const char *>(symbol->text), '+');
    if (!plus)
        return 0;
    return std::strlen(plus + 1) <= 2 ? 20 : 47;
}

// Vector units per module: the library multiplies its module coordinates so.
float vectorModule(const zint_symbol *symbol)
{
    return std::max(0.2f, symbol->scale * 2.0f);
}

// The digits a mark stands beside: the largest string over the main symbol
// (UPC's outer digits are smaller), or the add-on's string.
const zint_vector_string *digitsBetween(const zint_vector *vector, float from, float to)
{
    const zint_vector_string *found = nullptr;
    for (const zint_vector_string *s = vector->strings; s; s = s->next) {
        if (s->x > from && s->x < to && (!found || s->fsize > found->fsize))
            found = s;
    }
    return found;
}

void appendMark(zint_vector *vector, const zint_vector_string &digits, float x, char glyph,
                int halign)
{
    auto *mark = static_cast<zint_vector_string *>(std::calloc(1, sizeof(zint_vector_string)));
    auto *text = static_cast<unsigned char *>(std::calloc(2, 1));
    if (!mark || !text) {
        std::free(mark);
        std::free(text);
        return;
    }
    text[0] = static_cast<unsigned char>(glyph);
    mark->x = x;
    mark->y = digits.y;
    mark->fsize = digits.fsize;
    mark->width = digits.length > 0 ? digits.width / float(digits.length) : digits.fsize;
    mark->length = 1;
    mark->halign = halign;
    mark->text = text;
    // The library frees the strings of its vector with free(), as they
    // were allocated here.
    zint_vector_string **end = &vector->strings;
    while (*end)
        end = &(*end)->next;
    *end = mark;
}

} // namespace

bool takesMarginMarks(int symbology)
{
    switch (symbology) {
    case BARCODE_EANX:
    case BARCODE_EANX_CHK:
    case BARCODE_ISBNX:
    case BARCODE_UPCA:
    case BARCODE_UPCA_CHK:
    case BARCODE_UPCE:
    case BARCODE_UPCE_CHK:
        return true;
    default:
        return false;
    }
}

int withMarginMarkQuietZones(int symbology, int outputOptions)
{
    if (!takesMarginMarks(symbology))
        return outputOptions;
    return (outputOptions | BARCODE_QUIET_ZONES) & ~BARCODE_NO_QUIET_ZONES;
}

MarginMarkLayout marginMarkLayout(const zint_symbol *symbol)
{
    MarginMarkLayout layout;
    const RetailKind kind = retailKindOf(symbol);
    if (kind == RetailKind::None)
        return layout;
    const RetailGeometry geometry = geometryOf(kind);
    const int addOn = addOnWidth(symbol);
    const bool box = symbol->output_options & BARCODE_BOX;
    layout.symbolStart =
        float(symbol->whitespace_width + geometry.leftQuiet + (box ? symbol->border_width : 0));
    layout.mainEnd = layout.symbolStart + float(geometry.width);
    const float symbolEnd = layout.symbolStart + float(symbol->width);
    layout.leftEdge = layout.symbolStart - float(geometry.leftQuiet);
    layout.rightEdge = symbolEnd + float(addOn ? kAddOnQuiet : geometry.rightQuiet);
    layout.left = kind == RetailKind::Ean8;
    layout.right = addOn || kind == RetailKind::Ean13 || kind == RetailKind::Ean8;
    layout.rightBesideAddOn = addOn;
    layout.addOnStart = addOn ? symbolEnd - float(addOn) : 0.0f;
    return layout;
}

void addMarginMarks(zint_symbol *symbol)
{
    zint_vector *vector = symbol->vector;
    if (!vector || !symbol->show_hrt || symbol->rows != 1)
        return;
    const MarginMarkLayout layout = marginMarkLayout(symbol);
    const float module = vectorModule(symbol);
    const zint_vector_string *main =
        digitsBetween(vector, layout.symbolStart * module, layout.mainEnd * module);
    const zint_vector_string *addOn =
        layout.rightBesideAddOn
            ? digitsBetween(vector, layout.addOnStart * module, layout.rightEdge * module)
            : main;
    if (layout.left && main)
        appendMark(vector, *main, layout.leftEdge * module, '<', 1);
    if (layout.right && addOn)
        appendMark(vector, *addOn, layout.rightEdge * module, '>', 2);
}

} // namespace Zint
