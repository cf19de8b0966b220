#pragma once

#include <cstddef>

namespace zovu {

/// How often this thread has called `operator new`. Linking this replaces the program's `operator new`.
size_t AllocationCount();

}  // namespace zovu
