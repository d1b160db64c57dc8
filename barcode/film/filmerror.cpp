#include "barcode/film/filmerror.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace Zint
{

int filmError(zint_symbol *symbol, int code, const char *format, ...)
{
    // Room for the longest tag ("Warning ") in front of the message.
    char message[sizeof symbol->errtxt - 8];
    va_list args;
    va_start(args, format);
    std::vsnprintf(message, sizeof message, format, args);
    va_end(args);
    // The library's print stage tags its messages the same way.
    std::snprintf(symbol->errtxt, sizeof symbol->errtxt, "%s %s",
                  code >= ZINT_ERROR ? "Error" : "Warning", message);
    return code;
}

int filmOpenError(zint_symbol *symbol, int errorNumber, int systemError)
{
    return filmError(symbol, ZINT_ERROR_FILE_ACCESS, "%d: Could not open output file (%d: %.30s)",
                     errorNumber, systemError, std::strerror(systemError));
}

int filmWriteError(zint_symbol *symbol, int errorNumber, int systemError)
{
    return filmError(symbol, ZINT_ERROR_FILE_WRITE, "%d: Incomplete write to output (%d: %.30s)",
                     errorNumber, systemError, std::strerror(systemError));
}

} // namespace Zint
