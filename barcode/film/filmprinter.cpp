#include "barcode/film/filmprinter.h"

#include <charconv>
#include <cstdarg>
#include <cstdio>
#include <vector>

namespace Zint
{

namespace
{

// The conversions vector films use most, formatted without the C library's
// printf: a film of a few dozen bars prints hundreds of numbers, and
// printf's exact decimal conversion dominated the cost of writing one.
// std::to_chars gives the same correctly rounded digits as printf in the C
// locale. False for anything else, which is then left to vsnprintf.
bool printQuickly(QByteArray &out, const char *format, va_list args)
{
    char number[64];
    for (const char *p = format; *p; ++p) {
        if (*p != '%') {
            const char *end = p;
            while (end[1] && end[1] != '%')
                ++end;
            out.append(p, int(end - p + 1));
            p = end;
            continue;
        }
        ++p;
        std::to_chars_result result{number, std::errc()};
        if (*p == '%') {
            out.append('%');
            continue;
        } else if (*p == 's') {
            out.append(va_arg(args, const char *));
            continue;
        } else if (*p == 'd') {
            result = std::to_chars(number, number + sizeof number, va_arg(args, int));
        } else if (p[0] == 'l' && p[1] == 'd') {
            ++p;
            result = std::to_chars(number, number + sizeof number, va_arg(args, long));
        } else if (*p == 'f' || (p[0] == '.' && p[1] >= '0' && p[1] <= '9' && p[2] == 'f')) {
            const int precision = *p == 'f' ? 6 : p[1] - '0';
            p += *p == 'f' ? 0 : 2;
            result = std::to_chars(number, number + sizeof number, va_arg(args, double),
                                   std::chars_format::fixed, precision);
        } else {
            return false;
        }
        if (result.ec != std::errc())
            return false;
        out.append(number, int(result.ptr - number));
    }
    return true;
}

} // namespace

void FilmPrinter::print(const char *format, ...)
{
    const int start = m_bytes.size();
    va_list args;
    va_start(args, format);
    const bool quick = printQuickly(m_bytes, format, args);
    va_end(args);
    if (quick) {
        return;
    }
    m_bytes.truncate(start);
    char buffer[512];
    va_start(args, format);
    const int length = std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    if (length < 0) {
        return;
    }
    if (length < int(sizeof buffer)) {
        m_bytes.append(buffer, length);
        return;
    }
    // Long lines (texts) do not fit the stack buffer: format again in full.
    std::vector<char> large(size_t(length) + 1);
    va_start(args, format);
    std::vsnprintf(large.data(), large.size(), format, args);
    va_end(args);
    m_bytes.append(large.data(), length);
}

} // namespace Zint
