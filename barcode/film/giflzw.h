#pragma once

#include <vector>

namespace Zint
{

// GIF's variable-width LZW over palette indices: codes packed least
// significant bit first, a clear code first, the dictionary cleared when it
// fills, an end-of-information code last.
std::vector<unsigned char> gifLzwCompress(const std::vector<unsigned char> &indices,
                                          int minimumCodeSize);

} // namespace Zint
