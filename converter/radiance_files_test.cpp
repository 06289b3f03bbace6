#include "converter/radiance_files.h"

#include <gtest/gtest.h>

#include <cmath>

#include "converter/context.h"
#include "converter/converter_test_util.h"
#include "converter/scene_rules_check.h"
#include "converter/vexor_main.h"
#include "shell/radiance/rad_rules_check.h"
#include "shell/radiance/rif_record.h"
#include "shell/radiance/rif_test_util.h"

namespace vexor {
namespace {

using vexor_test::Installation;
using vexor_test::Line;
using vexor_test::Model;
using vexor_test::Printed;
using vexor_test::ReadSource;

using vexor_test::ExpectGolden;

// A Radiance conversion of a CAD model in an installation of its own.
struct RadianceConversion : vexor_test::InstalledConversion {
    RadianceConversion(int create_rif, const std::string& mod, const std::string& tex,
                       const std::string& def = ReadSource("install/data/default.def"),
                       const std::string& rif = "Control.RIF") {
        Run(mod, tex, def,
            "target= 0\nquiet= 0\nautoconvert= 0\nmod= $W/room.mod\ntex= $W/room.tex\nrad= "
            "$W/Scene-File.RAD\ncreate_rif= " +
                std::to_string(create_rif) + "\nrif= $W/" + rif + "\ndef= $W/room.def\n");
    }
    explicit RadianceConversion(int create_rif)
        : RadianceConversion(create_rif, ReadSource("converter/testdata/room.mod"),
                             ReadSource("converter/testdata/room.tex")) {}
};

TEST(RadianceFiles, TheTestRoomsSceneControlAndViewFiles) {
    RadianceConversion one(1);
    ASSERT_EQ(one.status, kExitOk);
    EXPECT_FALSE(Printed(one.ctx, "Error")) << one.ctx.console_text;
    // Each file by the name written: 8 characters and the extension of its type.
    ExpectGolden(one.Rooted("Scene-Fi.rad"), "room.rad");
    ExpectGolden(one.Rooted("Control.RIF"), "room.rif");
    EXPECT_EQ(one.Read("Scene-Fi.v1"), "rview -vp 2 4.5 1.6 -vd 0 -4 0  ");
    rif_test::ExpectRadAccepts("view= " + one.Read("Scene-Fi.v1").substr(6) + "\n");
    for (const std::string& p : scene_rules::Problems(one.Read("Scene-Fi.rad"))) ADD_FAILURE() << p;
    rif_test::ExpectRadAccepts(one.Read("Control.RIF"));

    RadianceConversion two(2);
    ASSERT_EQ(two.status, kExitOk);
    ExpectGolden(two.Rooted("Control.RIF"), "room_link.rif");
    rif_test::ExpectRadAccepts(two.Read("Control.RIF"));
    // The control-file shell reads what the converter wrote.
    rif_test::RECORDING_REPORTER reporter;
    RIF_RECORD r(&reporter, two.inst.work() + "/Control.RIF", 0);
    ASSERT_EQ(r.status, 0) << (reporter.messages.empty() ? "" : reporter.messages[0].text);
    EXPECT_EQ(RIF_RECORD::Names(r.scene_list),
              std::vector<std::string>{two.inst.work() + "/Scene-Fi.rad"});
    EXPECT_EQ(r.octree_file, "Scene-Fi.oct");  // the scene's name, not the control file's
    EXPECT_EQ(r.render_options, "-av .01 .01 .01");
    EXPECT_EQ(r.energy_link, 1);
    EXPECT_EQ(r.ref_point_count, 1);
    EXPECT_EQ(r.ref_points[0].node, 13);
    EXPECT_EQ(r.work_surfaces, std::vector<std::string>{"-d 4 0 0.8 4 5 0.8 0 5 0.8 0 0 0.8"});
    ASSERT_EQ(r.view_count(), 1);
    EXPECT_FLOAT_EQ(r.View(0)->vd[1], -4.0f);
}

TEST(RadianceFiles, EnergyLinkLinesFollowTheParametersFile) {
    std::string def = ReadSource("install/data/default.def");
    auto set = [&](const std::string& keyword, const std::string& line) {
        const size_t at = def.find(keyword);
        def.replace(at, def.find('\r', at) - at, line);
    };
    set("GEOGRAPHIC_DATA", "GEOGRAPHIC_DATA 40.00 -5.00 1 10.0 0.25 Here");
    set("SHADING_SYSTEM", "SHADING_SYSTEM 1 2 0.60");
    set("HOLIDAY_PERIODS", "HOLIDAY_PERIODS 1 /p/holidays.txt");
    RadianceConversion c(2, ReadSource("converter/testdata/room.mod"),
                         ReadSource("converter/testdata/room.tex"), def);
    const std::string rif = c.Read("Control.RIF");
    EXPECT_NE(rif.find("#@orbalix LOCATION= -a 40 -o -5 -m 15 -g 0.25\r\n"), std::string::npos);
    EXPECT_NE(rif.find("#@orbalix SHADING_SYS= 2 0.6\r\n"), std::string::npos);
    EXPECT_NE(rif.find("#@orbalix WORKTIME_SCHEDULE= 1 6 5 1 8 17 1\r\n"), std::string::npos);
    EXPECT_NE(rif.find("#@orbalix HOLIDAYS= /p/holidays.txt\r\n"), std::string::npos);
    // Without them (the default file) neither line stands there.
    RadianceConversion plain(2);
    EXPECT_EQ(plain.Read("Control.RIF").find("SHADING_SYS"), std::string::npos);
    EXPECT_EQ(plain.Read("Control.RIF").find("HOLIDAYS"), std::string::npos);
    EXPECT_NE(plain.Read("Control.RIF").find("#@orbalix REF_POINTS= 1 1 13\r\n"),
              std::string::npos);
    // A control file without energy-link lines reads no parameters file.
    RadianceConversion without(1, ReadSource("converter/testdata/room.mod"),
                               ReadSource("converter/testdata/room.tex"), "damaged");
    EXPECT_FALSE(Printed(without.ctx, "room.def"));
    EXPECT_EQ(without.Read("Control.RIF").find("#@orbalix"), std::string::npos);
}

TEST(RadianceFiles, ViewsFromOneAndTwoViewpointLines) {
    const CadModel m = Model(
        {
            Line(2000, {100, 100, 160}, {500, 100, 160}, 0),  // east
            Line(20, {0, 0, 300}, {100, 0, 300}),
            Line(2000, {100, 100, 160.5}, {100, 500, 140}, 0),  // north, from the same eye
            Line(2000, {300, 300, 50}, {300, 700, 170}, 100),   // a view of its own
            Line(2000, {0, 0, 0},
                 {std::cos(350 / 57.2957795) * 100, std::sin(350 / 57.2957795) * 100, 0}),
            Line(2000, {0, 0, 0},
                 {std::cos(10 / 57.2957795) * 100, std::sin(10 / 57.2957795) * 100, 0}),
        },
        100);
    const std::vector<CadView> views = FindViews(m);
    ASSERT_EQ(views.size(), 3u);
    EXPECT_EQ(ViewOptions(views[0]), "-vp 1 1 1.6 -vd 2 2 0 -vh 90 ");
    EXPECT_EQ(ViewOptions(views[1]), "-vp 3 3 1.5 -vd 0 4 1.2 ");
    EXPECT_TRUE(views[2].has_angle);
    EXPECT_NEAR(views[2].vh, 20, 1e-4);
    for (const CadView& v : views) {
        EXPECT_EQ(ViewProblem(v), "");
        // rad takes the options of a view file as a view of its own.
        rif_test::ExpectRadAccepts("view= " + ViewOptions(v) + "\n");
    }
}

TEST(RadianceFiles, ViewsRadianceRefusesAreWrittenWithAWarning) {
    const struct {
        std::vector<CadLine> lines;
        std::string problem;
    } cases[] = {
        {{Line(2000, {0, 0, 1}, {5, 0, 1}), Line(2000, {0, 0, 1}, {9, 0, 1})},
         "the view angle 0 is not between 0 and 180 degrees"},
        {{Line(2000, {0, 0, 1}, {5, 0, 1}), Line(2000, {0, 0, 1}, {-3, 0, 1})},
         "the view angle 180 is not between 0 and 180 degrees"},
        {{Line(2000, {0, 0, 1}, {0, 0, 1})}, "the view direction has no length"},
        {{Line(2000, {0, 0, 1}, {0, 0, 3})}, "the view direction is straight up or down"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.problem);
        const std::vector<CadView> views = FindViews(Model(k.lines));
        ASSERT_EQ(views.size(), 1u);
        EXPECT_EQ(ViewProblem(views[0]), k.problem);
    }
    std::string mod = ReadSource("converter/testdata/room.mod");
    mod.replace(0, mod.find('\r'), "  19,   100.000000");
    mod += "2000,0,100,100,160,100,100,160\r\n";
    RadianceConversion c(1, mod, ReadSource("converter/testdata/room.tex"));
    EXPECT_TRUE(Printed(c.ctx,
                        "Warning: Radiance refuses view 2: the view direction has no "
                        "length\n"));
    EXPECT_EQ(c.Read("Scene-Fi.v2"), "rview -vp 1 1 1.6 -vd 0 0 0  ");
    EXPECT_NE(c.Read("Control.RIF").find("view = 2 -vp 1 1 1.6 -vd 0 0 0\r\n"), std::string::npos);
}

TEST(RadianceFiles, WorkSurfacesViewsAndTheControlFilesFaults) {
    std::string tex = ReadSource("converter/testdata/room.tex");
    tex.replace(tex.find("40\\enclosure_a"), 14, "40\\work");
    RadianceConversion vertical(2, ReadSource("converter/testdata/room.mod"), tex);
    EXPECT_TRUE(Printed(vertical.ctx, "Warning: Vertical work surface not supported.\n"));
    EXPECT_NE(vertical.Read("Control.RIF").find("#@orbalix worksurface= -d\r\n"),
              std::string::npos);

    std::string mod = ReadSource("converter/testdata/room.mod");
    mod.erase(mod.find("2000,"), mod.find("40,0") - mod.find("2000,"));
    mod.replace(0, mod.find('\r'), "  17,   100.000000");
    RadianceConversion no_views(1, mod, ReadSource("converter/testdata/room.tex"));
    EXPECT_TRUE(Printed(no_views.ctx, "No viewpoint lines found (code 2000)\n"));
    EXPECT_EQ(no_views.Read("Control.RIF").find("view"), std::string::npos);

    // A control file that cannot be created is left out; the views are made.
    RadianceConversion no_dir(1, ReadSource("converter/testdata/room.mod"),
                              ReadSource("converter/testdata/room.tex"),
                              ReadSource("install/data/default.def"), "none/Control.RIF");
    EXPECT_TRUE(Printed(
        no_dir.ctx, "Error: Cannot create file:  " + no_dir.inst.work() + "/none/Control.RIF\n"));
    EXPECT_FALSE(no_dir.Read("Scene-Fi.v1").empty());
    EXPECT_FALSE(no_dir.Read("Scene-Fi.rad").empty());
}

TEST(RadianceFiles, AFailedConversionLeavesNoOldSceneOrControlFile) {
    RadianceConversion first(1);
    ASSERT_FALSE(first.Read("Scene-Fi.rad").empty());
    std::string tex = ReadSource("converter/testdata/room.tex");
    tex.replace(tex.find("grey_floor"), 10, "no_such_floor");
    first.inst.PutWork("room.tex", tex);
    const ConverterContext again = first.Again();
    EXPECT_TRUE(Printed(again, "Error: Error for code 70: unknown material no_such_floor\n"));
    EXPECT_FALSE(mv::FileExists(first.inst.work() + "/Scene-Fi.rad"));
    EXPECT_FALSE(mv::FileExists(first.inst.work() + "/Control.RIF"));
    EXPECT_FALSE(mv::FileExists(first.inst.work() + "/Scene-Fi.v1"));
}

}  // namespace
}  // namespace vexor
