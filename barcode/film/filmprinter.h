#pragma once

#include <QByteArray>

namespace Zint
{

// Collects the text of a vector film file with C printf formats. Create it
// inside a CNumericScope so numbers use '.' whatever the user's locale.
class FilmPrinter
{
public:
    explicit FilmPrinter(int expectedSize = 4096) { m_bytes.reserve(expectedSize); }

    void print(const char *format, ...)
#if defined(__GNUC__)
        __attribute__((format(printf, 2, 3)))
#endif
        ;
    void line(const char *text)
    {
        m_bytes.append(text);
        m_bytes.append('\n');
    }
    void append(const QByteArray &bytes)
    {
        m_bytes.append(bytes);
    }
    void append(char c)
    {
        m_bytes.append(c);
    }

    const QByteArray &bytes() const
    {
        return m_bytes;
    }

private:
    QByteArray m_bytes;
};

} // namespace Zint
