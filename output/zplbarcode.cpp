/*
 * Decides whether a barcode item can go out as the printer's own barcode command and, if so, works
 * out its place and size in dots. nativeContent maps the library's symbology and content to a
 * printer symbology, or to None. writeNativeBarcode then checks colours, border, bwr and turn,
 * encodes with the library renderer, and has fitSymbol repeat the painted fit. fitSymbol snaps the
 * module to whole dots and centres the printer's symbol on the painted bars. writeSymbol, the only
 * call that writes, runs after every check has passed; any refusal leaves the writer untouched so
 * the caller can print a picture instead.
 */
#include "output/zplbarcode.h"

#include "barcode/barcodesettingspush.h"
#include "barcode/dotgrid.h"
#include "barcode/zintrenderer.h"
#include "items/barcodeitem.h"
#include "output/zplplacement.h"
#include "output/zplwriter.h"

#include <zint.h>

#include <algorithm>
#include <cmath>

namespace Zpl
{
namespace
{

// The largest module the printer's barcode commands take, in dots.
constexpr int maxModuleDots = 10;

bool isPrintableAscii(const QString &text)
{
    // Only space through tilde passes; a tab, a newline or any non-ASCII character rejects the
    // whole content.
    return std::all_of(text.begin(), text.end(),
                       [](QChar c) { return c.unicode() >= 0x20 && c.unicode() < 0x7f; });
}

bool isDigits(const QString &text)
{
    // Empty text is not digits, so an empty value never becomes EAN, UPC or Interleaved 2 of 5.
    return !text.isEmpty() &&
           std::all_of(text.begin(), text.end(), [](QChar c) { return c >= '0' && c <= '9'; });
}

// EAN-13 or EAN-8 from the digits the library took: without a check digit
// when it computes one (`withCheck` false), else with it.
NativeContent eanContent(const QString &digits, bool withCheck)
{
    // For example, "5901234123457" with its check digit gives a length of 13 - 1 = 12, so it
    // becomes EAN-13 with the first 12 digits; the printer adds the check digit itself. Any other
    // length gives None.
    const int length = digits.size() - (withCheck ? 1 : 0);
    if (!isDigits(digits))
        return {};
    if (length == 12)
        return {Symbology::Ean13, digits.left(12)};
    if (length == 7)
        return {Symbology::Ean8, digits.left(7)};
    return {};
}

NativeContent upcContent(const QString &digits, bool withCheck)
{
    // Eleven data digits are needed: a 12-digit value with its check digit keeps its first 11
    // digits.
    if (!isDigits(digits) || digits.size() - (withCheck ? 1 : 0) != 11)
        return {};
    return {Symbology::UpcA, digits.left(11)};
}

NativeContent code39Content(const QString &content)
{
    // Upper case only: a single lower-case letter rejects the content.
    static const QString alphabet = QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ -.$/+%");
    const bool carried =
        !content.isEmpty() &&
        std::all_of(content.begin(), content.end(), [](QChar c) { return alphabet.contains(c); });
    return carried ? NativeContent{Symbology::Code39, content} : NativeContent{};
}

// The bars' extent in vector units: the foreground rectangles.
QRectF barsExtent(const zint_symbol &symbol, float *shortest)
{
    // Only rectangles of colour -1 or 7 count. shortest receives the least height among them; it
    // stays 0 when none is found, and the caller rejects that case through the empty extent.
    QRectF extent;
    *shortest = 0;
    for (const zint_vector_rect *r = symbol.vector->rectangles; r; r = r->next) {
        if (r->colour != -1 && r->colour != 7)
            continue;
        extent = extent.united(QRectF(r->x, r->y, r->width, r->height));
        // A shortest of 0 also means that no height has been taken yet.
        if (*shortest == 0 || r->height < *shortest)
            *shortest = r->height;
    }
    return extent;
}

bool isRetail(Symbology symbology)
{
    return symbology == Symbology::Ean13 || symbology == Symbology::Ean8 ||
           symbology == Symbology::UpcA;
}

bool isLinear(Symbology symbology)
{
    // Linear symbologies are given a bar height of their own; the others take their height from
    // the encoded rows.
    return symbology == Symbology::Code128 || symbology == Symbology::Code39 ||
           symbology == Symbology::Interleaved2of5 || isRetail(symbology);
}

// The symbol as the printer draws it: where its corner goes, its module
// and its bar (or row) height in dots.
struct Geometry {
    QPoint corner;
    int module = 1;
    int height = 1;
};

// Fits the encoded symbol into the item's rectangle as painting does, snaps
// its module to whole dots and centres the printer's symbol where the
// painted one would be.
std::optional<Geometry> fitSymbol(const BarcodeItem &item, const Zint::QZint &renderer,
                                  Symbology symbology, const Placement &placement)
{
    const zint_symbol *symbol = renderer.symbolRecord();
    const QSizeF vector(renderer.vectorWidth(), renderer.vectorHeight());
    const QRectF target = item.boundingRect();
    // Without the renderer's vector output there is nothing to measure, so the symbol is painted
    // instead.
    if (!symbol || !symbol->vector || vector.isEmpty() || target.isEmpty())
        return std::nullopt;
    float shortest = 0;
    const QRectF bars = barsExtent(*symbol, &shortest);
    if (bars.isEmpty())
        return std::nullopt;
    // The same uniform fit as painting uses: the smaller ratio, so the symbol fits both ways. A
    // 200 × 100 target and a 100 × 80 vector give min(2, 1.25) = 1.25.
    const double fit = std::min(target.width() / vector.width(), target.height() / vector.height());
    // One module in vector units, as painting takes it.
    const double moduleUnits = std::max(0.2f, symbol->scale * 2.0f);
    const double dotsPerVectorUnit = fit * placement.dotsPerUnit;
    Geometry geometry;
    // For example, 2 vector units per module at 1.4 dots per unit asks for 2.8 dots, which
    // snappedModule turns into a whole number of dots.
    geometry.module = DotGrid::snappedModule(moduleUnits * dotsPerVectorUnit);
    // Widths use this snapped ratio, so the printer's bars are as wide as whole-dot modules make
    // them. The bar height of linear symbols uses the unsnapped ratio instead, which keeps the
    // painted height.
    const double snapped = geometry.module / moduleUnits; // dots per vector unit after snapping
    if (symbology == Symbology::Pdf417)
        geometry.height = int(std::lround(bars.height() / std::max(1, symbol->rows) * snapped));
    else
        geometry.height =
            int(std::lround((isRetail(symbology) ? shortest : bars.height()) * dotsPerVectorUnit));
    // This is where painting puts the vector's top-left so that the fitted symbol is centred in
    // the item's rectangle; the bars are then placed relative to it in item units.
    const QPointF origin = target.center() - QPointF(vector.width(), vector.height()) * fit / 2;
    const QRectF barsLocal(origin + bars.topLeft() * fit, bars.size() * fit);
    const QPointF centre = placement.toDots.map(barsLocal.center());
    QSizeF size(bars.width() * snapped,
                isLinear(symbology) ? geometry.height : bars.height() * snapped);
    // The printer measures a turned symbol across its own turn, so width and height swap for the
    // two sideways turns.
    if (placement.sideways())
        size.transpose();
    // The corner is the painted bars' centre less half the printer symbol's size. Snapping may
    // change the width, but the centre stays where painting puts it.
    geometry.corner = (centre - QPointF(size.width(), size.height()) / 2).toPoint();
    return geometry;
}

void writeSymbol(const NativeContent &native, const Geometry &g, Turn turn, bool text,
                 Writer &writer)
{
    switch (native.symbology) {
    case Symbology::Code128:
        return writer.code128(g.corner, turn, g.module, g.height, text, native.data);
    case Symbology::Ean13:
        return writer.ean13(g.corner, turn, g.module, g.height, text, native.data);
    case Symbology::Ean8:
        return writer.ean8(g.corner, turn, g.module, g.height, text, native.data);
    case Symbology::UpcA:
        return writer.upcA(g.corner, turn, g.module, g.height, text, native.data);
    case Symbology::Code39:
        return writer.code39(g.corner, turn, g.module, g.height, text, native.data);
    case Symbology::Interleaved2of5:
        return writer.interleaved2of5(g.corner, turn, g.module, g.height, text, native.data);
    case Symbology::QrCode:
        // The QR call takes no turn; writeNativeBarcode refuses a turned QR code before this is
        // reached.
        return writer.qrCode(g.corner, g.module, native.data);
    case Symbology::DataMatrix:
        return writer.dataMatrix(g.corner, turn, g.module, native.data);
    case Symbology::Pdf417:
        return writer.pdf417(g.corner, turn, g.module, g.height, native.data);
    case Symbology::Aztec:
        return writer.aztec(g.corner, turn, g.module, native.data);
    case Symbology::None:
        break;
    }
}

} // namespace

NativeContent nativeContent(int librarySymbology, int inputMode, const QString &content)
{
    // GS1 mode, empty content or characters outside printable ASCII always give None, whatever the
    // symbology.
    if (inputMode == GS1_MODE || !isPrintableAscii(content) || content.isEmpty())
        return {};
    switch (librarySymbology) {
    case BARCODE_CODE128:
        return {Symbology::Code128, content};
    case BARCODE_EANX:
        // With 13 or 8 characters the last one is taken as the check digit, otherwise there is
        // none; 7 digits give EAN-8, while 10 digits give None.
        return content.size() == 13 || content.size() == 8 ? eanContent(content, true)
                                                           : eanContent(content, false);
    case BARCODE_EANX_CHK:
        return eanContent(content, true);
    case BARCODE_UPCA:
        // Twelve characters are taken as 11 data digits plus a check digit.
        return upcContent(content, content.size() == 12);
    case BARCODE_UPCA_CHK:
        return upcContent(content, true);
    case BARCODE_CODE39:
        return code39Content(content);
    case BARCODE_C25INTER:
        if (!isDigits(content))
            return {};
        // The library puts a 0 before an odd count of digits; so does this.
        return {Symbology::Interleaved2of5,
                content.size() % 2 ? QLatin1Char('0') + content : content};
    case BARCODE_QRCODE:
        return {Symbology::QrCode, content};
    case BARCODE_DATAMATRIX:
        return {Symbology::DataMatrix, content};
    case BARCODE_PDF417:
        return {Symbology::Pdf417, content};
    case BARCODE_AZTEC:
        return {Symbology::Aztec, content};
    default:
        return {};
    }
}

bool writeNativeBarcode(const BarcodeItem &item, const MergeRecord *record,
                        const Placement &placement, Writer &writer)
{
    const BarcodeSettings settings = item.mergedSettings(record);
    const NativeContent native =
        nativeContent(settings.barcode_type, settings.inputMode, settings.value);
    // The colour of Tbrush must print and that of Kbrush must not; with both dark, or both light,
    // the item is rasterised.
    const bool plainColours =
        printsAsInk(settings.Tbrush.color()) && !printsAsInk(settings.Kbrush.color());
    const bool bordered = settings.borderType != 0 && settings.borderWidth > 0;
    // A border, any bwr above 0, unprintable colours or a turned QR code each send the item to the
    // picture path.
    if (native.symbology == Symbology::None || !plainColours || bordered || settings.bwr > 0 ||
        (native.symbology == Symbology::QrCode && placement.turn != Turn::None))
        return false;
    Zint::QZint renderer;
    pushBarcodeSettings(renderer, settings, item.barcodeKind(), BarcodeOutput::Paint);
    if (!renderer.encode())
        return false; // painted as a picture, which shows the library's message
    const std::optional<Geometry> geometry = fitSymbol(item, renderer, native.symbology, placement);
    // A module wider than maxModuleDots is past what the printer's commands take, so the item is
    // printed as a picture.
    if (!geometry || geometry->module > maxModuleDots)
        return false;
    // Only one-dimensional kinds follow showText; every other kind passes true.
    const bool text = item.barcodeKind() != BarcodeItemKind::Oned || settings.showText;
    writeSymbol(native, *geometry, placement.turn, text, writer);
    return true;
}

} // namespace Zpl
