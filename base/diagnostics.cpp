#include "base/diagnostics.h"

Q_LOGGING_CATEGORY(marquettaDiag, "marquetta.diag", QtWarningMsg)

namespace Diagnostics
{
void setEnabled(bool enabled)
{
    QLoggingCategory::setFilterRules(enabled ? QStringLiteral("marquetta.diag.debug=true")
                                             : QStringLiteral("marquetta.diag.debug=false"));
}
} // namespace Diagnostics
