#pragma once

#include <QByteArray>
#include <QPoint>
#include <QSize>
#include <QString>

class QImage;

// The commands of the label language of thermal printers (ZPL II), written
// into one byte string; it knows the commands and their escaping, nothing
// of labels or items (see zpllabel.h for the walk over a label's items).
// Positions and sizes are in printer dots, from the label's top-left corner.
namespace Zpl
{

// The resolutions a thermal printer comes in, in dots per inch.
bool isPrinterResolution(int dotsPerInch);
constexpr int defaultDotsPerInch = 203;

// Dots along a length in millimetres at `dotsPerInch`, rounded.
int dotsFromMm(double mm, int dotsPerInch);
// The whole number of dots a barcode module of `moduleMm` prints with: the
// nearest, at least one (as on every other output that knows its dots).
int moduleDots(double moduleMm, int dotsPerInch);

// Field data as a field written after ^FH takes it: printable ASCII as it
// is, and as _XX (hex) the escape character "_" itself, the command
// prefixes "^" and "~", control characters and every byte of the UTF-8 form
// of other characters (labels are begun with ^CI28, UTF-8).
QByteArray escapedFieldData(const QString &text);

// Turn of a field: ZPL's N (none), R (90° clockwise), I (180°), B (270°).
enum class Turn { None, Right, Inverted, Bottom };
char turnLetter(Turn turn);

class Writer
{
public:
    // ^XA with UTF-8 field data, the print width and the label length; with
    // `gapSensing` also ^MNY: the labels are separated by gaps the printer
    // senses (a roll's page is the label, the gap is the printer's to feed).
    void beginLabel(const QSize &labelDots, bool gapSensing = false);
    // ^XZ.
    void endLabel();

    // A rectangle's outline `thickness` dots wide (filled when the
    // thickness reaches half its shorter side); `rounding` 0-8 rounds its
    // corners.
    void box(const QPoint &at, const QSize &size, int thickness, int rounding = 0);
    // An ellipse in the rectangle `size` at `at`.
    void ellipse(const QPoint &at, const QSize &size, int thickness);
    // A diagonal line across the rectangle at `at`: rising to the right
    // ("/") or falling ("\").
    void diagonal(const QPoint &at, const QSize &size, int thickness, bool rising);
    // Text in the printer's scalable font, `height` dots high, centred in a
    // block `blockWidth` dots wide.
    void text(const QPoint &at, Turn turn, int height, int blockWidth, const QString &content);
    // A picture, its dark pixels printed: ^GFA with the rows in hex.
    void graphic(const QPoint &at, const QImage &monochrome);

    // Barcodes: `at` is the top-left corner of the bars; ^BY sets the
    // module (narrow bar) width in dots; `content` is escaped (^FH).
    void code128(const QPoint &at, Turn turn, int module, int height, bool text,
                 const QString &content);
    void ean13(const QPoint &at, Turn turn, int module, int height, bool text,
               const QString &twelveDigits);
    void ean8(const QPoint &at, Turn turn, int module, int height, bool text,
              const QString &sevenDigits);
    void upcA(const QPoint &at, Turn turn, int module, int height, bool text,
              const QString &elevenDigits);
    void code39(const QPoint &at, Turn turn, int module, int height, bool text,
                const QString &content);
    void interleaved2of5(const QPoint &at, Turn turn, int module, int height, bool text,
                         const QString &digits);
    // 2D symbols: the module in dots (1-10 for QR and Aztec, the printer's range).
    void qrCode(const QPoint &at, int module, const QString &content);
    void dataMatrix(const QPoint &at, Turn turn, int module, const QString &content);
    void pdf417(const QPoint &at, Turn turn, int module, int rowHeight, const QString &content);
    void aztec(const QPoint &at, Turn turn, int module, const QString &content);

    const QByteArray &bytes() const { return m_bytes; }
    QByteArray take();

private:
    void origin(const QPoint &at);
    void moduleWidth(int dots);
    void linear(const QPoint &at, int module, const QByteArray &command, const QString &content);
    void field(const QString &content);

    QByteArray m_bytes;
};

} // namespace Zpl
