#include "calc/parallel.h"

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

int DefaultThreads() {
    static const int n = [] {
        const char* env = std::getenv("KELVO_THREADS");
        if (env != nullptr) {
            char* end = nullptr;
            long v = std::strtol(env, &end, 10);
            if (end != env && *end == '\0' && v > 0) return static_cast<int>(std::min(v, 256L));
        }
        unsigned hw = std::thread::hardware_concurrency();
        return hw == 0 ? 1 : static_cast<int>(hw);
    }();
    return n;
}

// One loop in progress: chunks are taken from `next` by every participant.
struct Job {
    const std::function<void(size_t, size_t)>* body = nullptr;
    size_t n = 0;
    size_t chunk = 1;
    std::atomic<size_t> next{0};
    std::atomic<size_t> done{0};  // chunks finished
    size_t chunks = 0;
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

class Pool {
public:
    static Pool& Get() {
        static Pool* pool = new Pool();  // kept until exit; workers are detached
        return *pool;
    }

    void Run(Job& job, int threads) {
        std::unique_lock<std::mutex> run_lock(run_mutex_);  // one loop at a time
        Grow(threads - 1);
        {
            std::lock_guard<std::mutex> lock(mutex_);
            job_ = &job;
            wanted_ = threads - 1;
            ++generation_;
        }
        cv_.notify_all();
        t_inside_loop = true;
        job.Run();
        t_inside_loop = false;
        std::unique_lock<std::mutex> lock(mutex_);
        done_cv_.wait(lock, [&] { return active_ == 0 && job.done.load() == job.chunks; });
        job_ = nullptr;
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
        unsigned long seen = 0;
        for (;;) {
            Job* job;
            {
                std::unique_lock<std::mutex> lock(mutex_);
                cv_.wait(lock, [&] { return generation_ != seen; });
                seen = generation_;
                if (job_ == nullptr || index >= wanted_) continue;
                job = job_;
                ++active_;
            }
            job->Run();
            {
                std::lock_guard<std::mutex> lock(mutex_);
                --active_;
            }
            done_cv_.notify_all();
        }
    }

    std::mutex run_mutex_;
    std::mutex mutex_;
    std::condition_variable cv_;
    std::condition_variable done_cv_;
    Job* job_ = nullptr;
    int wanted_ = 0;
    int active_ = 0;
    unsigned long generation_ = 0;
    size_t workers_ = 0;
};

}  // namespace

int ThreadCount() {
    int o = g_thread_override.load();
    return o > 0 ? o : DefaultThreads();
}

void SetThreadCount(int n) { g_thread_override.store(n > 0 ? n : 0); }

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
