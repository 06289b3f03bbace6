// Work split over the machine's cores.
//
// A pool of worker threads is kept for the whole run. Workers that have no
// loop to take part in sleep on a condition variable: nothing spins while a
// loop is not running or once its items are handed out.
//
// ParallelFor hands out the indices [0, n) in chunks; ParallelForEach hands
// them out one at a time in ascending order and tells the body which worker
// runs it, so that each worker can keep state of its own. Each index must be
// computed independently of the others (results then do not depend on the
// number of threads). A loop started inside the body of another runs on the
// calling thread alone.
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

// Calls body(i, worker) for i = 0 .. n-1, taken in ascending order by at most
// `workers` threads (ThreadCount() when 0); worker is 0 .. workers-1 and no
// two calls with the same worker run at once. The calling thread is worker 0.
// Errors are passed on as by ParallelFor.
void ParallelForEach(size_t n, int workers, const std::function<void(size_t, int)>& body);

// Workers ParallelForEach would use for n items: min(n, workers or
// ThreadCount()), 1 inside another loop.
int WorkersFor(size_t n, int workers = 0);

// A grain for items that each cost about `cost` inner steps (multiply-adds,
// ray tests): small loops then run on the calling thread alone, where
// handing them out would cost more than it saves.
size_t GrainFor(size_t cost);

}  // namespace mv::kelvo
