/*
 * Encodes palette indices with GIF's LZW. gifLzwCompress grows strings through an LzwDictionary
 * and emits each code through LsbBitWriter, which packs codes of varying width into bytes starting
 * at the lowest bit.
 */
#include "barcode/film/giflzw.h"

#include "barcode/film/lzwdictionary.h"

namespace Zint
{

namespace
{

class LsbBitWriter
{
public:
    explicit LsbBitWriter(std::vector<unsigned char> &out) : m_out(out) {}

    // Codes are at most 12 bits and at most 7 bits stay pending, so the 32-bit buffer cannot
    // overflow.
    void put(int code, int width)
    {
        m_buffer |= uint32_t(code) << m_bits;
        m_bits += width;
        while (m_bits >= 8) {
            m_out.push_back(static_cast<unsigned char>(m_buffer & 0xff));
            m_buffer >>= 8;
            m_bits -= 8;
        }
    }
    // Pads the last partial byte with zero bits.
    void flush()
    {
        if (m_bits > 0) {
            m_out.push_back(static_cast<unsigned char>(m_buffer & 0xff));
        }
        m_buffer = 0;
        m_bits = 0;
    }

private:
    std::vector<unsigned char> &m_out;
    uint32_t m_buffer = 0;
    int m_bits = 0;
};

} // namespace

std::vector<unsigned char> gifLzwCompress(const std::vector<unsigned char> &indices,
                                          int minimumCodeSize)
{
    std::vector<unsigned char> out;
    out.reserve(indices.size() / 4 + 16);
    LsbBitWriter writer(out);
    // With minimum size 2, clear is 4 and end is 5, and new strings start at code 6. Codes start 3
    // bits wide and widen to 4 once code 8 is inserted.
    const int clearCode = 1 << minimumCodeSize;
    const int endCode = clearCode + 1;
    LzwDictionary dictionary;
    int width = minimumCodeSize + 1;
    int nextCode = endCode + 1;

    writer.put(clearCode, width);
    if (indices.empty()) {
        writer.put(endCode, width);
        writer.flush();
        return out;
    }
    // A single index serves as its own code, which requires every index to lie below clearCode.
    int prefix = indices[0];
    for (size_t i = 1; i < indices.size(); ++i) {
        const unsigned char index = indices[i];
        const int code = dictionary.find(prefix, index);
        if (code >= 0) {
            prefix = code;
            continue;
        }
        writer.put(prefix, width);
        dictionary.insert(prefix, index, nextCode);
        // The decoder, one entry behind, reads wider codes from here on.
        if (nextCode == (1 << width) && width < 12) {
            ++width;
        }
        ++nextCode;
        // Before the 12-bit table fills, a clear code at the current width makes encoder and
        // decoder restart together.
        if (nextCode == 4095) {
            writer.put(clearCode, width);
            dictionary.clear();
            width = minimumCodeSize + 1;
            nextCode = endCode + 1;
        }
        prefix = index;
    }
    writer.put(prefix, width);
    writer.put(endCode, width);
    writer.flush();
    return out;
}

} // namespace Zint
