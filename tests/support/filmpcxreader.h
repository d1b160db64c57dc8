#pragma once

// The PCX reader moved into the application, which verifies PCX films.
#include "verify/pcxreader.h"
