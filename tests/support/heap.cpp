#include "support/heap.h"

#ifdef __SANITIZE_ADDRESS__
// The sanitizer's run time has it, though GCC ships no header that declares it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

namespace spc {

std::size_t HeapBytesInUse() {
#ifdef __SANITIZE_ADDRESS__
  return __sanitizer_get_current_allocated_bytes();
#else
  // Small blocks in the arenas, and the large ones that are mapped on their own.
  const struct mallinfo2 info = mallinfo2();
  return info.uordblks + info.hblkhd;
#endif
}

}  // namespace spc
