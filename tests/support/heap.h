// How much of the heap the process holds, to show that repeated work does not grow it.
#pragma once

#include <cstddef>

namespace spc {

// The bytes allocated and not yet freed: the sanitizer's count under AddressSanitizer, the C
// library's otherwise.
std::size_t HeapBytesInUse();

}  // namespace spc
