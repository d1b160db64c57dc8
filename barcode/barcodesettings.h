#pragma once

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QString>

// The barcode fields every shape item carries. Barcode items push them into a
// fresh renderer for every paint and every film export; the dialogs edit them
// in place. The defaults are the generic ones of a new item; each barcode item
// kind overrides content, symbology and font where it needs to.
struct BarcodeSettings {
    QString value = QStringLiteral("Marquetta2022");
    int barcode_type = 20; // library symbology number (Code 128)
    QFont font = defaultFont();
    QBrush Tbrush = QBrush(Qt::black);                  // bar colour
    QBrush Kbrush = QBrush(QColor(255, 255, 255, 255)); // space colour
    bool showText = true;
    bool cmyk = false;
    int borderType = 0;  // 0 none, 1 bind (above and below), 2 box
    int borderWidth = 0; // in modules; only 0..16 take effect
    int whitespace = 0;  // left and right, in modules
    int vwhitespace = 0; // above and below, in modules
    bool quietZones = true;
    bool noQuietZones = false;
    bool compliantHeight = false;
    bool gs1Parens = false;
    bool gs1NoCheck = false;
    bool dotty = false;
    float scale = 0.5f; // 0.5 is magnification 100 %
    float bwr = 0.0f;   // bar-width reduction, percent of each bar's width
    float dotSize = 1.0f;
    int option2 = 0;
    int inputMode = 0; // 0 DATA_MODE, 1 UNICODE_MODE, 2 GS1_MODE
    QString primary;   // linear part of a composite symbol (types 130-139)
    QString ink;       // spot ink of the bars on films; empty: process colour
    QColor inkAlternate = QColor::fromCmykF(0, 0, 0, 1); // the ink's look on screen, CMYK
    bool marginMarks = false;                            // "<" ">" light-margin marks of EAN/UPC
    // Sizing: the symbol prints at its magnification and the item's box
    // follows it, unless fitToBox squeezes or stretches it into the box.
    bool fitToBox = false;
    float barHeight = 0.0f; // bar height in modules; 0 is the library's default
    // EAN/UPC and ITF-14 content shorter than its symbology takes is padded
    // with leading zeros instead of refused.
    bool padZeros = false;
    // Where the symbol is scanned, which chooses the table of its size limits
    // (SymbolLimits::Application); 0 leaves it to the symbology.
    int application = 0;
    // Non-ASCII content of a symbology without a character-set switch (Code
    // 128) in data mode is its UTF-8 bytes; on, the scanners are set to read
    // them as UTF-8 and the content is carried. Off, readers take the bytes
    // for Latin-1, as the symbology defines them.
    bool utf8Bytes = false;
    float vectorWidth = 0.0f;  // size of the symbol last painted,
    float vectorHeight = 0.0f; // in library vector units (points)

    // Family "宋体", 19 point, bold: the text font of a new shape.
    static QFont defaultFont();
};
