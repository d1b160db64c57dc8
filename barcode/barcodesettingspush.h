#pragma once

// Pushes a barcode item's settings into a renderer, in the order the
// renderer expects them from each of the three barcode item kinds. The
// renderer only stores what it is given, but the order still decides which
// of the repeated option-2 and GS1 calls wins, and it differs between
// painting on the canvas and writing a film file:
//  - 1D items use their own font and text flag and always option 2 = 0;
//  - 2D items paint with their own option 2 and dot mode, text always on;
//  - product film items force option 2 = 2 for EAN/UPC; they paint with
//    their font but write film files with the renderer's font.
// The linear part of a composite goes with the content, for every kind and
// output (the renderer hands it only to composite symbologies).
// A template, so that tests can record the calls with a stand-in renderer.

enum class BarcodeItemKind { Oned, Twod, Jp };
enum class BarcodeOutput { Paint, Film };

// For ITF-14 (library symbology 89) option 2 is the check-digit switch: the
// product items' forced 2 would append a second check digit and so change
// the 14 digits the bars carry. It keeps the library's default 0 there.
constexpr bool optionTwoChangesData(int symbology)
{
    return symbology == 89;
}

template <class Renderer, class Settings>
void pushBarcodeSettings(Renderer &r, const Settings &s, BarcodeItemKind kind, BarcodeOutput out)
{
    const bool paint = out == BarcodeOutput::Paint;
    const bool oned = kind == BarcodeItemKind::Oned;
    const bool twod = kind == BarcodeItemKind::Twod;
    const bool jp = kind == BarcodeItemKind::Jp;

    r.setSymbol(s.barcode_type);
    r.setOption2(0);
    r.setText(s.value);
    r.setPrimary(s.primary);
    if (oned || (jp && paint))
        r.setFont(s.font);
    if (oned)
        r.setShowText(s.showText);
    r.setFgColor(s.Tbrush.color());
    r.setBgColor(s.Kbrush.color());

    r.setQuietZones(s.quietZones);
    r.setFontSetting(0);
    r.setNoQuietZones(s.noQuietZones);
    r.setGS1Parens(s.gs1Parens);
    r.setWhitespace(s.whitespace);
    r.setVWhitespace(s.vwhitespace);
    r.setBorderType(s.borderType);
    r.setBorderWidth(s.borderWidth);
    r.setCompliantHeight(s.compliantHeight);

    if (oned && paint)
        r.setOption2(0);
    else if ((jp && !optionTwoChangesData(s.barcode_type)) || (twod && paint))
        r.setOption2(2);

    r.setCMYK(s.cmyk);
    const bool bwrAfterCmyk = jp && paint;
    if (bwrAfterCmyk)
        r.setBwr(s.bwr);
    r.setGS1Parens(s.gs1Parens);
    r.setGS1NoCheck(s.gs1NoCheck);
    r.setInputMode(s.inputMode);

    if (twod) {
        r.setDotty(s.dotty);
        r.setOption2(s.option2);
    }

    r.setScale(s.scale);
    if (!bwrAfterCmyk)
        r.setBwr(s.bwr);
    r.setDotSize(s.dotSize);
}
