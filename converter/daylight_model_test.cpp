#include "converter/daylight_model.h"

#include <gtest/gtest.h>

#include "converter/context.h"
#include "converter/converter_test_util.h"

namespace vexor {
namespace {

using vexor_test::Line;
using vexor_test::Model;
using vexor_test::P;
using vexor_test::Printed;

const std::vector<std::string> kRoomMapping = {"20\\surface\\white_plaster",
                                               "25\\partition\\light_grey_wall",
                                               "30\\window\\glass_clear",
                                               "35\\window_i\\glass_clear",
                                               "36\\window_b\\%T80",
                                               "40\\enclosure_a\\%G35",
                                               "41\\enclosure_b\\%G20",
                                               "50\\luminaire\\downlight.ies",
                                               "70\\surface\\grey_floor",
                                               "71\\surface\\white_ceiling",
                                               "75\\work\\",
                                               "80\\lum_group\\$50_2_3",
                                               "85\\surface\\%G50"};

// The lines of a w x d x h room (walls with the room on their right, floor
// and work plane anticlockwise seen from above, ceiling clockwise).
std::vector<CadLine> RoomLines(double w, double d, double h) {
    std::vector<CadLine> l;
    const P c[4] = {{w, 0, h}, {0, 0, h}, {0, d, h}, {w, d, h}};
    for (int k = 0; k < 4; ++k) l.push_back(Line(20, c[k], c[(k + 1) % 4]));
    vexor_test::Polygon(l, 70, {{0, 0, 0}, {w, 0, 0}, {w, d, 0}, {0, d, 0}});
    vexor_test::Polygon(l, 71, {{0, 0, h}, {0, d, h}, {w, d, h}, {w, 0, h}});
    vexor_test::Polygon(l, 75, {{0, 0, 0.8}, {w, 0, 0.8}, {w, d, 0.8}, {0, d, 0.8}});
    return l;
}

struct Conversion {
    ConverterContext ctx;
    DaylightModel dm;
    Conversion(std::vector<CadLine> lines, std::vector<std::string> mapping = kRoomMapping) {
        vexor_test::SetUp(ctx, kTargetDaylight, mapping, Model(std::move(lines)));
    }
    // The steps of the conversion up to the first that fails; its result.
    int Run() {
        if (!mat_data(ctx) || !get_model(ctx, dm) || !build_element(ctx, dm) ||
            !check_inclusion(ctx, dm))
            return 0;
        check_view(dm);
        reorganize(ctx, dm);
        return 1;
    }
    const quadrilatere& Surface(int s) const { return dm.surface[static_cast<size_t>(s)]; }
};

void ExpectPoint(const vector& p, double x, double y, double z) {
    EXPECT_NEAR(p.x, x, 1e-6);
    EXPECT_NEAR(p.y, y, 1e-6);
    EXPECT_NEAR(p.z, z, 1e-6);
}

TEST(DaylightMaterials, ParametricAndDatabaseMaterialsGiveTheirValues) {
    Conversion c({}, {"30\\window\\%T85", "31\\window\\*%c40", "32\\window\\%d96",
                      "33\\window\\+glass_double", "20\\surface\\%G60",
                      "21\\surface\\white_plaster", "75\\work\\"});
    ASSERT_EQ(mat_data(c.ctx), 1);
    const ConverterMapping& m = c.ctx.mapping;
    EXPECT_FLOAT_EQ(m.pval2[30], 0.85f);
    EXPECT_FLOAT_EQ(m.pval1[30], 0.05f);
    EXPECT_EQ(m.pval5[30], 1.0f);
    EXPECT_FLOAT_EQ(m.pval3[30], c.ctx.gen.mfact);
    EXPECT_FLOAT_EQ(m.pval4[30], c.ctx.gen.width);
    EXPECT_EQ(m.pval6[30], 1.0f);
    EXPECT_FLOAT_EQ(m.pval2[31], 0.40f);
    EXPECT_EQ(m.pval5[31], 2.0f);
    EXPECT_NEAR(m.pval1[32], 0.04f, 1e-6);  // above 0.95: what is not transmitted
    EXPECT_EQ(m.pval5[32], 3.0f);
    EXPECT_FLOAT_EQ(m.pval1[33], 0.14f);  // glass_double of the database
    EXPECT_FLOAT_EQ(m.pval2[33], 0.78f);
    EXPECT_FLOAT_EQ(m.pval1[20], 0.60f);
    EXPECT_EQ(m.pval2[20], 0.0f);
    EXPECT_FLOAT_EQ(m.pval1[21], 0.80f);
    EXPECT_EQ(c.ctx.flag_mat_data, 1);
    EXPECT_TRUE(Printed(c.ctx, "checking materials\n"));
}

TEST(DaylightMaterials, EveryFaultIsNamed) {
    const struct {
        std::string entry, message;
    } cases[] = {
        {"30\\window\\%T120", "Error: Illegal transmittance (120.0%) for code: 30\n"},
        {"20\\surface\\%G-5", "Error: Illegal reflectance (-5.0%) for code: 20\n"},
        {"80\\lum_group\\x_2_2", "Error: Error for code 80: wrong luminaire assignment x_2_2\n"},
        {"80\\lum_group\\$150_2_2",
         "Error: Error for code 80: wrong luminaire assignment $150_2_2\n"},
        {"80\\lum_group\\$20_2_2",
         "Error: Error for code 80: incorrect material assignment to luminaire group\n"},
        {"20\\surface\\brick", "Error: Error for code 20: unknown material brick\n"},
        {"20\\surface\\%Tx", "Error: Error for code 20: unknown material %Tx\n"},
        {"20\\surface\\%T50",
         "Error: Error for code 20: transparent material for an opaque type\n"},
        {"30\\window\\white_plaster", "Error: Error for code 30: opaque material for a window\n"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.entry);
        Conversion c({}, {"20\\surface\\white_plaster", "75\\work\\", k.entry});
        EXPECT_EQ(mat_data(c.ctx), 0);
        EXPECT_TRUE(Printed(c.ctx, k.message)) << c.ctx.console_text;
        EXPECT_EQ(c.ctx.flag_mat_data, 0);
    }
}

TEST(DaylightSurfaces, WallsPlanesAndTheirFaults) {
    // A wall 4 long from base 1 up 3 and 3: a rectangle in the calculation's
    // axes, measured from the start of line 0 (x is minus the CAD y).
    Conversion wall({Line(20, {10, 5, 3}, {6, 5, 3}, 1), Line(21, {10, 5, -1}, {10, 9, -2}, 1)},
                    {"20\\surface\\white_plaster", "21\\surface\\white_plaster"});
    ASSERT_EQ(get_model(wall.ctx, wall.dm), 2);
    const quadrilatere& q = wall.Surface(0);
    ExpectPoint(q.coin[0], 0, 0, 1);
    ExpectPoint(q.coin[1], 0, -4, 1);
    ExpectPoint(q.coin[2], 0, -4, 4);
    ExpectPoint(q.coin[3], 0, 0, 4);
    ExpectPoint(q.normale, -1, 0, 0);  // the side right of the line (CAD +y)
    EXPECT_EQ(q.code, 20);
    // Both heights below the base: from base + height up to the base.
    ExpectPoint(wall.Surface(1).coin[1], -4, 0, -1);
    ExpectPoint(wall.Surface(1).coin[2], -4, 0, 1);

    const struct {
        std::string what;
        std::vector<CadLine> lines;
        std::string message;
    } faults[] = {
        {"heights 3 and -1",
         {Line(30, {0, 0, 3}, {4, 0, -1})},
         "Error: some line(s) with code 30 define a non quadrilateral polygon\n"},
        {"a pentagon", {}, "Error: some line(s) with code 80 define a non quadrilateral polygon\n"},
        {"a wall line of no length in plan",
         {Line(30, {2, 1, 3}, {2, 1, 3})},
         "Error: some line(s) with code 30 define a non quadrilateral polygon\n"},
        {"a line of a plane code outside a polygon",
         {Line(85, {0, 0, 0}, {4, 0, 0})},
         "Error: some line(s) with code 85 define a non quadrilateral polygon\n"},
    };
    for (auto f : faults) {
        SCOPED_TRACE(f.what);
        if (f.lines.empty())
            vexor_test::Polygon(f.lines, 80,
                                {{0, 0, 0}, {4, 0, 0}, {5, 2, 0}, {2, 4, 0}, {-1, 2, 0}});
        Conversion c(f.lines, {"30\\window\\glass_clear", "80\\lum_group\\$50_2_2",
                               "50\\luminaire\\x", "85\\surface\\%G50"});
        EXPECT_EQ(get_model(c.ctx, c.dm), 0);
        EXPECT_TRUE(Printed(c.ctx, f.message)) << c.ctx.console_text;
    }
}

TEST(DaylightSurfaces, AKiteIsCutInTwoTriangles) {
    std::vector<CadLine> lines;
    vexor_test::Polygon(lines, 85, {{0, 0, 0}, {2, -1, 0}, {4, 0, 0}, {2, 3, 0}});
    Conversion c(lines);
    ASSERT_EQ(get_model(c.ctx, c.dm), 2);
    EXPECT_TRUE(Printed(c.ctx, "Warning: Warning: a 4-edge surface is cut in two triangles\n"));
    EXPECT_TRUE(is_triangle(c.Surface(0)));
    EXPECT_TRUE(is_triangle(c.Surface(1)));
    ExpectPoint(c.Surface(1).coin[0], 0, 0, 0);
    ExpectPoint(c.Surface(1).coin[1], 0, 4, 0);
    ExpectPoint(c.Surface(1).coin[2], -3, 2, 0);
    EXPECT_EQ(c.dm.Voit(0, 1), 0);
    EXPECT_EQ(c.dm.Voit(1, 0), 0);
    // A trapezium stays whole.
    std::vector<CadLine> trapezium;
    vexor_test::Polygon(trapezium, 85, {{0, 0, 0}, {4, 0, 0}, {3, 2, 0}, {1, 2, 0}});
    Conversion t(trapezium);
    EXPECT_EQ(get_model(t.ctx, t.dm), 1);
}

TEST(DaylightElements, AnInternalWindowAndItsPartitionHaveTwins) {
    // The internal window is the first element: its twin still finds it.
    std::vector<CadLine> lines = {Line(35, {2, 2, 2}, {1, 2, 2}, 0.5)};
    for (const CadLine& l : RoomLines(4, 5, 3)) lines.push_back(l);
    lines.push_back(Line(25, {4, 2, 3}, {0, 2, 3}));
    Conversion c(lines);
    ASSERT_EQ(c.Run(), 1) << c.ctx.console_text;
    const kv_model_data& g = c.ctx.gen;
    EXPECT_EQ(g.n_fenetre, 2);
    EXPECT_EQ(c.dm.windows.size(), 1u);  // one record for both faces
    EXPECT_EQ(g.n_mur, 8);               // four walls, floor, ceiling, partition and its twin
    const int n = c.dm.nsurf();
    ASSERT_EQ(n, 11);
    const quadrilatere& twin = c.Surface(n - 2);
    EXPECT_EQ(twin.twin_of, 0);
    EXPECT_EQ(twin.code, 0);  // minus the element index of its source
    ExpectPoint(twin.normale, -c.Surface(0).normale.x, -c.Surface(0).normale.y, 0);
    ExpectPoint(twin.coin[0], c.Surface(0).coin[1].x - 0.01 * c.Surface(0).normale.x,
                c.Surface(0).coin[1].y - 0.01 * c.Surface(0).normale.y, c.Surface(0).coin[1].z);
    EXPECT_EQ(c.dm.Voit(0, n - 2), 0);
    // Each window lies inside its own face of the partition.
    const int window = 0, partition = 8;
    EXPECT_EQ(c.dm.element[window].dedans, partition);
    EXPECT_EQ(c.dm.element[static_cast<size_t>(c.dm.nelem() - 2)].dedans, c.dm.nelem() - 1);
    EXPECT_EQ(g.n_contenant, 2);

    // In a wall that is no partition it is refused.
    lines.back().code = 20;
    Conversion in_wall(lines);
    EXPECT_EQ(in_wall.Run(), 0);
    EXPECT_TRUE(Printed(in_wall.ctx, "Error: an internal window is inside a surface\n"));
}

// Surfaces made by hand, in the calculation's axes.
quadrilatere Quad(int prop, std::array<vector, 4> c, vector n) {
    quadrilatere q;
    q.coin = c;
    q.normale = n;
    q.dist = product(n, c[0]);
    q.code = static_cast<int16_t>(prop);
    q.prop = static_cast<int16_t>(prop);
    return q;
}

quadrilatere Wall(int prop, double x, double y0, double y1, double z0 = 0, double z1 = 3) {
    return Quad(prop, {vector{x, y0, z0}, vector{x, y1, z0}, vector{x, y1, z1}, vector{x, y0, z1}},
                {y1 > y0 ? 1.0 : -1.0, 0, 0});
}

quadrilatere Floor(int prop, double z, double up = 1) {
    return Quad(prop, {vector{0, 0, z}, vector{-4, 0, z}, vector{-4, -4, z}, vector{0, -4, z}},
                {0, 0, up});
}

void AddAll(DaylightModel& dm, const std::vector<quadrilatere>& surfaces) {
    for (const quadrilatere& q : surfaces) {
        dm.surface.push_back(q);
        std::array<uint8_t, kMaxSurfaces> row;
        row.fill(kNotComputed);
        dm.voit.push_back(row);
        dm.Voit(dm.nsurf() - 1, dm.nsurf() - 1) = 0;
    }
}

struct HandModel {
    ConverterContext ctx;
    DaylightModel dm;
    explicit HandModel(const std::vector<quadrilatere>& surfaces) {
        vexor_test::SetUp(ctx, kTargetDaylight, kRoomMapping, Model({}));
        EXPECT_EQ(mat_data(ctx), 1);
        AddAll(dm, surfaces);
    }
};

TEST(DaylightElements, CountsAreCheckedAgainstTheirTables) {
    const quadrilatere work = Floor(75, 0.8);
    const struct {
        std::string what;
        int windows, walls, groups, encl_a;
        std::string message;
    } cases[] = {
        {"20 windows and 61 walls", 20, 61, 0, 0, "Error: too many surfaces !\n"},
        {"21 windows", 21, 1, 0, 0, "Error: too many windows!\n"},
        {"11 luminaire groups", 1, 1, 11, 0, "Error: too many luminaire groups!\n"},
        {"90 walls and 10 luminaire groups", 0, 90, 10, 0, "Error: too many surfaces !\n"},
        {"31 surfaces of enclosure A", 1, 1, 0, 31, "Error: Too many surfaces in enclosure #A\n"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        std::vector<quadrilatere> s = {work};
        for (int i = 0; i < k.windows; ++i) s.push_back(Wall(30, 0, -1, -2, 1, 2));
        for (int i = 0; i < k.walls; ++i) s.push_back(Wall(20, -4, 0, -4));
        for (int i = 0; i < k.groups; ++i) s.push_back(Floor(80, 2.9, -1));
        for (int i = 0; i < k.encl_a; ++i) s.push_back(Wall(40, 5, -4, 0));
        HandModel h(s);
        EXPECT_EQ(build_element(h.ctx, h.dm), 0);
        EXPECT_TRUE(Printed(h.ctx, k.message)) << h.ctx.console_text;
    }
}

TEST(DaylightElements, FinalChecksInTheirOrder) {
    const quadrilatere window = Wall(30, 0, -1, -2, 1, 2), wall = Wall(20, -4, 0, -4),
                       work = Floor(75, 0.8);
    const struct {
        std::string what;
        std::vector<quadrilatere> surfaces;
        std::string message;
    } cases[] = {
        {"walls only", {wall, work}, "Error: Error: neither window nor luminaire in the model !\n"},
        {"no wall", {window, work}, "Error: Error: no indoor surface in the model !\n"},
        {"no work plane", {window, wall}, "Error: Error: no work plan defined !\n"},
        {"class A without enclosure A",
         {Wall(30, 0, -1, -2, 1, 2), wall, work, Wall(41, 5, -4, 0)},
         "Error: Error: no surface in enclosure #A\n"},
        {"class B without enclosure B",
         {Wall(36, 0, -1, -2, 1, 2), wall, work, Wall(40, 5, -4, 0)},
         "Error: Error: no surface in enclosure #B\n"},
    };
    for (auto k : cases) {
        SCOPED_TRACE(k.what);
        HandModel h(k.surfaces);
        if (k.what.find("class A") == 0) h.ctx.mapping.pitem[30] = "Window_A";
        EXPECT_EQ(build_element(h.ctx, h.dm), 0);
        EXPECT_TRUE(Printed(h.ctx, k.message)) << h.ctx.console_text;
    }
    HandModel group(
        {Floor(80, 2.9, -1), wall, work, Quad(50, Floor(0, 2.95, -1).coin, {0, 0, -1})});
    EXPECT_EQ(build_element(group.ctx, group.dm), 3);  // the luminaire makes no element
    EXPECT_EQ(group.dm.lumgroups[0].lumcode, 50);
}

TEST(DaylightElements, InclusionUsesTheSideOfThePlane) {
    const quadrilatere wall = Wall(20, 0, 0, -4), work = Floor(75, 0.8);
    {
        HandModel h({Wall(30, 0, -1, -3, 1, 2), wall, work});
        ASSERT_EQ(build_element(h.ctx, h.dm), 3);
        ASSERT_EQ(check_inclusion(h.ctx, h.dm), 1);
        EXPECT_EQ(h.dm.element[0].dedans, 1);
        EXPECT_EQ(h.dm.Voit(0, 1), 0);
        reorganize(h.ctx, h.dm);
        EXPECT_EQ(h.ctx.gen.n_contenant, 1);
    }
    {
        // Half out of the wall's outline.
        HandModel h({Wall(30, 0, -3, -5, 1, 2), wall, work});
        ASSERT_EQ(build_element(h.ctx, h.dm), 3);
        ASSERT_EQ(check_inclusion(h.ctx, h.dm), 1);
        EXPECT_EQ(h.dm.element[0].dedans, -1);
    }
    {
        // A window in the parallel plane on the other side of the origin, its
        // outline inside the wall's: not in the same plane.
        quadrilatere across = Wall(30, -2, 0, -4, 0, 3);
        quadrilatere w = Wall(30, 2, -1, -3, 1, 2);
        w.normale = across.normale = {1, 0, 0};
        w.dist = product(w.normale, w.coin[0]);
        across.prop = across.code = 20;
        across.dist = product(across.normale, across.coin[0]);
        HandModel h({w, across, work});
        ASSERT_EQ(build_element(h.ctx, h.dm), 3);
        ASSERT_EQ(check_inclusion(h.ctx, h.dm), 1);
        EXPECT_EQ(h.dm.element[0].dedans, -1);
    }
    {
        HandModel h({Wall(30, 0, -1, -3, 1, 2), Wall(30, 0, -1.5, -2.5, 1.2, 1.8), wall, work});
        ASSERT_EQ(build_element(h.ctx, h.dm), 4);
        EXPECT_EQ(check_inclusion(h.ctx, h.dm), 0);
        EXPECT_TRUE(Printed(h.ctx, "Error: a cutout has been found in a window/luminaire group\n"));
    }
    {
        // A luminaire group flush with the ceiling is no cut-out of it: the
        // calculation refuses a wall holding a luminaire group.
        const quadrilatere group =
            Quad(80, {vector{-1, -1, 3}, vector{-2, -1, 3}, vector{-2, -2, 3}, vector{-1, -2, 3}},
                 {0, 0, -1});
        HandModel h({Floor(71, 3, -1), group, wall, work, Wall(30, 0, -1, -3, 1, 2)});
        ASSERT_EQ(build_element(h.ctx, h.dm), 5) << h.ctx.console_text;
        ASSERT_EQ(check_inclusion(h.ctx, h.dm), 1) << h.ctx.console_text;
        EXPECT_EQ(h.dm.element[1].dedans, -1);
        EXPECT_EQ(h.dm.element[4].dedans, 2);  // the window still lies in its wall
    }
    {
        HandModel h({Wall(30, 0, -1, -3, 1, 2), Wall(20, 0, -0.5, -3.5, 0.5, 2.5), wall, work});
        ASSERT_EQ(build_element(h.ctx, h.dm), 4);
        EXPECT_EQ(check_inclusion(h.ctx, h.dm), 0);
        EXPECT_TRUE(Printed(h.ctx, "Error: an element is inside more than one other\n"));
    }
}

TEST(DaylightVisibility, FacingWallsAndATableOverAFloor) {
    DaylightModel dm;
    AddAll(dm, {Wall(20, 0, 0, -4), Wall(20, -5, -4, 0), Floor(70, 0), Floor(70, 0.8)});
    det_visibilite(dm, 0, 1);
    EXPECT_EQ(dm.Voit(0, 1), 1);
    EXPECT_EQ(dm.Voit(1, 0), 1);
    det_visibilite(dm, 2, 3);
    EXPECT_EQ(dm.Voit(2, 3), 0);  // floor to table: they do not face each other
    EXPECT_EQ(dm.Voit(3, 2), 2);  // the floor lies behind the table
    check_view(dm);
    for (int a = 0; a < dm.nsurf(); ++a)
        for (int b = 0; b < dm.nsurf(); ++b) EXPECT_NE(dm.Voit(a, b), kNotComputed);
    EXPECT_EQ(dm.Voit(0, 0), 0);
}

TEST(DaylightElements, OutputOrderFollowsTheClasses) {
    HandModel h({Floor(75, 0.8), Wall(20, -5, -4, 0), Floor(80, 2.9, -1), Wall(33, 0, -1, -2, 1, 2),
                 Wall(20, 0, 0, -4), Wall(30, 0, -2.5, -3.5, 1, 2), Wall(34, 0, -0.2, -0.8, 1, 2)});
    h.ctx.mapping.pitem[33] = "Window";
    h.ctx.mapping.pval5[33] = 2;
    h.ctx.mapping.pitem[34] = "Window";
    h.ctx.mapping.pval5[34] = 3;
    h.ctx.mapping.pval2[33] = h.ctx.mapping.pval2[34] = 0.5f;
    ASSERT_EQ(build_element(h.ctx, h.dm), 7);
    ASSERT_EQ(check_inclusion(h.ctx, h.dm), 1);
    reorganize(h.ctx, h.dm);
    // Clear, curtain, diffusing windows, plain walls, walls with elements,
    // work planes, luminaire groups.
    EXPECT_EQ(h.dm.oldindex, (std::vector<int16_t>{5, 3, 6, 1, 4, 0, 2}));
    for (int p = 0; p < 7; ++p) EXPECT_EQ(h.dm.newindex[h.dm.oldindex[p]], p);
    EXPECT_EQ(h.ctx.gen.n_rideau, 1);
    EXPECT_EQ(h.ctx.gen.n_diffus, 1);
    EXPECT_EQ(h.ctx.gen.n_contenant, 1);
}

}  // namespace
}  // namespace vexor
