#pragma once

#include <QLoggingCategory>

// The developer's trace of what the editor does ("DoubleClick", "rotate:",
// "scale:" ...). Off unless `--verbose` or QT_LOGGING_RULES
// ("marquetta.diag.debug=true") turns it on, so a user's terminal stays quiet.
Q_DECLARE_LOGGING_CATEGORY(marquettaDiag)

namespace Diagnostics
{
// Turns the trace on or off for the rest of the process; QT_LOGGING_RULES
// still decides when this is never called.
void setEnabled(bool enabled);
} // namespace Diagnostics
