#pragma once

#include <QByteArray>
#include <QString>

struct zint_symbol;

namespace Zint
{

// Everything the library reads from a symbol record besides the content, as
// our settings give it. The renderer and the engine's own film program (which
// loads no GUI library, and so has no colours or fonts of Qt's) fill records
// through it alone, so that the same settings make the same record.
struct RecordSettings {
    int symbology = 20;
    int inputMode = 1; // UNICODE_MODE
    QString primary;   // the linear part, handed only to composites
    int option2 = 0;
    float scale = 1.0f;
    bool dotty = false;
    float dotSize = 0.8f;
    QByteArray fgColour = "000000"; // the library's colour text (colourText)
    QByteArray bgColour = "ffffff";
    bool cmyk = false;
    int borderType = 0; // 1 bind, 2 box
    int borderWidth = 0;
    int whitespace = 0;
    int vwhitespace = 0;
    int fontSetting = 0; // 1 bold, 2 small, 3 small bold
    bool showText = true;
    bool quietZones = false;
    bool noQuietZones = false;
    bool compliantHeight = false;
    bool gs1Parens = false;
    bool gs1NoCheck = false;
    bool marginMarks = false;
    float barHeight = 0.0f;
};

// The library's colour text of a colour given as red, green, blue and
// alpha: rrggbb, or rrggbbaa when not opaque.
QByteArray colourText(int red, int green, int blue, int alpha);

void applyRecordSettings(zint_symbol *symbol, const RecordSettings &settings);

// Copies `text` into a record's fixed-size field, cut to fit.
void copyRecordText(char *destination, size_t capacity, const QByteArray &text);

} // namespace Zint
