#include "barcode/film/emfrecords.h"

#include "barcode/film/filmbytes.h"

#include <cstring>

namespace Zint
{

void appendInt32(QByteArray &out, int32_t value)
{
    appendLittle32(out, uint32_t(value));
}

void appendUInt32(QByteArray &out, uint32_t value)
{
    appendLittle32(out, value);
}

void appendFloat(QByteArray &out, float value)
{
    uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    appendLittle32(out, bits);
}

void appendRect(QByteArray &out, const QRect &rect)
{
    appendInt32(out, rect.left());
    appendInt32(out, rect.top());
    appendInt32(out, rect.right());
    appendInt32(out, rect.bottom());
}

uint32_t colourRef(unsigned char red, unsigned char green, unsigned char blue)
{
    return uint32_t(red) | uint32_t(green) << 8 | uint32_t(blue) << 16;
}

void EmfRecords::add(uint32_t type, const QByteArray &payload)
{
    // Records are a whole number of 32-bit words.
    const int padding = (4 - payload.size() % 4) % 4;
    appendUInt32(m_records, type);
    appendUInt32(m_records, uint32_t(8 + payload.size() + padding));
    m_records.append(payload);
    m_records.append(padding, '\0');
    ++m_count;
}

namespace
{

constexpr int kHeaderSize = 108; // with both header extensions

QByteArray utf16Description(const QString &description)
{
    QByteArray bytes;
    for (const QChar c : description) {
        appendLittle16(bytes, c.unicode());
    }
    appendLittle16(bytes, 0);
    appendLittle16(bytes, 0);
    bytes.append((4 - bytes.size() % 4) % 4, '\0');
    return bytes;
}

// Hundredths of a millimetre for `pixels` device pixels.
int32_t frameUnits(int pixels, int devicePixelsPerInch)
{
    return int32_t((int64_t(pixels) * 2540 + devicePixelsPerInch / 2) / devicePixelsPerInch);
}

} // namespace

QByteArray EmfRecords::file(const QRect &bounds, int devicePixelsPerInch, int handles,
                            const QString &description)
{
    QByteArray eof;
    appendUInt32(eof, 0);  // no palette entries
    appendUInt32(eof, 16); // offset of the (empty) palette
    appendUInt32(eof, 20); // size of this record, repeated at its end
    add(Emf::Eof, eof);

    const QByteArray text = utf16Description(description);
    const int headerSize = kHeaderSize + text.size();
    QByteArray header;
    appendRect(header, bounds);
    // The frame is inclusive, like the bounds, in hundredths of a millimetre.
    appendInt32(header, frameUnits(bounds.left(), devicePixelsPerInch));
    appendInt32(header, frameUnits(bounds.top(), devicePixelsPerInch));
    appendInt32(header, frameUnits(bounds.right() + 1, devicePixelsPerInch) - 1);
    appendInt32(header, frameUnits(bounds.bottom() + 1, devicePixelsPerInch) - 1);
    appendUInt32(header, Emf::kSignature);
    appendUInt32(header, Emf::kVersion);
    appendUInt32(header, uint32_t(headerSize + m_records.size()));
    appendUInt32(header, m_count + 1);
    appendLittle16(header, uint32_t(handles));
    appendLittle16(header, 0);
    appendUInt32(header, uint32_t(description.size() + 2)); // characters with both NULs
    appendUInt32(header, kHeaderSize);
    appendUInt32(header, 0); // palette entries
    // Reference device: 10 inches square at the given resolution.
    appendInt32(header, 10 * devicePixelsPerInch);
    appendInt32(header, 10 * devicePixelsPerInch);
    appendInt32(header, 254);
    appendInt32(header, 254);
    appendUInt32(header, 0); // no pixel format
    appendUInt32(header, 0);
    appendUInt32(header, 0); // not OpenGL
    appendInt32(header, 254000);
    appendInt32(header, 254000);
    header.append(text);

    QByteArray out;
    out.reserve(headerSize + m_records.size());
    appendUInt32(out, Emf::Header);
    appendUInt32(out, uint32_t(headerSize));
    out.append(header);
    out.append(m_records);
    return out;
}

} // namespace Zint
