#pragma once

#include <QString>

// The barcode library reports in English ("Error 284: Invalid character in
// data"). What a user reads is our own translated sentence chosen by the
// library's result code and message number, with the library's text kept
// below it for anyone who needs the exact cause.
namespace ZintMessages
{

// The number in a library text ("Error 284: ...", "Warning 503: ..."), or -1
// when the text is not the library's (our own content checks, for one).
int number(const QString &libraryText);

// Our sentence for a library result `code` and its text; an empty string
// for a text that is not the library's.
QString sentence(int code, const QString &libraryText);

// The sentence with the library's text as a second line. A text that is
// not the library's is already ours and comes back as it is.
QString forUser(int code, const QString &libraryText);

} // namespace ZintMessages
