#pragma once

#include <cstddef>
#include <functional>

// Calls `work` with 0 to count - 1 on all cores. When calls throw, one of the exceptions is passed on at the end.
void ParallelFor(size_t count, const std::function<void(size_t)>& work);
