// Wall time of kelvoqxa on the full-year energy-link models (three passes of
// 288 steps each), with one thread and with eight; wall time and peak memory
// of a model at the validation limits.
#include <sys/resource.h>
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

// A general model at the validation limits: 2 windows in one end wall, 93
// wall panels (floor, ceiling and side walls of a 23 x 5 x 3 room in 23
// panels each, and the other end wall) and 3 work surfaces, 100 room
// surfaces with the windows' outer planes, every one with 20 x 20 nodes;
// overcast sky, one step.
std::string LimitModel() {
    struct Surface {
        float x0, y0, z0, x1, y;
        const char* axes;  // BETAX PSIX BETAY PSIY
        int plane;         // surfaces of one plane do not see each other
    };
    std::vector<Surface> room;
    room.push_back({0, 0, 0, 2.5f, 3, "90 90 0 0", 0});  // windows, facing +x
    room.push_back({0, 2.5f, 0, 2.5f, 3, "90 90 0 0", 0});
    const int panels = 23;
    for (int i = 0; i < panels; ++i) {
        const float x = static_cast<float>(i);
        room.push_back({x, 0, 0, 1, 5, "90 0 90 90", 1});      // floor
        room.push_back({x, 0, 3, 5, 1, "90 90 90 0", 2});      // ceiling
        room.push_back({x, 5, 0, 1, 3, "90 0 0 0", 3});        // wall y = 5
        room.push_back({x + 1, 0, 0, 1, 3, "90 180 0 0", 4});  // wall y = 0
    }
    room.push_back({23, 5, 0, 5, 3, "90 270 0 0", 5});  // end wall x = 23
    const int indoor = static_cast<int>(room.size());
    std::string s = "[QXA_VERSION_2.0]\r\nlimits\r\n2 0 3 2 0 1 0 3 400 0.25\r\n";
    s += "CAD line 1\r\nCAD line 2\r\nCAD line 3\r\nlimits.plt\r\n0\r\n";
    s += "2 0 0 " + std::to_string(indoor - 2) + " 0 3 0 0\r\n";
    auto line = [&](int n, const Surface& f, const char* refl, bool grid_refl) {
        char buf[200];
        std::snprintf(buf, sizeof buf, "%d %g %g %g %g 0 %g %g %s%s%s 20 20\r\n", n,
                      static_cast<double>(f.x0), static_cast<double>(f.y0),
                      static_cast<double>(f.z0), static_cast<double>(f.x1),
                      static_cast<double>(f.x1), static_cast<double>(f.y), f.axes,
                      grid_refl ? " " : "", grid_refl ? refl : "");
        s += buf;
    };
    auto visibility = [&](int plane) {
        for (int t = 0; t < indoor; ++t)
            s += room[static_cast<size_t>(t)].plane == plane ? "-1 " : "0 ";
        s += "\r\n";
    };
    for (int k = 0; k < indoor; ++k) {
        const Surface& f = room[static_cast<size_t>(k)];
        line(k + 1, f, k < 2 ? "0.1" : "0.5", true);
        visibility(f.plane);
        if (k < 2) s += "0 1 0.9 0.01 0\r\n";
    }
    for (int j = 0; j < 3; ++j) {
        const Surface ws{
            static_cast<float>(j) * 23.0f / 3.0f, 0, 0.8f, 23.0f / 3.0f, 5, "90 0 90 90", 6};
        line(indoor + j + 1, ws, "", false);
        visibility(6);
    }
    s += "45 0 0 1 0.2\r\n";
    return s;
}

// Seconds for one run of `model` (a file of the test rooms, or the text of
// a model when `text` is given) in a fresh directory, or -1 on failure;
// `peak_kb` receives the run's peak resident memory.
double TimeRun(const std::string& program, const std::string& model, int threads,
               const std::string& text = "", long* peak_kb = nullptr) {
    char tmpl[] = "/tmp/kelvo_benchXXXXXX";
    if (mkdtemp(tmpl) == nullptr) return -1;
    const std::string dir = tmpl;
    std::string bytes = text;
    if ((bytes.empty() && !mv::ReadFileBytes(mv::JoinPath(MV_ROOMS_DIR, model), bytes)) ||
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
    if (peak_kb != nullptr) {
        // The largest child so far: the caller runs the largest model first.
        rusage usage{};
        getrusage(RUSAGE_CHILDREN, &usage);
        *peak_kb = usage.ru_maxrss;
    }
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
    // The model at the validation limits, first, and with the smaller budget
    // first (a peak is the largest of the children's so far): 1 GB, where
    // most form factors are read back from the scratch file, then the
    // default of half the machine's memory.
    std::printf("%-28s %8s %9s %10s\n", "model at the limits", "threads", "wall", "peak");
    const std::string limits = LimitModel();
    for (const char* budget : {"1024", ""}) {
        if (*budget)
            setenv("KELVO_MEMORY", budget, 1);
        else
            unsetenv("KELVO_MEMORY");
        long peak = 0;
        const double s = TimeRun(program, "limits.in", 8, limits, &peak);
        if (s < 0) {
            ++failures;
            continue;
        }
        std::printf("%-28s %8d %7.3f s %7.0f MB\n",
                    *budget ? "limits.in, 1024 MB budget" : "limits.in, default budget", 8, s,
                    static_cast<double>(peak) / 1024.0);
        std::fflush(stdout);
    }
    unsetenv("KELVO_MEMORY");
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
