#pragma once

#include <QByteArray>
#include <QRect>
#include <QString>

#include <cstdint>

namespace Zint
{

// Record types, stock objects and constants of the Enhanced Metafile subset
// our film writer uses (the values are the format's own).
namespace Emf
{
enum RecordType : uint32_t {
    Header = 1,
    Polygon = 3,
    SetWindowExtEx = 9,
    SetViewportExtEx = 11,
    Eof = 14,
    SetMapMode = 17,
    SetBkMode = 18,
    SetTextAlign = 22,
    SetTextColor = 24,
    SelectObject = 37,
    CreatePen = 38,
    CreateBrushIndirect = 39,
    DeleteObject = 40,
    Ellipse = 42,
    Rectangle = 43,
    ExtCreateFontIndirectW = 82,
    ExtTextOutW = 84,
};
constexpr uint32_t kSignature = 0x464D4520; // " EMF"
constexpr uint32_t kVersion = 0x00010000;
constexpr uint32_t kNullBrush = 0x80000005;
constexpr uint32_t kNullPen = 0x80000008;
constexpr uint32_t kAnisotropic = 8;
constexpr uint32_t kTransparent = 1;
constexpr uint32_t kTextAlignLeft = 0;
constexpr uint32_t kTextAlignRight = 2;
constexpr uint32_t kTextAlignCenter = 6;
constexpr uint32_t kTextAlignBaseline = 24;
} // namespace Emf

// Collects the records of a metafile after its header and builds the file.
class EmfRecords
{
public:
    void add(uint32_t type, const QByteArray &payload);
    // Writes the header (bounds in device units, the frame derived from the
    // reference device) followed by the records and the end-of-file record.
    QByteArray file(const QRect &bounds, int devicePixelsPerInch, int handles,
                    const QString &description);

private:
    QByteArray m_records;
    uint32_t m_count = 0;
};

// Payload builders.
void appendInt32(QByteArray &out, int32_t value);
void appendUInt32(QByteArray &out, uint32_t value);
void appendFloat(QByteArray &out, float value);
void appendRect(QByteArray &out, const QRect &rect); // left, top, right, bottom
// A colour reference: red, green, blue, 0.
uint32_t colourRef(unsigned char red, unsigned char green, unsigned char blue);

} // namespace Zint
