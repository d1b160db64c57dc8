#pragma once

#include "verify/contrastgrade.h"

#include <QString>

// The outcome of verifying one barcode.
namespace Verification
{

enum class Status {
    Equal,             // read back, and what was read is the content
    Different,         // read back, but something else was read
    Unreadable,        // the reader found no symbol
    AtRisk,            // read back, but its modules are too few printer dots to print reliably
    NotVerifiable,     // the reader does not support the symbology or the film format
    ContentNotCarried, // the symbology cannot carry the content in the data mode
    EncodingFailed,    // the library refused the content or the settings
};

struct Result {
    Status status = Status::NotVerifiable;
    int symbology = 0;
    QString expected; // what a reader should give back (normal form)
    QString read;     // what the reader gave back
    QString detail;   // the library's error, why something cannot be carried or verified
    Contrast contrast;

    // Equal, or nothing a reader could say about it.
    bool acceptable() const { return status == Status::Equal || status == Status::NotVerifiable; }
};

// The status in Chinese, with what was read when it differs and the reason
// when there is one.
QString outcomeText(const Result &result);
// One line of Chinese for a status label: the status, what was read when it
// differs, and the contrast grade.
QString statusText(const Result &result);
// The contrast grade with its percentage, and why it fails when it does.
QString contrastText(const Contrast &contrast);
// Short English words for the command line ("equal", "different", ...).
QString statusKeyword(Status status);

} // namespace Verification
