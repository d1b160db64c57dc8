#include "data/encodingcheck.h"

bool EncodingCheck::feed(const char *data, qint64 length)
{
    for (qint64 i = 0; i < length && !m_failed; ++i)
        m_failed = !step(static_cast<unsigned char>(data[i]));
    return !m_failed;
}

bool EncodingCheck::step(unsigned char byte)
{
    return m_kind == Kind::Utf8 ? stepUtf8(byte) : stepGb18030(byte);
}

bool EncodingCheck::stepUtf8(unsigned char byte)
{
    if (m_need > 0) {
        if (byte < m_low || byte > m_high)
            return false;
        m_low = 0x80;
        m_high = 0xBF;
        --m_need;
        return true;
    }
    if (byte < 0x80)
        return true;
    if (byte >= 0xC2 && byte <= 0xDF) {
        m_need = 1;
    } else if (byte >= 0xE0 && byte <= 0xEF) {
        m_need = 2;
        // No overlong forms and no UTF-16 surrogates.
        if (byte == 0xE0)
            m_low = 0xA0;
        else if (byte == 0xED)
            m_high = 0x9F;
    } else if (byte >= 0xF0 && byte <= 0xF4) {
        m_need = 3;
        if (byte == 0xF0)
            m_low = 0x90;
        else if (byte == 0xF4)
            m_high = 0x8F;
    } else {
        return false;
    }
    return true;
}

bool EncodingCheck::stepGb18030(unsigned char byte)
{
    // One byte 00-7F; two bytes 81-FE then 40-7E or 80-FE; four bytes
    // 81-FE, 30-39, 81-FE, 30-39.
    switch (m_position) {
    case 0:
        if (byte < 0x80)
            return true;
        if (byte == 0x80 || byte == 0xFF)
            return false;
        m_position = 1;
        m_need = 1;
        return true;
    case 1:
        if (byte >= 0x30 && byte <= 0x39) {
            m_position = 2;
            m_need = 2;
            return true;
        }
        if ((byte >= 0x40 && byte <= 0x7E) || (byte >= 0x80 && byte <= 0xFE)) {
            m_position = 0;
            m_need = 0;
            return true;
        }
        return false;
    case 2:
        if (byte < 0x81 || byte > 0xFE)
            return false;
        m_position = 3;
        m_need = 1;
        return true;
    default:
        if (byte < 0x30 || byte > 0x39)
            return false;
        m_position = 0;
        m_need = 0;
        return true;
    }
}

int EncodingCheck::firstBadCharacter(Kind kind, const QByteArray &bytes)
{
    EncodingCheck check(kind);
    int characterStart = 0;
    for (int i = 0; i < bytes.size(); ++i) {
        if (check.atCharacterBoundary())
            characterStart = i;
        if (!check.step(static_cast<unsigned char>(bytes.at(i))))
            return characterStart;
    }
    return -1;
}
