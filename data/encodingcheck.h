#pragma once

#include <QByteArray>

// Checks that bytes are well-formed text in UTF-8 or GB18030, fed in pieces
// of any size. The toolkit's decoders replace bad bytes silently (its
// GB18030 decoder does not even count them), so a file is checked here
// before its text is trusted.
class EncodingCheck
{
public:
    enum class Kind { Utf8, Gb18030 };

    explicit EncodingCheck(Kind kind) : m_kind(kind) {}

    // False at the first byte that cannot belong to a character; the check
    // then stays failed.
    bool feed(const char *data, qint64 length);
    // True when the bytes fed so far end with a whole character.
    bool atCharacterBoundary() const { return m_need == 0; }
    bool failed() const { return m_failed; }

    // Where in `bytes` the first character that does not decode begins,
    // -1 when all of them decode (an unfinished last character counts as
    // decoding).
    static int firstBadCharacter(Kind kind, const QByteArray &bytes);

private:
    bool step(unsigned char byte);
    bool stepUtf8(unsigned char byte);
    bool stepGb18030(unsigned char byte);

    Kind m_kind;
    int m_need = 0;                            // bytes still to come in the current character
    int m_position = 0;                        // bytes of it seen so far
    unsigned char m_low = 0x80, m_high = 0xBF; // range of the next UTF-8 byte
    bool m_failed = false;
};
