#include "output/zplwriter.h"

#include <QImage>

#include <algorithm>
#include <cmath>

namespace Zpl
{
namespace
{

QByteArray number(int value)
{
    return QByteArray::number(value);
}

QByteArray yesNo(bool on)
{
    return on ? QByteArrayLiteral("Y") : QByteArrayLiteral("N");
}

// Dots a length takes at least: a printer ignores a zero.
int atLeastOne(int dots)
{
    return std::max(1, dots);
}

} // namespace

bool isPrinterResolution(int dotsPerInch)
{
    return dotsPerInch == 203 || dotsPerInch == 300 || dotsPerInch == 600;
}

int dotsFromMm(double mm, int dotsPerInch)
{
    return int(std::lround(mm * dotsPerInch / 25.4));
}

int moduleDots(double moduleMm, int dotsPerInch)
{
    const double dots = moduleMm * dotsPerInch / 25.4;
    if (!(dots < 1e6))
        return 1;
    return std::max(1, int(std::lround(dots)));
}

QByteArray escapedFieldData(const QString &text)
{
    QByteArray escaped;
    const QByteArray utf8 = text.toUtf8();
    escaped.reserve(utf8.size());
    for (const char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        const bool plain = byte >= 0x20 && byte < 0x7f && c != '_' && c != '^' && c != '~';
        if (plain) {
            escaped += c;
        } else {
            escaped += '_';
            escaped += QByteArray::number(byte, 16).rightJustified(2, '0').toUpper();
        }
    }
    return escaped;
}

char turnLetter(Turn turn)
{
    switch (turn) {
    case Turn::Right:
        return 'R';
    case Turn::Inverted:
        return 'I';
    case Turn::Bottom:
        return 'B';
    case Turn::None:
        break;
    }
    return 'N';
}

void Writer::beginLabel(const QSize &labelDots, bool gapSensing)
{
    // ^CI28: field data is UTF-8. ^LH0,0: positions from the label's corner.
    m_bytes += "^XA^CI28^LH0,0^PW" + number(atLeastOne(labelDots.width())) + "^LL" +
               number(atLeastOne(labelDots.height())) + (gapSensing ? "^MNY" : "") + '\n';
}

void Writer::endLabel()
{
    m_bytes += "^XZ\n";
}

void Writer::origin(const QPoint &at)
{
    m_bytes += "^FO" + number(std::max(0, at.x())) + ',' + number(std::max(0, at.y()));
}

void Writer::moduleWidth(int dots)
{
    m_bytes += "^BY" + number(atLeastOne(dots));
}

void Writer::field(const QString &content)
{
    m_bytes += "^FH^FD" + escapedFieldData(content) + "^FS\n";
}

void Writer::box(const QPoint &at, const QSize &size, int thickness, int rounding)
{
    origin(at);
    m_bytes += "^GB" + number(atLeastOne(size.width())) + ',' + number(atLeastOne(size.height())) +
               ',' + number(atLeastOne(thickness)) + ",B," + number(std::clamp(rounding, 0, 8)) +
               "^FS\n";
}

void Writer::ellipse(const QPoint &at, const QSize &size, int thickness)
{
    origin(at);
    m_bytes += "^GE" + number(atLeastOne(size.width())) + ',' + number(atLeastOne(size.height())) +
               ',' + number(atLeastOne(thickness)) + ",B^FS\n";
}

void Writer::diagonal(const QPoint &at, const QSize &size, int thickness, bool rising)
{
    origin(at);
    m_bytes += "^GD" + number(atLeastOne(size.width())) + ',' + number(atLeastOne(size.height())) +
               ',' + number(atLeastOne(thickness)) + ",B," + (rising ? "R" : "L") + "^FS\n";
}

void Writer::text(const QPoint &at, Turn turn, int height, int blockWidth, const QString &content)
{
    origin(at);
    m_bytes += "^A0" + QByteArray(1, turnLetter(turn)) + ',' + number(atLeastOne(height)) +
               ",0^FB" + number(atLeastOne(blockWidth)) + ",1,0,C,0";
    field(content);
}

void Writer::graphic(const QPoint &at, const QImage &monochrome)
{
    const QImage image = monochrome.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither);
    if (image.isNull())
        return;
    const int bytesPerRow = (image.width() + 7) / 8;
    // Format_Mono keeps a colour table: the index of black decides which
    // bit value prints.
    const bool zeroIsBlack = qGray(image.color(0)) < qGray(image.color(1));
    QByteArray rows;
    rows.reserve(bytesPerRow * image.height() * 2);
    for (int y = 0; y < image.height(); ++y) {
        const uchar *line = image.constScanLine(y);
        for (int i = 0; i < bytesPerRow; ++i) {
            uchar byte = zeroIsBlack ? uchar(~line[i]) : line[i];
            if (i == bytesPerRow - 1 && image.width() % 8 != 0)
                byte &= uchar(0xff << (8 - image.width() % 8)); // bits past the edge stay white
            rows += QByteArray::number(byte, 16).rightJustified(2, '0').toUpper();
        }
    }
    const int total = bytesPerRow * image.height();
    origin(at);
    m_bytes += "^GFA," + number(total) + ',' + number(total) + ',' + number(bytesPerRow) + ',' +
               rows + "^FS\n";
}

void Writer::linear(const QPoint &at, int module, const QByteArray &command, const QString &content)
{
    origin(at);
    moduleWidth(module);
    m_bytes += command;
    field(content);
}

void Writer::code128(const QPoint &at, Turn turn, int module, int height, bool text,
                     const QString &content)
{
    // Mode A: the printer picks the code sets, as the library does.
    linear(at, module,
           "^BC" + QByteArray(1, turnLetter(turn)) + ',' + number(atLeastOne(height)) + ',' +
               yesNo(text) + ",N,N,A",
           content);
}

void Writer::ean13(const QPoint &at, Turn turn, int module, int height, bool text,
                   const QString &twelveDigits)
{
    linear(at, module,
           "^BE" + QByteArray(1, turnLetter(turn)) + ',' + number(atLeastOne(height)) + ',' +
               yesNo(text) + ",N",
           twelveDigits);
}

void Writer::ean8(const QPoint &at, Turn turn, int module, int height, bool text,
                  const QString &sevenDigits)
{
    linear(at, module,
           "^B8" + QByteArray(1, turnLetter(turn)) + ',' + number(atLeastOne(height)) + ',' +
               yesNo(text) + ",N",
           sevenDigits);
}

void Writer::upcA(const QPoint &at, Turn turn, int module, int height, bool text,
                  const QString &elevenDigits)
{
    linear(at, module,
           "^BU" + QByteArray(1, turnLetter(turn)) + ',' + number(atLeastOne(height)) + ',' +
               yesNo(text) + ",N,Y",
           elevenDigits);
}

void Writer::code39(const QPoint &at, Turn turn, int module, int height, bool text,
                    const QString &content)
{
    linear(at, module,
           "^B3" + QByteArray(1, turnLetter(turn)) + ",N," + number(atLeastOne(height)) + ',' +
               yesNo(text) + ",N",
           content);
}

void Writer::interleaved2of5(const QPoint &at, Turn turn, int module, int height, bool text,
                             const QString &digits)
{
    linear(at, module,
           "^B2" + QByteArray(1, turnLetter(turn)) + ',' + number(atLeastOne(height)) + ',' +
               yesNo(text) + ",N,N",
           digits);
}

void Writer::qrCode(const QPoint &at, int module, const QString &content)
{
    origin(at);
    // Model 2; "LA,": error correction level L (the library's default),
    // input mode chosen by the printer.
    m_bytes += "^BQN,2," + number(std::clamp(module, 1, 10));
    field(QStringLiteral("LA,") + content);
}

void Writer::dataMatrix(const QPoint &at, Turn turn, int module, const QString &content)
{
    origin(at);
    m_bytes += "^BX" + QByteArray(1, turnLetter(turn)) + ',' + number(atLeastOne(module)) + ",200";
    field(content);
}

void Writer::pdf417(const QPoint &at, Turn turn, int module, int rowHeight, const QString &content)
{
    origin(at);
    moduleWidth(module);
    m_bytes += "^B7" + QByteArray(1, turnLetter(turn)) + ',' + number(atLeastOne(rowHeight));
    field(content);
}

void Writer::aztec(const QPoint &at, Turn turn, int module, const QString &content)
{
    origin(at);
    m_bytes += "^BO" + QByteArray(1, turnLetter(turn)) + ',' + number(std::clamp(module, 1, 10));
    field(content);
}

QByteArray Writer::take()
{
    QByteArray taken;
    taken.swap(m_bytes);
    return taken;
}

} // namespace Zpl
