// Work split over the machine's cores for per-node loops.
//
// ParallelFor hands out the indices [0, n) in chunks to a pool of worker
// threads kept for the whole run. Each index must be computed independently
// of the others (results then do not depend on the number of threads).
#pragma once
#include <cstddef>
#include <functional>

namespace mv::kelvo {

// Number of threads the loops use: the value set by SetThreadCount, else the
// environment variable KELVO_THREADS when it holds a positive number, else
// the number of cores the process may run on.
int ThreadCount();
// Sets the number of threads (values below 1 restore the default).
void SetThreadCount(int n);

// Calls body(begin, end) over consecutive chunks covering [0, n); the calling
// thread takes part. `grain` is the smallest chunk worth a thread. Returns
// when every chunk is done. An exception thrown by body is passed on after
// all chunks have ended.
void ParallelFor(size_t n, size_t grain, const std::function<void(size_t, size_t)>& body);

// A grain for items that each cost about `cost` inner steps (multiply-adds,
// ray tests): small loops then run on the calling thread alone, where
// handing them out would cost more than it saves.
size_t GrainFor(size_t cost);

}  // namespace mv::kelvo
