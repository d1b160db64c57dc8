#include "barcode/film/filmprinter.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

namespace Zint
{

void FilmPrinter::print(const char *format, ...)
{
    char buffer[512];
    va_list args;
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
