#include "calc/parallel.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <vector>

namespace {

using mv::kelvo::ParallelFor;
using mv::kelvo::SetThreadCount;

TEST(Parallel, EveryIndexOnceWhateverTheThreadCount) {
    for (int threads : {1, 3, 16}) {
        SetThreadCount(threads);
        for (size_t n : {0u, 1u, 7u, 1000u}) {
            std::vector<int> hits(n, 0);
            ParallelFor(n, 1, [&](size_t b, size_t e) {
                for (size_t i = b; i < e; ++i) ++hits[i];
            });
            for (size_t i = 0; i < n; ++i) ASSERT_EQ(hits[i], 1) << threads << " " << n << " " << i;
        }
    }
    SetThreadCount(0);
}

TEST(Parallel, NestedLoopsRunInlineAndErrorsArePassedOn) {
    SetThreadCount(4);
    std::atomic<int> total{0};
    ParallelFor(8, 1, [&](size_t b, size_t e) {
        for (size_t i = b; i < e; ++i)
            ParallelFor(10, 1, [&](size_t b2, size_t e2) { total += static_cast<int>(e2 - b2); });
    });
    EXPECT_EQ(total.load(), 80);
    EXPECT_THROW(ParallelFor(100, 1,
                             [](size_t b, size_t) {
                                 if (b == 0) throw std::runtime_error("x");
                             }),
                 std::runtime_error);
    // The pool still works after an error.
    std::atomic<int> count{0};
    ParallelFor(50, 1, [&](size_t b, size_t e) { count += static_cast<int>(e - b); });
    EXPECT_EQ(count.load(), 50);
    SetThreadCount(0);
}

}  // namespace
