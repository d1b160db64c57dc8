#pragma once

#include <cstddef>
#include <vector>

namespace Zint
{

// TIFF's LZW as libtiff writes it (and the library after it): 9 to 12 bit
// codes packed most significant bit first, a clear code first, the table
// reset when it holds 4094 codes or when the compression ratio stops
// improving (checked every 10,000 input bytes), an end-of-information code
// last. One call compresses one strip.
std::vector<unsigned char> tifLzwCompress(const unsigned char *data, size_t size);

} // namespace Zint
