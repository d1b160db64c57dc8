#pragma once

#include <QByteArray>

struct BarcodeSettings;

namespace Verification
{

// Everything in the settings that changes what a verification finds, in one
// comparable value, so that a status is only worked out again after a change.
QByteArray settingsKey(const BarcodeSettings &settings);

} // namespace Verification
