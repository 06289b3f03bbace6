#include "calc/parallel.h"

#include <sched.h>

#include <algorithm>
#include <atomic>
#include <chrono>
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

inline void CpuRelax() {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#endif
}

// One loop in progress: chunks are taken from `next` by every participant.
struct Job {
    const std::function<void(size_t, size_t)>* body = nullptr;
    size_t n = 0;
    size_t chunk = 1;
    size_t chunks = 0;
    int helpers = 0;  // workers with an index below this take part
    std::atomic<size_t> next{0};
    std::atomic<size_t> done{0};
    std::mutex error_mutex;
    std::exception_ptr error;

    void Run() {
        for (;;) {
            size_t c = next.fetch_add(1, std::memory_order_relaxed);
            if (c >= chunks) return;
            size_t b = c * chunk;
            size_t e = std::min(n, b + chunk);
            try {
                (*body)(b, e);
            } catch (...) {
                std::lock_guard<std::mutex> lock(error_mutex);
                if (!error) error = std::current_exception();
            }
            done.fetch_add(1, std::memory_order_acq_rel);
        }
    }
};

// Workers wait for a new loop by spinning for a short while (loops follow
// each other closely within a time step), then by sleeping.
class Pool {
public:
    static Pool& Get() {
        static Pool* pool = new Pool();  // kept until exit; workers are detached
        return *pool;
    }

    void Run(Job& job, int threads) {
        std::lock_guard<std::mutex> run_lock(run_mutex_);  // one loop at a time
        Grow(threads - 1);
        job.helpers = threads - 1;
        job_.store(&job);
        generation_.fetch_add(1);
        if (sleeping_.load() > 0) {
            std::lock_guard<std::mutex> lock(mutex_);
            cv_.notify_all();
        }
        t_inside_loop = true;
        job.Run();
        t_inside_loop = false;
        while (job.done.load(std::memory_order_acquire) != job.chunks) CpuRelax();
        job_.store(nullptr);
        while (active_.load() != 0) CpuRelax();
    }

private:
    void Grow(int n) {
        while (static_cast<int>(workers_) < n) {
            int index = static_cast<int>(workers_++);
            std::thread([this, index] { Worker(index); }).detach();
        }
    }

    void Worker(int index) {
        t_inside_loop = true;
        unsigned long seen = generation_.load();
        for (;;) {
            WaitForNew(seen);
            seen = generation_.load();
            active_.fetch_add(1);
            Job* job = job_.load();
            if (job != nullptr && index < job->helpers) job->Run();
            active_.fetch_sub(1);
        }
    }

    void WaitForNew(unsigned long seen) {
        using Clock = std::chrono::steady_clock;
        const auto until = Clock::now() + std::chrono::microseconds(100);
        for (unsigned spins = 0;; ++spins) {
            if (generation_.load(std::memory_order_acquire) != seen) return;
            CpuRelax();
            if ((spins & 255u) == 255u && Clock::now() > until) break;
        }
        std::unique_lock<std::mutex> lock(mutex_);
        sleeping_.fetch_add(1);
        cv_.wait(lock, [&] { return generation_.load() != seen; });
        sleeping_.fetch_sub(1);
    }

    std::mutex run_mutex_;
    std::mutex mutex_;
    std::condition_variable cv_;
    std::atomic<Job*> job_{nullptr};
    std::atomic<unsigned long> generation_{0};
    std::atomic<int> active_{0};
    std::atomic<int> sleeping_{0};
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

void ParallelFor(size_t n, size_t grain, const std::function<void(size_t, size_t)>& body) {
    if (n == 0) return;
    grain = std::max<size_t>(grain, 1);
    int threads = ThreadCount();
    size_t max_chunks = (n + grain - 1) / grain;
    if (threads <= 1 || max_chunks <= 1 || t_inside_loop) {
        body(0, n);
        return;
    }
    threads = static_cast<int>(std::min<size_t>(static_cast<size_t>(threads), max_chunks));
    Job job;
    job.body = &body;
    job.n = n;
    // Several chunks per thread even out uneven work.
    size_t chunks = std::min(max_chunks, static_cast<size_t>(threads) * 4);
    job.chunk = (n + chunks - 1) / chunks;
    job.chunks = (n + job.chunk - 1) / job.chunk;
    Pool::Get().Run(job, threads);
    if (job.error) std::rethrow_exception(job.error);
}

}  // namespace mv::kelvo
