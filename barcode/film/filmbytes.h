#pragma once

#include <QByteArray>

#include <cstdint>

namespace Zint
{

// Little-endian integers for the binary film formats.
inline void appendLittle16(QByteArray &out, uint32_t value)
{
    out.append(char(value & 0xff));
    out.append(char((value >> 8) & 0xff));
}

inline void appendLittle32(QByteArray &out, uint32_t value)
{
    appendLittle16(out, value & 0xffff);
    appendLittle16(out, value >> 16);
}

} // namespace Zint
