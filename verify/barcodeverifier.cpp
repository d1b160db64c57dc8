#include "verify/barcodeverifier.h"

#include "barcode/barcodesettings.h"
#include "barcode/zintrenderer.h"
#include "verify/contentcheck.h"
#include "verify/normalform.h"
#include "verify/reader.h"
#include "verify/symbolimage.h"
#include "verify/symbologyreading.h"

#include <QCoreApplication>
#include <zint.h>

namespace Verification
{
namespace
{

constexpr double kPointsPerInch = 72.0;

bool isGs1(const BarcodeSettings &settings, const SymbologyReading &reading)
{
    return (settings.inputMode & 7) == GS1_MODE || reading.form == NormalForm::Gs1;
}

ReadOptions readOptionsFor(const SymbologyReading &reading, const QString &expected, bool utf8Bytes)
{
    ReadOptions options;
    options.utf8 = utf8Bytes;
    options.formats = reading.formats;
    options.code39Extended = reading.symbology == BARCODE_EXCODE39;
    const ZXing::BarcodeFormats eanUpc = ZXing::BarcodeFormat::EAN13 | ZXing::BarcodeFormat::EAN8 |
                                         ZXing::BarcodeFormat::UPCA | ZXing::BarcodeFormat::UPCE;
    options.eanAddOn = reading.form == NormalForm::HumanReadable &&
                       expected.contains(QLatin1Char(' ')) && reading.formats.testFlags(eanUpc);
    return options;
}

QString tr(const char *text)
{
    return QCoreApplication::translate("Verification", text);
}

// A symbol that reads but whose modules are too few dots is at risk; one
// that does not read is told why, when that is the reason.
void judgeDots(Result &result, double moduleDots, int dpi)
{
    if (moduleDots >= kMinimumModuleDots)
        return;
    if (result.status != Status::Equal && result.status != Status::Unreadable)
        return;
    result.detail = tr("modules of only %1 printer dots (%2 dpi); at least 2 are needed")
                        .arg(moduleDots, 0, 'f', 1)
                        .arg(dpi);
    if (result.status == Status::Equal)
        result.status = Status::AtRisk;
}

void readBack(Result &result, const BarcodeSettings &settings, const SymbologyReading &reading,
              const zint_symbol *symbol, int dpi)
{
    const ReadPlan plan = planReading(settings, reading, symbol);
    result.expected = plan.expected;
    // Vector units are points: the module in dots of the output.
    const double moduleDots = moduleUnits(symbol) * dpi / kPointsPerInch;
    SymbolImageOptions image;
    image.bar = settings.Tbrush.color();
    image.space = settings.Kbrush.color();
    image.bwr = settings.bwr;
    image.pixelsPerModule = moduleDots;
    image.antialiased = false;
    image.stripOnly = reading.linear && symbol->rows == 1;
    const Reading found = readSymbol(symbolImage(symbol, image), plan.options);
    judgeReading(result, found.found, found.text, plan.gs1);
    judgeDots(result, moduleDots, dpi);
}

} // namespace

ReadPlan planReading(const BarcodeSettings &settings, const SymbologyReading &reading,
                     const zint_symbol *symbol)
{
    ReadPlan plan;
    plan.gs1 = isGs1(settings, reading);
    const EncodedText text{
        settings.value, QString::fromUtf8(reinterpret_cast<const char *>(symbol->text)), plan.gs1};
    plan.expected = expectedReading(reading.form, text);
    plan.options = readOptionsFor(reading, plan.expected, settings.utf8Bytes);
    return plan;
}

Result precheck(const BarcodeSettings &settings)
{
    Result result;
    result.symbology = settings.barcode_type;
    result.contrast = symbolContrast(settings.Tbrush.color(), settings.Kbrush.color());
    result.detail = contentNotCarried(settings.barcode_type, settings.inputMode, settings.value,
                                      settings.utf8Bytes);
    result.status = result.detail.isEmpty() ? Status::Equal : Status::ContentNotCarried;
    return result;
}

void judgeReading(Result &result, bool found, const QString &read, bool gs1)
{
    result.read = read;
    if (!found)
        result.status = Status::Unreadable;
    else if (comparable(read, gs1) == comparable(result.expected, gs1))
        result.status = Status::Equal;
    else
        result.status = Status::Different;
}

Result verifyBarcode(const BarcodeSettings &settings, BarcodeItemKind kind, BarcodeOutput output,
                     const zint_symbol *encoded, int outputDpi)
{
    Result result = precheck(settings);
    if (result.status == Status::ContentNotCarried)
        return result;

    Zint::QZint renderer;
    if (!encoded) {
        pushBarcodeSettings(renderer, settings, kind, output);
        if (!renderer.encode()) {
            result.status = Status::EncodingFailed;
            result.detail = renderer.userError();
            return result;
        }
        encoded = renderer.symbolRecord();
    }
    const SymbologyReading *reading = readingOf(settings.barcode_type);
    if (!reading) {
        result.status = Status::NotVerifiable;
        result.detail = whyNotVerifiable(settings.barcode_type);
        return result;
    }
    const QString gap = readerGap(settings.barcode_type, comparable(settings.value, true));
    if (!gap.isEmpty()) {
        result.status = Status::NotVerifiable;
        result.detail = gap;
        return result;
    }
    readBack(result, settings, *reading, encoded, outputDpi > 0 ? outputDpi : kDefaultOutputDpi);
    return result;
}

} // namespace Verification
