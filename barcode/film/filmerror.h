#pragma once

#include <zint.h>

namespace Zint
{

// Puts a library-style error text into symbol->errtxt ("Error " followed by
// the formatted message, as the library's own print stage reports it) and
// returns `code`, so writers can `return filmError(...)`.
int filmError(zint_symbol *symbol, int code, const char *format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 3, 4)))
#endif
    ;

// The library's "Could not open output file (errno: message)" text with the
// writer's own error number.
int filmOpenError(zint_symbol *symbol, int errorNumber, int systemError);

// A write that did not complete (disk full, rename refused, ...).
int filmWriteError(zint_symbol *symbol, int errorNumber, int systemError);

} // namespace Zint
