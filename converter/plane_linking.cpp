#include "converter/plane_linking.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <unordered_map>

#include "common/textfile.h"
#include "converter/context.h"

namespace vexor {

double scl(const CadModel& model, double x) { return x / model.scale; }

double lencalc(const CadModel& model, int i) {
    const CadLine& l = model.line[i];
    const double dx = static_cast<double>(l.sx) - l.fx;
    const double dy = static_cast<double>(l.sy) - l.fy;
    const double dz = l.code > 69 ? static_cast<double>(l.sz) - l.fz : 0.0;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

namespace {

struct Vec {
    double x, y, z;
};

Vec Start(const CadLine& l) { return {l.sx, l.sy, l.sz}; }
Vec End(const CadLine& l) { return {l.fx, l.fy, l.fz}; }
Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Vec Cross(Vec a, Vec b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
double Dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// The two points lie within warperr of each other in x, y and z.
bool Meets(Vec a, Vec b) {
    return std::fabs(a.x - b.x) <= warperr && std::fabs(a.y - b.y) <= warperr &&
           std::fabs(a.z - b.z) <= warperr;
}

bool IsLinked(const CadLine& l) { return l.linkpt < kUnlinked; }

// Line c may follow `last` in the chain from `first`.
bool Follows(const CadModel& m, int first, int last, int c) {
    const CadLine& f = m.line[first];
    const CadLine& l = m.line[last];
    const CadLine& k = m.line[c];
    return k.code == f.code && !IsLinked(k) &&
           std::fabs(static_cast<double>(k.base) - f.base) <= kBaseTolerance &&
           Meets(Start(k), End(l)) && !Meets(End(k), Start(l));
}

// Start points of the lines by code and cell of warperr in plan.
class StartIndex {
public:
    explicit StartIndex(const CadModel& m) : m_(m) {
        for (int i = 0; i < m.count(); ++i)
            cells_[Key(m.line[i].code, Cell(m.line[i].sx), Cell(m.line[i].sy))].push_back(i);
    }

    // connect() through the index: among the lines that start near the end
    // of `last`, the one that the plain search would reach first.
    int Connect(int first, int last, int from) const {
        const int n = m_.count();
        auto order = [&](int i) { return (i - from - 1 + 2 * n) % n; };
        const int limit = order(last);
        const CadLine& l = m_.line[last];
        const int code = m_.line[first].code;
        int best = -1, best_order = limit;
        for (int64_t cx = Cell(l.fx - warperr); cx <= Cell(l.fx + warperr); ++cx) {
            for (int64_t cy = Cell(l.fy - warperr); cy <= Cell(l.fy + warperr); ++cy) {
                auto it = cells_.find(Key(code, cx, cy));
                if (it == cells_.end()) continue;
                for (int c : it->second) {
                    const int o = order(c);
                    if (o < best_order && Follows(m_, first, last, c)) best = c, best_order = o;
                }
            }
        }
        return best;
    }

private:
    // Cells are clamped far beyond any drawing, so that they stay integers
    // and keep their order.
    static int64_t Cell(double v) {
        return static_cast<int64_t>(std::floor(std::clamp(v / warperr, -1e15, 1e15)));
    }
    static uint64_t Key(int code, int64_t cx, int64_t cy) {
        uint64_t h = static_cast<uint64_t>(static_cast<uint32_t>(code));
        h = h * 0x9E3779B97F4A7C15ull ^ static_cast<uint64_t>(cx);
        h = h * 0x9E3779B97F4A7C15ull ^ static_cast<uint64_t>(cy);
        return h;
    }

    const CadModel& m_;
    // Lines may share a key by hash collision; Follows() sorts them out.
    std::unordered_map<uint64_t, std::vector<int>> cells_;
};

class Linker {
public:
    Linker(CadModel& m, LinkSearch search) : m_(m) {
        if (search == LinkSearch::kIndexed) index_ = std::make_unique<StartIndex>(m);
    }

    void Run();

private:
    int Connect(int first, int last, int from) const {
        return index_ ? index_->Connect(first, last, from) : connect(m_, first, last, from);
    }
    // Links line `from` to line `to` in the chain that starts at `first`.
    void Link(int first, int from, int to) { m_.line[from].linkpt = from == first ? to : -to; }
    void Undo(int first);
    void Grow(int s);

    CadModel& m_;
    std::unique_ptr<StartIndex> index_;
};

void Linker::Undo(int first) {
    int i = first;
    for (int steps = 0; steps <= m_.count() && IsLinked(m_.line[i]); ++steps) {
        const int next = std::abs(m_.line[i].linkpt);
        m_.line[i].linkpt = kUnlinked;
        if (next >= m_.count()) break;
        i = next;
    }
}

void Linker::Grow(int s) {
    const CadLine& first = m_.line[s];
    const Vec origin = Start(first);
    // Straight phase: lines are added while the chain stays on one straight line.
    int v = s, t = s;
    bool straight = true;
    while (straight) {
        const int c = Connect(s, v, t);
        if (c < 0) break;
        t = c;
        if (Meets(End(m_.line[c]), origin)) continue;  // would close a straight chain
        Link(s, v, c);
        v = c;
        const Vec a = Start(m_.line[c]) - origin;
        const Vec b = End(m_.line[c]) - origin;
        const Vec axb = Cross(a, b);
        straight = Dot(axb, axb) < warperr * warperr * (Dot(a, a) + Dot(b, b)) * kStraightFactor;
    }
    if (straight) {
        Undo(s);
        return;
    }
    // The plane through the start of s and both ends of the last line added.
    const Vec a = Start(m_.line[v]) - origin;
    const Vec b = End(m_.line[v]) - origin;
    Vec n = Cross(b, a);
    const double len = std::sqrt(Dot(n, n));
    if (!(len > 0)) {
        Undo(s);
        return;
    }
    n = {n.x / len, n.y / len, n.z / len};
    const double base = first.base;
    const double k = Dot(n, {origin.x, origin.y, base + origin.z});
    // Plane phase: lines whose end lies on the plane, until one closes the polygon.
    int d = v;
    t = v;
    for (;;) {
        const int c = Connect(s, d, t);
        if (c < 0) break;
        t = c;
        const CadLine& l = m_.line[c];
        if (std::fabs(Dot(n, {l.fx, l.fy, base + l.fz}) - k) > warperr) continue;
        Link(s, d, c);
        if (Meets(End(l), origin)) {
            Link(s, c, s);
            CadLine& head = m_.line[s];
            head.cx = static_cast<float>(n.x);
            head.cy = static_cast<float>(n.y);
            head.cz = static_cast<float>(n.z);
            head.cc = static_cast<float>(k);
            return;
        }
        d = c;
    }
    Undo(s);
}

void Linker::Run() {
    for (CadLine& l : m_.line) {
        l.linkel = l.linkpt = kUnlinked;
        l.cx = l.cy = l.cz = l.cc = 0;
    }
    for (int s = 0; s < m_.count(); ++s) {
        const int code = m_.line[s].code;
        if ((code < 20 || code > 69) && !IsLinked(m_.line[s])) Grow(s);
    }
    // Every line left unlinked gets the vertical plane through it.
    for (CadLine& l : m_.line) {
        if (IsLinked(l)) continue;
        const double dx = static_cast<double>(l.fx) - l.sx;
        const double dy = static_cast<double>(l.fy) - l.sy;
        const double len = std::sqrt(dx * dx + dy * dy);
        if (len == 0) continue;
        l.cx = static_cast<float>(-dy / len);
        l.cy = static_cast<float>(dx / len);
        l.cz = 0;
        l.cc =
            static_cast<float>(l.cx * static_cast<double>(l.sx) + l.cy * static_cast<double>(l.sy));
    }
}

}  // namespace

int connect(const CadModel& model, int first, int last, int from) {
    const int n = model.count();
    for (int i = (from + 1) % n; i != last; i = (i + 1) % n)
        if (Follows(model, first, last, i)) return i;
    return -1;
}

void LinkPlanes(CadModel& model, LinkSearch search) { Linker(model, search).Run(); }

void setupplane(ConverterContext& ctx) {
    ctx.message("Searching for plane links");
    LinkPlanes(ctx.model);
    ctx.linked = 1;
}

std::vector<int> ChainLines(const CadModel& model, int i) {
    std::vector<int> chain;
    const int n = model.count();
    if (i < 0 || i >= n) return chain;
    int j = i;
    do {
        const int link = model.line[j].linkpt;
        if (link >= kUnlinked || link <= kWritten || std::abs(link) >= n ||
            static_cast<int>(chain.size()) >= n)
            return {};
        chain.push_back(j);
        j = std::abs(link);
    } while (j != i);
    return chain;
}

int ChainHead(const CadModel& model, int i) {
    for (int j : ChainLines(model, i)) {
        const CadLine& l = model.line[j];
        if (l.cx != 0 || l.cy != 0 || l.cz != 0) return j;
    }
    return -1;
}

int checkprop(ConverterContext& ctx, bool report) {
    for (CadLine& l : ctx.model.line) l.propi = kNoEntry;
    const bool radiance = ctx.target_program == kTargetRadiance;
    for (CadLine& l : ctx.model.line) {
        if (radiance && l.code > 1299) continue;
        if (!radiance && (l.code < 20 || l.code > 959)) continue;
        const int entry = l.code % kMappingCodes;
        if (!ctx.mapping.Mapped(entry)) {
            if (report)
                ctx.Emessage(mv::StringPrintf("No materials mapping defined for code: %d", l.code));
            return 0;
        }
        l.propi = entry;
    }
    return 1;
}

}  // namespace vexor
