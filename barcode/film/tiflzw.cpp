#include "barcode/film/tiflzw.h"

#include "barcode/film/lzwdictionary.h"

#include <cstdint>

namespace Zint
{

namespace
{

const int kClear = 256;
const int kEnd = 257;
const int kFirstCode = 258;
const int kMinBits = 9;
const int kMaxBits = 12;
const int kTableFull = (1 << kMaxBits) - 2; // 4094
const long kCheckGap = 10000;

int maxCode(int bits)
{
    return (1 << bits) - 1;
}

class TifLzwEncoder
{
public:
    explicit TifLzwEncoder(std::vector<unsigned char> &out) : m_out(out) {}

    void encode(const unsigned char *data, size_t size)
    {
        if (size == 0) {
            put(kEnd);
            flush();
            return;
        }
        put(kClear);
        int prefix = data[0];
        m_inCount = 1;
        for (size_t i = 1; i < size; ++i) {
            const unsigned char next = data[i];
            ++m_inCount;
            const int code = m_dictionary.find(prefix, next);
            if (code >= 0) {
                prefix = code;
                continue;
            }
            put(prefix);
            m_dictionary.insert(prefix, next, m_freeCode);
            addedCode();
            prefix = next;
        }
        finish(prefix);
    }

private:
    void put(int code)
    {
        m_buffer = (m_buffer << m_bits) | uint32_t(code);
        m_bufferBits += m_bits;
        while (m_bufferBits >= 8) {
            m_out.push_back(static_cast<unsigned char>(m_buffer >> (m_bufferBits - 8)));
            m_bufferBits -= 8;
        }
        m_buffer &= (1u << m_bufferBits) - 1;
        m_outBits += m_bits;
    }

    void reset()
    {
        m_dictionary.clear();
        m_ratio = 0;
        m_inCount = 0;
        m_outBits = 0;
        m_freeCode = kFirstCode;
        put(kClear);
        m_bits = kMinBits;
    }

    long ratio() const
    {
        if (m_inCount > 0x007fffff) {
            const long scaledOut = m_outBits >> 8;
            return scaledOut == 0 ? 0x7fffffff : m_inCount / scaledOut;
        }
        return (m_inCount << 8) / m_outBits;
    }

    void addedCode()
    {
        ++m_freeCode;
        if (m_freeCode == kTableFull) {
            reset();
        } else if (m_freeCode > maxCode(m_bits)) {
            ++m_bits;
        } else if (m_inCount >= m_checkpoint) {
            m_checkpoint = m_inCount + kCheckGap;
            const long current = ratio();
            if (current <= m_ratio) {
                reset();
            } else {
                m_ratio = current;
            }
        }
    }

    void finish(int prefix)
    {
        put(prefix);
        ++m_freeCode;
        if (m_freeCode == kTableFull) {
            put(kClear);
            m_bits = kMinBits;
        } else if (m_freeCode > maxCode(m_bits)) {
            ++m_bits;
        }
        put(kEnd);
        flush();
    }

    void flush()
    {
        if (m_bufferBits > 0) {
            m_out.push_back(static_cast<unsigned char>(m_buffer << (8 - m_bufferBits)));
        }
        m_bufferBits = 0;
        m_buffer = 0;
    }

    std::vector<unsigned char> &m_out;
    LzwDictionary m_dictionary;
    uint32_t m_buffer = 0;
    int m_bufferBits = 0;
    int m_bits = kMinBits;
    int m_freeCode = kFirstCode;
    long m_inCount = 0;
    long m_outBits = 0;
    long m_checkpoint = kCheckGap;
    long m_ratio = 0;
};

} // namespace

std::vector<unsigned char> tifLzwCompress(const unsigned char *data, size_t size)
{
    std::vector<unsigned char> out;
    out.reserve(size / 2 + 16);
    TifLzwEncoder(out).encode(data, size);
    return out;
}

} // namespace Zint
