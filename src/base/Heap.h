#pragma once

#include <cstddef>

namespace Heap {

// The bytes that the program's heap holds for it now, the blocks mapped on their own included. Under the address
// sanitizer every block comes from the sanitizer's own heap, which the C library's figures do not see.
std::size_t InUse();

}  // namespace Heap
