// Wall time of fenrud2 on a year of three month-by-hour tables (overcast,
// clear with sun, clear without sun; 8760 hours of 5 x 5 nodes each), every
// hour judged at all 25 reference points: the program as the shell starts it
// once per table, and the library alone.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "common/paths.h"
#include "common/process.h"
#include "common/textfile.h"
#include "energy/input_fixture.h"
#include "energy/lighting_energy.h"

namespace {

using mv::fenrud::fixture::Hour;

constexpr int kHours = 8760;
constexpr int kRounds = 5;
const unsigned kSkies[] = {1, 2, 4};

// A year of one sky: daylight from 7 to 18 o'clock that falls off with the
// distance from the window row, a little different every hour.
std::string YearTable(unsigned sky) {
    std::string t = mv::fenrud::fixture::TableHead();
    t.reserve(kHours * 300);
    unsigned seed = 12345u + sky;
    Hour h;
    h.sky_type = sky;
    for (int i = 0; i < kHours; ++i) {
        const int hour = i % 24 + 1;
        const bool day = hour >= 7 && hour <= 18;
        seed = seed * 1103515245u + 12345u;
        const float level = day ? 5.0f + static_cast<float>(seed >> 16 & 0x3fff) / 1000.0f : 0.0f;
        h.exterior_sky = level;
        h.exterior_sun = sky == 2 ? 4.0f * level : 0.0f;
        h.sun_altitude = day ? 10.0f + 4.0f * static_cast<float>(hour - 7) : -10.0f;
        h.hour = hour;
        h.day = i / 24 % 30 + 1;
        h.month = i / 730 + 1;
        h.nodes.clear();
        for (unsigned v = 0; v < h.nodes_v; ++v)
            for (unsigned u = 0; u < h.nodes_u; ++u)
                h.nodes.push_back(level * 0.12f / static_cast<float>(1 + v) + 0.001f * u);
        mv::fenrud::fixture::AppendHour(t, h);
    }
    return t;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

int LineCount(const std::string& path) {
    std::string text;
    if (!mv::ReadFileBytes(path, text)) return -1;
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

}  // namespace

int main() {
    std::error_code ec;
    const std::string self = std::filesystem::read_symlink("/proc/self/exe", ec).string();
    const std::string program = ec ? "" : mv::JoinPath(mv::DirName(self), "fenrud2");
    if (program.empty() || !mv::IsRegularFile(program)) {
        std::fprintf(stderr, "fenrud2 not found beside the benchmark\n");
        return 1;
    }
    char tmpl[] = "/tmp/fenrud_benchXXXXXX";
    if (mkdtemp(tmpl) == nullptr) return 1;
    const std::string dir = tmpl;
    auto path = [&dir](const std::string& name) { return mv::JoinPath(dir, name); };

    bool ok = true;
    for (unsigned sky : kSkies) {
        const std::string name = mv::StringPrintf("year%u.tmp", sky);
        ok = ok && mv::WriteFileAtomic(path(name), YearTable(sky));
    }
    std::printf("three tables of %d hours, 25 reference points, best and median of %d rounds\n",
                kHours, kRounds);
    for (int lampcontrol : {1, 2, 3}) {
        mv::fenrud::fixture::Link link;
        link.lampcontrol = lampcontrol;
        ok = ok && mv::WriteFileAtomic(path("year.scr"), mv::fenrud::fixture::LinkFile(link));
        std::vector<double> program_s, library_s;
        for (int round = 0; ok && round < kRounds; ++round) {
            double program_total = 0.0, library_total = 0.0;
            for (unsigned sky : kSkies) {
                const std::string lpl = mv::StringPrintf("year%u.lpl", sky);
                const std::string tmp = mv::fenrud::fixture::FenrudTmp(
                    lpl, "year.scr", mv::StringPrintf("year%u.tmp", sky));
                ok = ok && mv::WriteFileAtomic(path("fenrud.tmp"), tmp);
                mv::RunOptions opt;
                opt.cwd = dir;
                auto start = std::chrono::steady_clock::now();
                const int status = mv::RunProgram(program, "fenrud2", {}, opt);
                auto end = std::chrono::steady_clock::now();
                program_total += std::chrono::duration<double>(end - start).count();
                if (status != 0 || LineCount(path(lpl)) != kHours) {
                    std::fprintf(stderr, "fenrud2 on year%u.tmp: status %d\n", sky, status);
                    ok = false;
                }

                // The library on the same files, with absolute paths.
                ok = ok && mv::WriteFileAtomic(path("fenrud.tmp"),
                                               mv::fenrud::fixture::FenrudTmp(
                                                   path(lpl), path("year.scr"),
                                                   path(mv::StringPrintf("year%u.tmp", sky))));
                std::string message;
                start = std::chrono::steady_clock::now();
                const int lib_status = mv::fenrud::RunFenrud(path("fenrud.tmp"), message);
                end = std::chrono::steady_clock::now();
                library_total += std::chrono::duration<double>(end - start).count();
                if (lib_status != 0) {
                    std::fprintf(stderr, "RunFenrud: %s\n", message.c_str());
                    ok = false;
                }
            }
            program_s.push_back(program_total);
            library_s.push_back(library_total);
        }
        if (!ok) break;
        std::printf(
            "lamp control %d   fenrud2 %6.3f s (median %6.3f)   library %6.3f s (median %6.3f)\n",
            lampcontrol, *std::min_element(program_s.begin(), program_s.end()), Median(program_s),
            *std::min_element(library_s.begin(), library_s.end()), Median(library_s));
        std::fflush(stdout);
    }
    std::filesystem::remove_all(dir, ec);
    return ok ? 0 : 1;
}
