#include "calc/parallel.h"

#include <sched.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace mv::kelvo {

namespace {

std::atomic<int> g_thread_override{0};
thread_local bool t_inside_loop = false;

// Cores this process may run on (its affinity mask), else all of them.
int AvailableCores() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0) {
        const int n = CPU_COUNT(&set);
        if (n > 0) return n;
    }
    const unsigned hw = std::thread::hardware_concurrency();
    return hw == 0 ? 1 : static_cast<int>(hw);
}

int DefaultThreads() {
    static const int n = [] {
        const char* env = std::getenv("KELVO_THREADS");
        if (env != nullptr) {
            char* end = nullptr;
            long v = std::strtol(env, &end, 10);
            if (end != env && *end == '\0' && v > 0) return static_cast<int>(std::min(v, 256L));
        }
        return AvailableCores();
    }();
    return n;
}

// One loop in progress: items are taken from `next` by every participant;
// participant k (the caller is 0) runs body(item, k).
struct Job {
    const std::function<void(size_t, int)>* body = nullptr;
    size_t n = 0;
    int helpers = 0;  // pool workers with an index below this take part
    std::atomic<size_t> next{0};
    std::mutex error_mutex;
    std::exception_ptr error;

    void Run(int participant) {
        for (;;) {
            const size_t i = next.fetch_add(1, std::memory_order_relaxed);
            if (i >= n) return;
            try {
                (*body)(i, participant);
            } catch (...) {
                std::lock_guard<std::mutex> lock(error_mutex);
                if (!error) error = std::current_exception();
            }
        }
    }
};

class Pool {
public:
    static Pool& Get() {
        static Pool* pool = new Pool();  // kept until exit; workers are detached
        return *pool;
    }

    void Run(Job& job, int threads) {
        std::lock_guard<std::mutex> run_lock(run_mutex_);  // one loop at a time
        Grow(threads - 1);
        {
            std::lock_guard<std::mutex> lock(mutex_);
            job.helpers = threads - 1;
            job_ = &job;
            joined_ = 0;
            left_ = 0;
            ++generation_;
        }
        cv_.notify_all();
        t_inside_loop = true;
        job.Run(0);
        t_inside_loop = false;
        // Every helper has joined and left: no worker touches the job after.
        std::unique_lock<std::mutex> lock(mutex_);
        done_cv_.wait(lock, [&] { return joined_ == job.helpers && left_ == job.helpers; });
        job_ = nullptr;
    }

private:
    void Grow(int n) {
        while (static_cast<int>(workers_) < n) {
            const int index = static_cast<int>(workers_++);
            std::thread([this, index] { Worker(index); }).detach();
        }
    }

    void Worker(int index) {
        t_inside_loop = true;
        unsigned long seen = 0;
        for (;;) {
            Job* job = nullptr;
            {
                std::unique_lock<std::mutex> lock(mutex_);
                cv_.wait(lock, [&] {
                    return generation_ != seen && job_ != nullptr && index < job_->helpers;
                });
                seen = generation_;
                job = job_;
                ++joined_;
            }
            job->Run(index + 1);
            {
                std::lock_guard<std::mutex> lock(mutex_);
                ++left_;
            }
            done_cv_.notify_one();
        }
    }

    std::mutex run_mutex_;
    std::mutex mutex_;
    std::condition_variable cv_;
    std::condition_variable done_cv_;
    Job* job_ = nullptr;
    unsigned long generation_ = 0;
    int joined_ = 0, left_ = 0;
    size_t workers_ = 0;
};

}  // namespace

int ThreadCount() {
    int o = g_thread_override.load();
    return o > 0 ? o : DefaultThreads();
}

void SetThreadCount(int n) { g_thread_override.store(n > 0 ? n : 0); }

size_t GrainFor(size_t cost) {
    constexpr size_t kChunkWork = 50000;
    return std::max<size_t>(1, kChunkWork / std::max<size_t>(1, cost));
}

int WorkersFor(size_t n, int workers) {
    if (t_inside_loop || n <= 1) return 1;
    const int threads = workers > 0 ? workers : ThreadCount();
    return static_cast<int>(std::min<size_t>(static_cast<size_t>(std::max(1, threads)), n));
}

void ParallelForEach(size_t n, int workers, const std::function<void(size_t, int)>& body) {
    if (n == 0) return;
    const int threads = WorkersFor(n, workers);
    if (threads <= 1) {
        for (size_t i = 0; i < n; ++i) body(i, 0);
        return;
    }
    Job job;
    job.body = &body;
    job.n = n;
    Pool::Get().Run(job, threads);
    if (job.error) std::rethrow_exception(job.error);
}

void ParallelFor(size_t n, size_t grain, const std::function<void(size_t, size_t)>& body) {
    if (n == 0) return;
    grain = std::max<size_t>(grain, 1);
    const size_t max_chunks = (n + grain - 1) / grain;
    const int threads = WorkersFor(max_chunks);
    if (threads <= 1) {
        body(0, n);
        return;
    }
    // Several chunks per thread even out uneven work.
    const size_t chunks = std::min(max_chunks, static_cast<size_t>(threads) * 4);
    const size_t chunk = (n + chunks - 1) / chunks;
    const size_t count = (n + chunk - 1) / chunk;
    ParallelForEach(count, threads, [&](size_t c, int) {
        const size_t b = c * chunk;
        body(b, std::min(n, b + chunk));
    });
}

}  // namespace mv::kelvo
