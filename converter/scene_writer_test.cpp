#include "converter/scene_writer.h"

#include <gtest/gtest.h>

#include "converter/context.h"
#include "converter/converter_test_util.h"
#include "converter/plane_linking.h"
#include "converter/scene_rules_check.h"

namespace vexor {
namespace {

using vexor_test::Line;
using vexor_test::Model;
using vexor_test::Printed;

// The scene of a model held in memory for the Radiance target; "" when the
// checks fail.
struct Scene {
    ConverterContext ctx;
    std::string text;
    Scene(const std::vector<std::string>& mapping, std::vector<CadLine> lines) {
        vexor_test::SetUp(ctx, kTargetRadiance, mapping, Model(std::move(lines)));
        if (rad_data(ctx) && checkprop(ctx, true)) text = writerad(ctx);
    }
    bool Has(const std::string& part) const { return text.find(part) != std::string::npos; }
};

void ExpectRadianceReads(const std::string& scene) {
    for (const std::string& p : scene_rules::Problems(scene))
        ADD_FAILURE() << p << "\nin:\n" << scene;
}

// A vertical plane of code `code`, the k-th along x.
CadLine Plane(int code, int k) { return Line(code, {2.0 * k, 0, 3}, {2.0 * k + 1, 0, 3}); }

TEST(SceneWriter, EveryMaterialForm) {
    const std::vector<std::string> mapping = {
        "20\\surface\\White_Plaster", "21\\surface\\%G60",
        "22\\window\\%T85",           "23\\window\\%c40",
        "24\\window\\%D96",           "25\\window\\%d 50",
        "26\\window\\*%T70",          "27\\window\\+%T80",
        "28\\surface\\:ExtMat",       "29\\surface\\+White_Ceiling",
        "30\\surface\\white_plaster", "75\\work\\"};
    std::vector<CadLine> lines;
    for (int code = 20; code <= 30; ++code) lines.push_back(Plane(code, code - 20));
    lines.push_back(Plane(27, 11));
    lines.push_back(Plane(20, 12));
    vexor_test::Polygon(lines, 75, {{0, 0, 0.8}, {4, 0, 0.8}, {4, 4, 0.8}, {0, 4, 0.8}});
    Scene s(mapping, lines);
    ASSERT_FALSE(s.text.empty()) << s.ctx.console_text;
    EXPECT_TRUE(Printed(s.ctx,
                        "checking materials\nSearching for plane links\n"
                        "Writing materials definitions\nWriting objects definitions\n"));
    EXPECT_TRUE(s.Has("\n# Externaly defined materials:\n# extmat\n"));
    EXPECT_TRUE(
        s.Has("\n# Parametric materials:\nvoid plastic %g60\n0\n0\n5 0.600 0.600 0.600 0 0\n"));
    EXPECT_TRUE(s.Has(mv::StringPrintf("void glass %%t85\n0\n0\n3 %.3f %.3f %.3f\n", tn(0.85),
                                       tn(0.85), tn(0.85))));
    EXPECT_TRUE(s.Has("void glass %c40\n"));
    EXPECT_TRUE(s.Has("void trans %d96\n0\n0\n7 1 1 1 0.040 0 0.960 0\n"));
    // A blank after the letter stays out of the identifier.
    EXPECT_TRUE(s.Has("void trans %d50\n0\n0\n7 1 1 1 0.050 0 0.500 0\n"));
    EXPECT_TRUE(s.Has("%d50 polygon vertical_plane6/25\n"));
    EXPECT_TRUE(s.Has(
        mv::StringPrintf("void glass %%t70\n0\n0\n3 %.3f %.3f %.3f\n", tn(0.7), tn(0.7), tn(0.7)) +
        "skyfunc brightfunc %t70_dist\n2 winxmit winxmit.cal\n0\n0\n"
        "%t70_dist illum %t70_illum\n1 %t70\n0\n3 0.700 0.700 0.700\n"));
    EXPECT_TRUE(s.Has("%t70_illum polygon vertical_plane7/26\n"));
    // One record of the database is copied once, lower-cased.
    const size_t db = s.text.find("\n# Materials definitions from VEXOR database:\n");
    ASSERT_NE(db, std::string::npos);
    EXPECT_EQ(s.text.find("void plastic white_plaster"),
              s.text.rfind("void plastic white_plaster"));
    EXPECT_TRUE(s.Has("void plastic white_ceiling\n"));
    EXPECT_TRUE(s.Has("white_plaster polygon vertical_plane1/20\n"));
    EXPECT_TRUE(s.Has("white_plaster polygon vertical_plane13/20\n"));
    // Objects marked for mkillum name their modifier as it is defined, in
    // lower case also where the mapping gives capitals.
    EXPECT_TRUE(
        s.Has("\n#@mkillum i=%t80\n# vertical window or wall \n%t80 polygon "
              "vertical_plane8/27\n0\n0\n12 \n"));
    EXPECT_TRUE(
        s.Has("#@mkillum n\n# vertical window or wall \nextmat polygon vertical_plane9/28\n"));
    EXPECT_TRUE(
        s.Has("#@mkillum i=white_ceiling\n# vertical window or wall \nwhite_ceiling polygon"));
    EXPECT_TRUE(
        s.Has("#@mkillum i=%t80\n# vertical window or wall \n%t80 polygon vertical_plane12/27\n"));
    EXPECT_FALSE(s.Has(" poly1/75"));  // work planes are not written
    // The outside material comes from elsewhere, the sky function from the
    // sky's own scene; with them the scene reads.
    ExpectRadianceReads(
        "void plastic extmat\n0\n0\n5 .5 .5 .5 0 0\n"
        "void brightfunc skyfunc\n2 skybr skybright.cal\n0\n7 1 1 1 1 1 1 1\n" +
        s.text);
}

TEST(SceneWriter, MaterialCheckFaults) {
    const struct {
        std::string entry, message;
    } cases[] = {
        {"20\\surface\\%T101", "Error: Illegal transmittance (101.0%) for code: 20\n"},
        {"20\\surface\\*%G-1", "Error: Illegal reflectance (-1.0%) for code: 20\n"},
        {"20\\surface\\brick", "Error: Error for code 20: unknown material brick\n"},
        {"20\\lum_group\\$50_2_2",
         "Error: Error for code 20: material $50_2_2 not supported\n"
         "Error: Error for code 20: unknown material $50_2_2\n"},
        {"20\\surface\\*white_plaster",
         "Error: Error for code 20: unknown material *white_plaster\n"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.entry);
        Scene s({k.entry}, {Plane(20, 0)});
        EXPECT_TRUE(s.text.empty());
        EXPECT_TRUE(Printed(s.ctx, k.message)) << s.ctx.console_text;
        EXPECT_EQ(s.ctx.flag_mat_data, 0);
    }
    Scene unmapped({"20\\surface\\white_plaster"},
                   {Plane(20, 0), Plane(21, 1), Line(1500, {}, {})});
    EXPECT_TRUE(Printed(unmapped.ctx, "Error: No materials mapping defined for code: 21\n"));
    // Without a database no name can be looked up.
    ConverterContext none;
    vexor_test::SetUp(none, kTargetRadiance, {"20\\surface\\%G50"}, Model({Plane(20, 0)}));
    none.database_state = 0;
    none.matfilename = "/nowhere/material.dat";
    EXPECT_EQ(rad_data(none), 0);
    EXPECT_TRUE(Printed(none, "Error: File does not exist:  /nowhere/material.dat\n"));
}

TEST(SceneWriter, ConesSpheresCylindersSolidsAndPlanes) {
    std::vector<CadLine> lines = {
        // A cylinder line before any radius: radius 10.
        Line(1207, {0, 0, 0}, {0, 0, 2}),
        // A cone: first radius line, axis, second radius line of the same length.
        Line(1005, {10, 0, 0}, {11, 0, 0}),
        Line(1005, {10, 0, 0}, {10, 0, 3}),
        Line(1005, {10, 0, 3}, {10, 1, 3}),
        Line(1106, {20, 0, 1}, {20, 0.5, 1}),
        // A cylinder axis with a radius line from near its middle.
        Line(1208, {30, 0, 0}, {30, 0, 4}),
        Line(1208, {30, 0, 2}, {30, 0.5, 2}),
        Line(20, {40, 10, 3}, {44, 10, 2}),
        Line(85, {0, 0, 0}, {4, 0, 0}),  // outside any polygon: not written
        Line(2000, {1, 1, 1.6}, {1, 5, 1.6}),
    };
    vexor_test::Polygon(lines, 2, {{50, 0, 3}, {60, 0, 3}, {60, 10, 3}, {50, 10, 3}});
    vexor_test::Polygon(lines, 3, {{70, 0, 0}, {80, 0, 0}, {80, 10, 0}, {70, 10, 0}});
    vexor_test::Polygon(lines, 75, {{0, 0, 0.8}, {4, 0, 0.8}, {4, 4, 0.8}, {0, 4, 0.8}});
    Scene s({"2\\surface\\white_plaster", "3\\surface\\%G40", "5\\surface\\%G20",
             "6\\surface\\%G30", "7\\surface\\%G70", "8\\surface\\%G80", "20\\surface\\%G50",
             "85\\surface\\%G50", "75\\work\\"},
            lines);
    ASSERT_FALSE(s.text.empty()) << s.ctx.console_text;
    EXPECT_TRUE(
        s.Has("# cylinder represented by centres and radius\n%g70 cylinder cylinder1/1207\n"
              "0\n0\n7 \n  0 0 0\n   0 0 2\n   10\n"));
    EXPECT_TRUE(
        s.Has("# cone represented by centres and radius\n%g20 cone cone1/1005\n0\n0\n8 \n"
              "   10 0 0\n   10 0 3\n   1 1.0001\n"));
    EXPECT_TRUE(
        s.Has("# sphere represented by centre and radius\n%g30 sphere sphere1/1106\n0\n0\n"
              "4 \n   20 0 1 0.5\n"));
    EXPECT_TRUE(s.Has("%g80 cylinder cylinder2/1208\n0\n0\n7 \n  30 0 0\n   30 0 4\n   0.5\n"));
    EXPECT_TRUE(
        s.Has("# vertical window or wall \n%g50 polygon vertical_plane1/20\n0\n0\n12 \n"
              "   40 10 0\n   44 10 0\n   44 10 2\n   40 10 3\n"));
    // The solid of height 3: top and bottom (reversed, at the base) and four sides.
    EXPECT_TRUE(
        s.Has("# top plane of solid\nwhite_plaster polygon poly1/2\n0\n0\n12 \n"
              "    60 0 3\n    60 10 3\n    50 10 3\n    50 0 3\n"));
    EXPECT_TRUE(
        s.Has("# bottom plane of solid\nwhite_plaster polygon poly2/2\n0\n0\n12 \n"
              "    50 10 0\n    60 10 0\n    60 0 0\n    50 0 0\n"));
    for (int k = 2; k <= 5; ++k)
        EXPECT_TRUE(s.Has("white_plaster polygon vertical_plane" + std::to_string(k) + "/2\n"));
    EXPECT_TRUE(
        s.Has("# vertical edge of solid \nwhite_plaster polygon vertical_plane2/2\n0\n0\n"
              "12 \n   50 0 0\n   60 0 0\n   60 0 3\n   50 0 3\n"));
    // Height 0: top and bottom only.
    EXPECT_TRUE(s.Has("%g40 polygon poly3/3\n"));
    EXPECT_TRUE(s.Has("%g40 polygon poly4/3\n"));
    EXPECT_FALSE(s.Has("/3\n0\n0\n12 \n   70"));
    EXPECT_FALSE(s.Has("/85\n"));
    EXPECT_FALSE(s.Has("/75\n"));
    EXPECT_FALSE(s.Has("/2000\n"));
    EXPECT_TRUE(s.text.size() > 0 && s.text.find("#@mkillum n\n") == s.text.rfind("#@mkillum n\n"));
    ExpectRadianceReads(s.text);
}

// The scene check itself: it has to object where Radiance would.
TEST(SceneRules, ObjectsWhereRadianceWould) {
    const char* rejected[] = {
        "void polygon p\n0\n0\n6 0 0 0 1 1 1",
        "void sphere s\n0\n0\n3 1 2 3",
        "void cone c\n0\n0\n7 0 0 0 0 0 1 1",
        "void cylinder c\n0\n0\n8 0 0 0 0 0 1 1 2",
        "void plastic m\n0\n0\n4 1 1 1 0",
        "void glass g\n0\n0\n5 1 1 1 1.5 0",
        "void trans t\n0\n0\n6 1 1 1 0 0 .5",
        "void brightfunc b\n1 f\n0\n0",
        "void illum i\n1 nothing\n0\n3 1 1 1",
        "mat polygon p\n0\n0\n9 0 0 0 1 0 0 1 1 0",
        "void plastic m\n0\n0\n5 1 1 1 0 x",
        "void plastic m 0 0 5 1 1 1 0",
        "void ring r\n0\n0\n8 0 0 0 0 0 1 0 1",
        "void plastic m\n0\n0\n5 1 1 1 0 0\n#@mkillum i=other",
        "#@mkillum q=1",
        "#@mkillum x",
    };
    for (const char* text : rejected) EXPECT_FALSE(scene_rules::Problems(text).empty()) << text;
    const std::string accepted =
        "void plastic m\n0\n0\n5 1 1 1 0 0\n# a comment\n#@mkillum i=m\n"
        "m polygon p\n0\n0\n9 0 0 0 1 0 0 1 1 0\nvoid glass g\n0\n0\n4 1 1 1 1.52\n"
        "void illum i\n1 g\n0\n3 1 1 1\n#@mkillum n\n";
    EXPECT_TRUE(scene_rules::Problems(accepted).empty()) << scene_rules::Problems(accepted)[0];
}

TEST(SceneWriter, GlassTransmissivity) {
    // Clear glass of 88 % transmittance has the transmissivity 0.96.
    EXPECT_NEAR(tn(0.88), 0.96, 0.002);
    EXPECT_GT(tn(0.5), 0.5);
    EXPECT_LE(tn(1.0), 1.0);
    EXPECT_EQ(tn(0), 0);
}

TEST(SceneWriter, AnEmptyModelWritesNothing) {
    ConverterContext ctx;
    vexor_test::SetUp(ctx, kTargetRadiance, {"20\\surface\\%G50"}, Model({}));
    saverad(ctx);
    EXPECT_TRUE(Printed(ctx, "Error: Model is empty!\n"));
    EXPECT_FALSE(Printed(ctx, "checking materials"));
}

}  // namespace
}  // namespace vexor
