#pragma once

#include "verify/verification.h"

#include <QString>

class QTextStream;

// The command line's verification report: one line per barcode with the
// item's number, the symbology number, the expected and the read text, the
// status word and the contrast grade, separated by tabs.
namespace VerifyReport
{

// Exit status of a command whose output was written but did not verify.
constexpr int NotEqualExitCode = 3;

QString line(int item, const Verification::Result &result);

// Writes the line to `out`, and why a barcode failed to `err`; tells whether
// the barcode passed (read back equal, or nothing a reader could say).
bool report(QTextStream &out, QTextStream &err, int item, const Verification::Result &result);

} // namespace VerifyReport
