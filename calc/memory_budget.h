// The memory the calculation may hold for its form factors and caches.
#pragma once
#include <cstddef>

namespace mv::kelvo {

// Bytes of the budget: the value set by SetMemoryBudget, else the
// environment variable KELVO_MEMORY (megabytes) when it holds a positive
// number, else half of the machine's physical memory.
size_t MemoryBudget();
// Sets the budget in bytes (0 restores the default).
void SetMemoryBudget(size_t bytes);

}  // namespace mv::kelvo
