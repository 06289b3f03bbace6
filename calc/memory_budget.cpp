#include "calc/memory_budget.h"

#include <unistd.h>

#include <atomic>
#include <cstdlib>

namespace mv::kelvo {

namespace {

std::atomic<size_t> g_budget_override{0};

size_t DefaultBudget() {
    const char* env = std::getenv("KELVO_MEMORY");
    if (env != nullptr) {
        char* end = nullptr;
        const unsigned long long mb = std::strtoull(env, &end, 10);
        if (end != env && *end == '\0' && mb > 0 && mb < (1ull << 40))
            return static_cast<size_t>(mb) << 20;
    }
    const long pages = sysconf(_SC_PHYS_PAGES), page = sysconf(_SC_PAGESIZE);
    if (pages > 0 && page > 0) return static_cast<size_t>(pages) * static_cast<size_t>(page) / 2;
    return size_t{1} << 30;
}

}  // namespace

size_t MemoryBudget() {
    const size_t o = g_budget_override.load();
    return o > 0 ? o : DefaultBudget();
}

void SetMemoryBudget(size_t bytes) { g_budget_override.store(bytes); }

}  // namespace mv::kelvo
