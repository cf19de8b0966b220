#pragma once

#include <cstddef>

namespace zovu::bench {

/// How often this thread has called `operator new`.
size_t AllocationCount();

}  // namespace zovu::bench
