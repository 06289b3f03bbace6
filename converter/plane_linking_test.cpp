#include "converter/plane_linking.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "converter/context.h"
#include "converter/converter_test_util.h"

namespace vexor {
namespace {

using vexor_test::Line;
using vexor_test::Model;
using vexor_test::P;

// The closed polygon through line i: each line ends where the next starts.
void ExpectClosedChain(const CadModel& m, int i, size_t n) {
    std::vector<int> chain = ChainLines(m, i);
    ASSERT_EQ(chain.size(), n);
    for (size_t k = 0; k < n; ++k) {
        const CadLine& a = m.line[chain[k]];
        const CadLine& b = m.line[chain[(k + 1) % n]];
        EXPECT_NEAR(a.fx, b.sx, warperr);
        EXPECT_NEAR(a.fy, b.sy, warperr);
        EXPECT_NEAR(a.fz, b.sz, warperr);
    }
}

TEST(PlaneLinking, TiltedRectangleInAnyFileOrderIsOnePolygon) {
    const P c[4] = {{0, 0, 0}, {400, 0, 0}, {400, 300, 200}, {0, 300, 200}};
    std::vector<int> order = {0, 1, 2, 3};
    do {
        std::vector<CadLine> lines;
        for (int e : order) lines.push_back(Line(75, c[e], c[(e + 1) % 4], 50));
        CadModel m = Model(lines);
        LinkPlanes(m);
        for (int i = 0; i < 4; ++i) EXPECT_LT(m.line[i].linkpt, kUnlinked);
        // The first line carries the plane, stored with a positive link; the others are negative.
        EXPECT_GT(m.line[0].linkpt, 0);
        EXPECT_EQ(ChainHead(m, 2), 0);
        ExpectClosedChain(m, 0, 4);
        const CadLine& h = m.line[0];
        const double n[3] = {h.cx, h.cy, h.cz};
        EXPECT_NEAR(n[0] * n[0] + n[1] * n[1] + n[2] * n[2], 1.0, 1e-6);
        for (int e : {0, 1}) {
            const P a = c[e], b = c[e + 1];
            EXPECT_NEAR(n[0] * (b.x - a.x) + n[1] * (b.y - a.y) + n[2] * (b.z - a.z), 0, 1e-3);
        }
        // The constant uses the absolute height (base + z).
        const P s = c[order[0]];
        EXPECT_NEAR(n[0] * s.x + n[1] * s.y + n[2] * (50 + s.z), h.cc, 1e-2);
        for (int i = 1; i < 4; ++i) EXPECT_EQ(m.line[i].cx, 0.0f);
    } while (std::next_permutation(order.begin(), order.end()));
}

TEST(PlaneLinking, CollinearLinesStayUnlinkedWithTheirVerticalPlanes) {
    CadModel m = Model({Line(5, {0, 0, 3}, {10, 0, 3}), Line(5, {10, 0, 3}, {20, 0, 3}),
                        Line(5, {20, 0, 3}, {30, 0, 3}), Line(30, {0, 5, 3}, {0, 15, 3}),
                        Line(80, {7, 7, 0}, {7, 7, 0})});
    LinkPlanes(m);
    for (const CadLine& l : m.line) EXPECT_EQ(l.linkpt, kUnlinked);
    EXPECT_EQ(m.line[1].cx, 0.0f);
    EXPECT_EQ(m.line[1].cy, 1.0f);
    EXPECT_EQ(m.line[1].cc, 0.0f);
    // A wall along y at x = 0: normal (-1, 0, 0) and constant 0.
    EXPECT_EQ(m.line[3].cx, -1.0f);
    EXPECT_EQ(m.line[3].cy, 0.0f);
    EXPECT_EQ(m.line[3].cc, 0.0f);
    // A line of no length in plan keeps a zero plane.
    EXPECT_EQ(m.line[4].cx, 0.0f);
    EXPECT_EQ(m.line[4].cy, 0.0f);
    EXPECT_TRUE(ChainLines(m, 0).empty());
    EXPECT_EQ(ChainHead(m, 0), -1);
}

TEST(PlaneLinking, CornerOffThePlaneUndoesTheChain) {
    for (double off : {2.0, 0.5}) {
        const P c[4] = {{0, 0, 0}, {100, 0, 0}, {100, 100, 0}, {0, 100, off}};
        std::vector<CadLine> lines;
        for (int e = 0; e < 4; ++e) lines.push_back(Line(80, c[e], c[(e + 1) % 4]));
        CadModel m = Model(lines);
        LinkPlanes(m);
        // Within warperr the chain closes; 2 units off it is undone.
        const bool closed = off < warperr;
        for (const CadLine& l : m.line) EXPECT_EQ(l.linkpt < kUnlinked, closed) << off;
        // Undone lines get their vertical planes.
        EXPECT_EQ(m.line[0].cy, closed ? 0.0f : 1.0f);
    }
}

TEST(PlaneLinking, SharedEdgeGoesToTheFirstChainAndReversedDuplicatesNeverLink) {
    CadModel m = Model({
        // square A, anticlockwise, with the shared edge (100,0)-(100,100)
        Line(80, {0, 0, 0}, {100, 0, 0}),
        Line(80, {100, 0, 0}, {100, 100, 0}),
        Line(80, {100, 100, 0}, {0, 100, 0}),
        Line(80, {0, 100, 0}, {0, 0, 0}),
        // square B, clockwise, without its own copy of the shared edge
        Line(80, {100, 100, 0}, {200, 100, 0}),
        Line(80, {200, 100, 0}, {200, 0, 0}),
        Line(80, {200, 0, 0}, {100, 0, 0}),
    });
    LinkPlanes(m);
    ExpectClosedChain(m, 0, 4);
    for (int i = 4; i < 7; ++i) EXPECT_EQ(m.line[i].linkpt, kUnlinked);

    // A triangle with one edge drawn twice, the second time backwards.
    CadModel t = Model({Line(80, {0, 0, 0}, {100, 0, 0}), Line(80, {100, 0, 0}, {0, 0, 0}),
                        Line(80, {100, 0, 0}, {0, 100, 0}), Line(80, {0, 100, 0}, {0, 0, 0})});
    LinkPlanes(t);
    EXPECT_EQ(t.line[1].linkpt, kUnlinked);
    EXPECT_EQ(ChainLines(t, 0), (std::vector<int>{0, 2, 3}));
    EXPECT_EQ(connect(t, 1, 1, 1), -1);  // line 0 is line 1 drawn backwards
    // Only the two coincident lines: never linked to each other.
    CadModel pair = Model({Line(80, {0, 0, 0}, {100, 0, 0}), Line(80, {100, 0, 0}, {0, 0, 0})});
    LinkPlanes(pair);
    EXPECT_EQ(pair.line[0].linkpt, kUnlinked);
    EXPECT_EQ(pair.line[1].linkpt, kUnlinked);
}

TEST(PlaneLinking, ConnectSearchesAfterFromAndStopsAtLast) {
    // Line 1 is the chain's first line; lines 0 and 2 may follow it, lines 3
    // and 4 may not (another code, another base).
    CadModel m = Model({Line(80, {10, 0.5, 0}, {10, -10, 0}), Line(80, {0, 0, 0}, {10, 0, 0}),
                        Line(80, {10.5, 0, 0}, {20, 5, 0}), Line(81, {10, 0, 0}, {10, 10, 0}),
                        Line(80, {10, 0, 0}, {0, 10, 0}, 5)});
    EXPECT_EQ(connect(m, 1, 1, 1), 2);
    EXPECT_EQ(connect(m, 1, 1, 2), 0);   // wraps from the last line to 0
    EXPECT_EQ(connect(m, 1, 1, 0), -1);  // stops on reaching `last`
    m.line[2].linkpt = 3;
    EXPECT_EQ(connect(m, 1, 1, 1), 0);  // linked lines are passed over
}

// Closed polygons of a few codes on a coarse grid, some sharing edges or
// points, with loose lines among them and every line in random order.
CadModel RandomModel(unsigned seed, int polygons) {
    std::mt19937 rng(seed);
    auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
    const int codes[] = {5, 75, 80, 30};
    std::vector<CadLine> lines;
    for (int k = 0; k < polygons; ++k) {
        const int code = codes[pick(3)];
        const double base = pick(5) == 0 ? 3 : 0;
        const int corners = 3 + pick(2);
        const double x0 = pick(5) * 10, y0 = pick(5) * 10, w = 10 + pick(2) * 10, h = 10;
        const double tilt = pick(3) * 5.0;  // rise along y
        const P sq[4] = {{x0, y0, 0}, {x0 + w, y0, 0}, {x0 + w, y0 + h, tilt}, {x0, y0 + h, tilt}};
        std::vector<P> c(sq, sq + corners);
        if (pick(2)) std::reverse(c.begin(), c.end());
        for (int e = 0; e < corners; ++e) {
            P s = c[e], f = c[(e + 1) % corners];
            s.x += (pick(3) - 1) * 0.3;  // ends that meet within warperr
            lines.push_back(Line(code, s, f, base));
        }
        if (pick(3) == 0) lines.push_back(Line(code, c[1], c[0], base));  // drawn backwards
        if (pick(2) == 0)
            lines.push_back(
                Line(codes[pick(4)], c[pick(corners)], {pick(6) * 10.0, pick(6) * 10.0, 0}));
    }
    std::shuffle(lines.begin(), lines.end(), rng);
    return Model(lines);
}

void ExpectSameLinks(const CadModel& a, const CadModel& b) {
    ASSERT_EQ(a.line.size(), b.line.size());
    for (size_t i = 0; i < a.line.size(); ++i) {
        EXPECT_EQ(a.line[i].linkpt, b.line[i].linkpt) << i;
        EXPECT_EQ(a.line[i].cx, b.line[i].cx) << i;
        EXPECT_EQ(a.line[i].cy, b.line[i].cy) << i;
        EXPECT_EQ(a.line[i].cz, b.line[i].cz) << i;
        EXPECT_EQ(a.line[i].cc, b.line[i].cc) << i;
    }
}

TEST(PlaneLinking, IndexedSearchGivesThePlainSearchsLinks) {
    int closed = 0;
    for (unsigned seed = 1; seed <= 40; ++seed) {
        CadModel plain = RandomModel(seed, 10 + static_cast<int>(seed));
        CadModel indexed = plain;
        LinkPlanes(plain, LinkSearch::kPlain);
        LinkPlanes(indexed, LinkSearch::kIndexed);
        ExpectSameLinks(plain, indexed);
        for (int i = 0; i < plain.count(); ++i) closed += ChainHead(plain, i) == i;
    }
    EXPECT_GT(closed, 200);  // the models do hold closed polygons
    // The test room.
    CadModel room;
    ASSERT_EQ(ParseCadModel(vexor_test::ReadSource("converter/testdata/room.mod"), room),
              ModelStatus::kOk);
    CadModel indexed = room;
    LinkPlanes(room, LinkSearch::kPlain);
    LinkPlanes(indexed);
    ExpectSameLinks(room, indexed);
}

TEST(PlaneLinking, ChainWalksStopOnBrokenChains) {
    CadModel m = Model({Line(80, {0, 0, 0}, {1, 0, 0}), Line(80, {0, 0, 0}, {1, 0, 0}),
                        Line(80, {0, 0, 0}, {1, 0, 0}), Line(80, {0, 0, 0}, {1, 0, 0})});
    m.line[0].linkpt = 1;
    m.line[1].linkpt = -2;
    m.line[2].linkpt = -1;  // a loop that never returns to line 0
    EXPECT_TRUE(ChainLines(m, 0).empty());
    EXPECT_EQ(ChainLines(m, 1), (std::vector<int>{1, 2}));
    m.line[2].linkpt = -9;  // beyond the model
    EXPECT_TRUE(ChainLines(m, 1).empty());
    m.line[2].linkpt = kWritten;
    EXPECT_TRUE(ChainLines(m, 1).empty());
    EXPECT_TRUE(ChainLines(m, 7).empty());
}

TEST(PlaneLinking, LengthsAndScale) {
    CadModel m = Model({Line(75, {0, 0, 0}, {3, 4, 12}), Line(30, {0, 0, 0}, {3, 4, 12})}, 100);
    EXPECT_DOUBLE_EQ(lencalc(m, 0), 13.0);
    EXPECT_DOUBLE_EQ(lencalc(m, 1), 5.0);  // in plan
    EXPECT_DOUBLE_EQ(scl(m, 250), 2.5);
}

TEST(MappingCheck, SkipRulesOfTheTargets) {
    ConverterContext ctx;
    ctx.mapping.pitem[65] = "%g50";
    ctx.mapping.pitem[20] = "brick";
    ctx.model = Model({Line(1500, {0, 0, 0}, {1, 0, 0}), Line(965, {0, 0, 0}, {1, 0, 0}),
                       Line(2000, {0, 0, 0}, {1, 0, 0}), Line(120, {0, 0, 0}, {1, 0, 0})});
    ctx.target_program = kTargetRadiance;
    ASSERT_EQ(checkprop(ctx, true), 1);
    EXPECT_EQ(ctx.model.line[0].propi, kNoEntry);
    EXPECT_EQ(ctx.model.line[1].propi, 65);
    EXPECT_EQ(ctx.model.line[2].propi, kNoEntry);
    EXPECT_EQ(ctx.model.line[3].propi, 20);
    EXPECT_FALSE(ctx.mapping.Mapped(kNoEntry));  // never a table index

    // Daylight targets skip codes below 20 and above 959.
    ctx.target_program = kTargetEnergyLink;
    ctx.model = Model({Line(3, {0, 0, 0}, {1, 0, 0}), Line(960, {0, 0, 0}, {1, 0, 0}),
                       Line(965, {0, 0, 0}, {1, 0, 0}), Line(959, {0, 0, 0}, {1, 0, 0}),
                       Line(20, {0, 0, 0}, {1, 0, 0})});
    EXPECT_EQ(checkprop(ctx, false), 0);
    EXPECT_EQ(ctx.console_text, "");
    EXPECT_EQ(checkprop(ctx, true), 0);
    EXPECT_EQ(ctx.console_text, "Error: No materials mapping defined for code: 959\n");
    EXPECT_EQ(ctx.model.line[0].propi, kNoEntry);
    EXPECT_EQ(ctx.model.line[1].propi, kNoEntry);
    EXPECT_EQ(ctx.model.line[2].propi, kNoEntry);
    EXPECT_EQ(ctx.model.line[4].propi, kNoEntry);  // after the failing line
    ctx.mapping.pitem[59] = "surface";
    EXPECT_EQ(checkprop(ctx, true), 1);
    EXPECT_EQ(ctx.model.line[3].propi, 59);
    EXPECT_EQ(ctx.model.line[4].propi, 20);
}

}  // namespace
}  // namespace vexor
