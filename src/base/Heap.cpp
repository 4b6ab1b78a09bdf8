#include "base/Heap.h"

#include <malloc.h>

// A sanitizer's allocator stands in for the C library's, whose counts then stay still.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

std::size_t Heap::InUse() {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  return __sanitizer_get_current_allocated_bytes();
#else
  const struct mallinfo2 heap = mallinfo2();
  return heap.hblkhd + heap.uordblks;
#endif
}
