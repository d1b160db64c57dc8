#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace Zint
{

// The string table of an LZW encoder: maps (prefix code, next byte) to the
// code of the longer string. Open addressing; at most 4096 entries.
class LzwDictionary
{
public:
    LzwDictionary() : m_keys(kSlots, kEmpty), m_codes(kSlots, 0) {}

    void clear() { std::fill(m_keys.begin(), m_keys.end(), kEmpty); }

    // The code of (prefix, next), or -1.
    int find(int prefix, unsigned char next) const
    {
        const uint32_t key = keyOf(prefix, next);
        for (uint32_t slot = hashOf(key);; slot = (slot + 1) & (kSlots - 1)) {
            if (m_keys[slot] == key) {
                return m_codes[slot];
            }
            if (m_keys[slot] == kEmpty) {
                return -1;
            }
        }
    }

    void insert(int prefix, unsigned char next, int code)
    {
        const uint32_t key = keyOf(prefix, next);
        uint32_t slot = hashOf(key);
        while (m_keys[slot] != kEmpty) {
            slot = (slot + 1) & (kSlots - 1);
        }
        m_keys[slot] = key;
        m_codes[slot] = uint16_t(code);
    }

private:
    static constexpr uint32_t kSlots = 16384; // four times the largest table
    static constexpr uint32_t kEmpty = 0xffffffffu;

    static uint32_t keyOf(int prefix, unsigned char next) { return uint32_t(prefix) << 8 | next; }
    static uint32_t hashOf(uint32_t key) { return (key * 2654435761u >> 18) & (kSlots - 1); }

    std::vector<uint32_t> m_keys;
    std::vector<uint16_t> m_codes;
};

} // namespace Zint
