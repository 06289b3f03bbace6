// Plane linking of large CAD models on one core: squares on a tilted plane,
// each drawn as four lines, all lines in shuffled order; apart from each
// other, or as a mesh whose inner corners are the meeting points of eight
// lines (where the search order decides which chain takes a line, and many
// chains stay open). Shows the indexed search against the plain one and
// checks that both give the same links.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <string>

#include "common/textfile.h"
#include "converter/cad_model.h"
#include "converter/plane_linking.h"

namespace {

using vexor::CadLine;
using vexor::CadModel;

constexpr double kTargetSeconds = 0.5;

// The model file of n x n squares of `side` units, 100 units apart.
std::string SquaresModelText(int n, double side) {
    struct Edge {
        double sx, sy, fx, fy;
    };
    std::vector<Edge> edges;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            const double x = i * 100.0, y = j * 100.0;
            edges.push_back({x, y, x + side, y});
            edges.push_back({x + side, y, x + side, y + side});
            edges.push_back({x + side, y + side, x, y + side});
            edges.push_back({x, y + side, x, y});
        }
    std::mt19937 rng(18);
    std::shuffle(edges.begin(), edges.end(), rng);
    // The header's index field is four characters wide; a larger model is
    // given the index 0 and read on (see Read).
    const int last = static_cast<int>(edges.size()) - 1;
    std::string t = mv::StringPrintf("%4d,%13f\n", last < vexor::kMaxModelLines ? last : 0, 100.0);
    for (const Edge& e : edges)  // the plane rises 0.3 units per unit along y
        t += mv::StringPrintf("80,0,%g,%g,%g,%g,%g,%g\n", e.sx, e.sy, 0.3 * e.sy, e.fx, e.fy,
                              0.3 * e.fy);
    return t;
}

double Seconds(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

bool SameLinks(const CadModel& a, const CadModel& b) {
    for (int i = 0; i < a.count(); ++i) {
        const CadLine& x = a.line[i];
        const CadLine& y = b.line[i];
        if (x.linkpt != y.linkpt || x.cx != y.cx || x.cy != y.cy || x.cz != y.cz || x.cc != y.cc)
            return false;
    }
    return true;
}

// Reads a model of `lines` lines; beyond the file format's limit the lines
// are read one record at a time.
bool Read(const std::string& text, int lines, CadModel& model) {
    if (lines <= vexor::kMaxModelLines)
        return vexor::ParseCadModel(text, model) == vexor::ModelStatus::kOk;
    std::vector<CadLine> all;
    size_t pos = text.find('\n') + 1;
    while (pos < text.size()) {
        const size_t end = text.find('\n', pos);
        CadModel one;
        if (vexor::ParseCadModel("0,100\n" + text.substr(pos, end - pos), one) !=
            vexor::ModelStatus::kOk)
            return false;
        all.push_back(one.line[0]);
        pos = end + 1;
    }
    model.line = all;
    model.lines = lines - 1;
    model.scale = 100;
    return true;
}

// Reads and links the model; false when the reading fails, the indexed and
// plain links differ or, for squares apart, a square is left open.
bool Bench(const char* what, int n, double side) {
    const std::string text = SquaresModelText(n, side);
    CadModel model;
    auto start = std::chrono::steady_clock::now();
    if (!Read(text, 4 * n * n, model)) {
        std::fprintf(stderr, "%s: the model does not read\n", what);
        return false;
    }
    const double read = Seconds(start);
    CadModel plain = model;
    start = std::chrono::steady_clock::now();
    vexor::LinkPlanes(model);
    const double indexed = Seconds(start);
    start = std::chrono::steady_clock::now();
    vexor::LinkPlanes(plain, vexor::LinkSearch::kPlain);
    const double reference = Seconds(start);
    int closed = 0;
    for (int i = 0; i < model.count(); ++i) closed += vexor::ChainHead(model, i) == i;
    const bool same = SameLinks(model, plain);
    std::printf("%-22s %5d lines  read %6.3f s  link %6.3f s (%s %.1f s)  plain %6.2f s  %s\n",
                what, model.count(), read, indexed, indexed < kTargetSeconds ? "under" : "OVER",
                kTargetSeconds, reference, same ? "same links" : "LINKS DIFFER");
    std::fflush(stdout);
    std::printf("%-22s %d of %d squares closed\n", "", closed, n * n);
    return same && (side == 100 || closed == n * n);
}

}  // namespace

int main() {
    // 10,000 lines are the most a model file holds; 15,876 stay below the
    // link markers.
    bool ok = Bench("squares, file limit", 50, 80);
    ok = Bench("squares, line limit", 63, 80) && ok;
    ok = Bench("mesh, file limit", 50, 100) && ok;
    ok = Bench("mesh, line limit", 63, 100) && ok;
    return ok ? 0 : 1;
}
