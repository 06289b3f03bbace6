// Wall time of kelvoqxa on the full-year energy-link models (three passes of
// 288 steps each), with one thread and with eight.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "calc/parallel.h"
#include "common/paths.h"
#include "common/process.h"
#include "common/textfile.h"

namespace {

// kelvoqxa beside this program (both are built into build/calc).
std::string CalculationProgram() {
    std::error_code ec;
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return "";
    return (self.parent_path() / "kelvoqxa").string();
}

// Seconds for one run of `model` in a fresh copy of it, or -1 on failure.
double TimeRun(const std::string& program, const std::string& model, int threads) {
    char tmpl[] = "/tmp/kelvo_benchXXXXXX";
    if (mkdtemp(tmpl) == nullptr) return -1;
    const std::string dir = tmpl;
    std::string bytes;
    if (!mv::ReadFileBytes(mv::JoinPath(MV_ROOMS_DIR, model), bytes) ||
        !mv::WriteFileAtomic(mv::JoinPath(dir, model), bytes))
        return -1;
    if (threads > 0)
        setenv("KELVO_THREADS", std::to_string(threads).c_str(), 1);
    else
        unsetenv("KELVO_THREADS");
    mv::RunOptions opt;
    opt.cwd = dir;
    opt.stdout_path = "/dev/null";
    const auto start = std::chrono::steady_clock::now();
    const int status = mv::RunProgram(program, "kelvoqxa", {model}, opt);
    const auto end = std::chrono::steady_clock::now();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    if (status != 0) {
        std::fprintf(stderr, "kelvoqxa %s ended with status %d\n", model.c_str(), status);
        return -1;
    }
    return std::chrono::duration<double>(end - start).count();
}

}  // namespace

int main() {
    const std::string program = CalculationProgram();
    if (program.empty() || !mv::IsRegularFile(program)) {
        std::fprintf(stderr, "kelvoqxa not found beside the benchmark\n");
        return 1;
    }
    // The machine is shared: each case runs several times; the best run and
    // the spread (slowest less best) are shown.
    constexpr int kRuns = 5;
    int failures = 0;
    std::printf("%-16s %8s %9s %9s %9s\n", "model", "threads", "best", "median", "spread");
    for (const char* model : {"year-medium.in", "year-fine.in"}) {
        for (int threads : {1, 8}) {
            std::vector<double> times;
            for (int run = 0; run < kRuns; ++run) {
                const double s = TimeRun(program, model, threads);
                if (s < 0) {
                    ++failures;
                    break;
                }
                times.push_back(s);
            }
            if (times.empty()) continue;
            std::sort(times.begin(), times.end());
            std::printf("%-16s %8d %7.3f s %7.3f s %7.3f s\n", model, threads, times.front(),
                        times[times.size() / 2], times.back() - times.front());
            std::fflush(stdout);
        }
    }
    return failures == 0 ? 0 : 1;
}
