#include "converter/parameters_file.h"

#include <gtest/gtest.h>

#include "converter/context.h"
#include "converter/converter_test_util.h"
#include "converter/vexor_main.h"

namespace vexor {
namespace {

using vexor_test::Installation;
using vexor_test::Printed;

const char kVersion1[] =
    "DEFAULTS_DATA 2 1 3 1 1 200 50\r\n"
    "WINDOWS_DEFDATA 0.30 0.90\r\n"
    "GEOGRAPHIC_DATA 47.00 -8.00 1 500.0 0.25\r\n"
    "TIME_LOOP_DATA 3 9 3 21 9 15 2\r\n"
    "ATMOSPHERIC_DATA 2.50 0.12\r\n"
    " 1.0 0.01\r\n 2.0 0.02\r\n 3.0 0.03\r\n 4.0 0.04\r\n 5.0 0.05\r\n 6.0 0.06\r\n"
    " 7.0 0.07\r\n 8.0 0.08\r\n 9.0 0.09\r\n 10.0 0.10\r\n 11.0 0.11\r\n 12.0 0.12\r\n"
    "SOLAR_DATA 60.00 10.00 600.00 240.00 100.00 120.00\r\n";

// The text with the line of the keyword replaced.
std::string WithLine(std::string text, const std::string& keyword, const std::string& line) {
    const size_t at = text.find(keyword);
    text.replace(at, text.find('\n', at) - at, line + "\r");
    return text;
}

// The default parameters file with one line replaced.
std::string DefaultWith(const std::string& keyword, const std::string& line) {
    return WithLine(vexor_test::ReadSource("install/data/default.def"), keyword, line);
}

TEST(ParametersFile, Version2IsReadWithTheDensityTimes100) {
    ConverterContext ctx;
    ctx.target_program = kTargetDaylight;
    ASSERT_TRUE(ParseParametersText(ctx, vexor_test::ReadSource("install/data/default.def")));
    const kv_model_data& g = ctx.gen;
    EXPECT_EQ(ctx.def_version, 2.0f);
    EXPECT_EQ(g.weather, 2);
    EXPECT_EQ(g.icld, 1);
    EXPECT_EQ(g.numit, 3);
    EXPECT_EQ(g.max_nodes, 200);
    EXPECT_FLOAT_EQ(g.nodes_density, 50.0f);
    EXPECT_EQ(g.ivisu, 1);
    EXPECT_EQ(g.iaccuracy, 1);
    EXPECT_FLOAT_EQ(g.width, 0.25f);
    EXPECT_EQ(ctx.strcity, "Torvanne");
    EXPECT_EQ(g.tzn, -1);
    EXPECT_EQ(g.tlast, 12);
    EXPECT_FLOAT_EQ(g.bw[11], 0.1f);
    EXPECT_FLOAT_EQ(g.etal2, 110.0f);
    EXPECT_FLOAT_EQ(g.ohw, 0.5f);
    EXPECT_EQ(ctx.acsspfile, "/examples/sswsol.ssp");
    EXPECT_FLOAT_EQ(ctx.skdata.baseload, 1.4f);
    EXPECT_EQ(ctx.skdata.stoptime, 17);
    EXPECT_EQ(ctx.acholfile, "unnamed");
    EXPECT_FLOAT_EQ(ctx.bw_linke[7], 4.85f);
    // The site of the control file is taken for the Radiance target only.
    EXPECT_EQ(ctx.orx_mer, 0.0f);
    ctx.target_program = kTargetRadiance;
    ASSERT_TRUE(ParseParametersText(
        ctx, DefaultWith("GEOGRAPHIC_DATA", "GEOGRAPHIC_DATA 40.0 -5.0 1 10.0 0.2 Here")));
    EXPECT_EQ(ctx.orx_mer, 15.0f);
    EXPECT_FLOAT_EQ(ctx.orx_alat, 40.0f);
    EXPECT_FLOAT_EQ(ctx.orx_rhogr, 0.2f);
}

TEST(ParametersFile, Version1GetsTheEnergyLinkDefaults) {
    ConverterContext ctx;
    ctx.mirtova = "/opt/mirtova";
    ctx.bw_linke[0] = 9;  // a version-1 file leaves the turbidity as it was
    ASSERT_TRUE(ParseParametersText(ctx, kVersion1));
    const kv_model_data& g = ctx.gen;
    EXPECT_EQ(ctx.def_version, 1.0f);
    EXPECT_FLOAT_EQ(g.nodes_density, 50.0f);  // as held
    EXPECT_EQ(g.ivisu, 0);
    EXPECT_EQ(g.iaccuracy, 3);
    EXPECT_EQ(ctx.strcity, "unnamed");
    EXPECT_EQ(g.mstep, 3);
    EXPECT_FLOAT_EQ(g.w[11], 12.0f);
    EXPECT_FLOAT_EQ(g.etal2, 120.0f);
    EXPECT_FLOAT_EQ(g.ring, 0.2f);
    EXPECT_EQ(ctx.acsspfile, "/opt/mirtova/examples/sswsol.ssp");
    EXPECT_EQ(ctx.acholfile, "unnamed");
    EXPECT_FLOAT_EQ(ctx.skdata.totalpower, 350.0f);
    EXPECT_EQ(ctx.skdata.weekend, 6);
    EXPECT_EQ(ctx.bw_linke[0], 9.0f);
}

TEST(ParametersFile, DamagedFilesKeepWhatWasReadAndSayWhere) {
    const std::string v1 = kVersion1;
    struct Case {
        std::string what, text;
        int line;
        std::string reason;
        int mfirst;  // 7 as before, else as read before the fault
    } cases[] = {
        {"cut short", v1.substr(0, v1.find("3 21")), 4, "the file ends early", 3},
        {"a letter for a number", DefaultWith("SHADING_SYSTEM", "SHADING_SYSTEM 0 x 1.00"), 22,
         "\"x\" is not a number", 6},
        {"no sunshine file", DefaultWith("SUNSHINE_PROBABILITY", "SUNSHINE_PROBABILITY"), 20,
         "no sunshine-probability file", 6},
        {"six values", "DEFAULTS_DATA 2 1 3 1 1 200\r\n", 1,
         "the first line holds fewer than seven values", 7},
        {"node density 0", DefaultWith("DEFAULTS_DATA", "DEFAULTS_DATA 2 1 3 1 1 200 0 1 1"), 1,
         "the node density must be above 0", 7},
        {"no nodes", DefaultWith("DEFAULTS_DATA", "DEFAULTS_DATA 2 1 3 1 1 -5 0.5 1 1"), 1,
         "the largest number of nodes must be above 0", 7},
        {"binary", "DEFAULTS_DATA 2 1 3 1 1 200 0.50 1 1\r\n\x01\x02\r\n", 2,
         "the file is not a text file", 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ConverterContext ctx;
        ctx.gen.weather = 3;
        ctx.gen.mfirst = 7;
        mv::TextFileError error;
        EXPECT_FALSE(ParseParametersText(ctx, c.text, &error));
        EXPECT_EQ(error.line, c.line);
        EXPECT_EQ(error.reason, c.reason);
        EXPECT_EQ(ctx.gen.mfirst, c.mfirst);
        // A refused first line is not taken.
        if (c.line == 1) {
            EXPECT_EQ(ctx.gen.weather, 3);
        }
    }
}

TEST(ParametersFile, NumbersAreDecimalAndFileNamesOneWord) {
    ConverterContext ctx;
    const std::string text = WithLine(
        DefaultWith("GEOGRAPHIC_DATA", "GEOGRAPHIC_DATA 46.50 -6.00 -1 400.0 0.30 Le Mont"),
        "TIME_LOOP_DATA", "TIME_LOOP_DATA 08 09 1 015 08 17 1");
    ASSERT_TRUE(ParseParametersText(ctx, text));
    EXPECT_EQ(ctx.gen.mfirst, 8);
    EXPECT_EQ(ctx.gen.mlast, 9);
    EXPECT_EQ(ctx.gen.iday, 15);
    EXPECT_EQ(ctx.gen.tfirst, 8);
    // A site name with blanks is its first word; the next line is read as it stands.
    EXPECT_EQ(ctx.strcity, "Le");
}

TEST(ParametersFile, NodeCountsAbove400AreLimited) {
    Installation inst;
    ConverterContext ctx;
    ctx.target_program = kTargetDaylight;
    ctx.acdeffile =
        inst.PutWork("p.def", DefaultWith("DEFAULTS_DATA", "DEFAULTS_DATA 2 1 3 1 1 600 0.50 1 1"));
    EXPECT_EQ(defaults_read(ctx, 0), 0);
    EXPECT_TRUE(
        Printed(ctx, "Warning: Maximum number of nodes 600 reduced to program limit 400!\n"));
    EXPECT_EQ(ctx.gen.max_nodes, 400);
    EXPECT_EQ(ctx.flag_defaults, 1);
    EXPECT_EQ(ctx.parname, inst.work() + "/p.def");
    // Once a file has been read completely, the default file is not read.
    ctx.instpath = inst.data();
    EXPECT_EQ(defaults_read(ctx, 1), 0);
    EXPECT_EQ(ctx.gen.max_nodes, 400);

    ConverterContext missing;
    missing.acdeffile = inst.work() + "/none.def";
    EXPECT_EQ(defaults_read(missing, 0), 18);
    EXPECT_EQ(missing.err_global, 18);
    EXPECT_TRUE(Printed(missing, "Error: File does not exist:  " + inst.work() + "/none.def\n"));

    ConverterContext damaged;
    damaged.acdeffile = inst.PutWork("d.def", "DEFAULTS_DATA 2 1 3 1 1 200 0.5 1 1\nW 1\n");
    EXPECT_EQ(defaults_read(damaged, 0), 0);
    EXPECT_TRUE(Printed(damaged, "Error: Error reading file:  " + inst.work() +
                                     "/d.def, line 2: the file ends early\n"));
    EXPECT_EQ(damaged.flag_defaults, 0);
    EXPECT_EQ(damaged.parname, "");
}

// A conversion of the test room with a version-1 parameters file.
struct Version1Conversion : vexor_test::InstalledConversion {
    explicit Version1Conversion(const std::string& def, int target = 1, int autoconvert = 1) {
        Run(vexor_test::ReadSource("converter/testdata/room.mod"),
            vexor_test::ReadSource("converter/testdata/room.tex"), def,
            "target= " + std::to_string(target) +
                "\nquiet= 0\nautoconvert= " + std::to_string(autoconvert) +
                "\nmod= $W/room.mod\ntex= $W/room.tex\ndef= $W/room.def\nin= $W/room.in\nscr= "
                "$W/room.scr\n");
    }
    std::string Def() const { return Read("room.def"); }
};

TEST(ParametersFile, Version1IsRewrittenInVersion2WithAutoconvert) {
    std::string v1 = kVersion1;
    v1.replace(v1.find("200 50"), 6, "600 50");
    Version1Conversion run(v1);
    ASSERT_EQ(run.status, kExitOk);
    EXPECT_EQ(run.Def(),
              mv::ToCrLf("DEFAULTS_DATA 2 1 3 1 1 400 0.50 0 3\n"
                         "WINDOWS_DEFDATA   0.30   0.90\n"
                         "GEOGRAPHIC_DATA  47.00  -8.00 1  500.0   0.25 unnamed\n"
                         "TIME_LOOP_DATA 3 9 3 21 9 15 2\n"
                         "ATMOSPHERIC_DATA   2.50   0.12\n"
                         "   1.00   0.01\n   2.00   0.02\n   3.00   0.03\n   4.00   0.04\n"
                         "   5.00   0.05\n   6.00   0.06\n   7.00   0.07\n   8.00   0.08\n"
                         "   9.00   0.09\n  10.00   0.10\n  11.00   0.11\n  12.00   0.12\n"
                         "SOLAR_DATA  60.00  10.00 600.00 240.00 100.00 120.00\n"
                         "OVERHANG_DEFDATA 0 0   0.50   0.20   0.50   0.00\n"
                         "SUNSHINE_PROBABILITY " +
                         run.inst.root() +
                         "/examples/sswsol.ssp\n"
                         "LIGHTING_SYSTEM 1 500.00 350.00  43.00   1.40\n"
                         "SHADING_SYSTEM 0 1   1.00\n"
                         "OCCUPANCY 1 6 5 1 8 17\n"
                         "HOLIDAY_PERIODS 0 unnamed\n"
                         "LINKE_TURBIDITY   2.85\n   2.85\n   2.90\n   3.60\n   3.80\n   4.65\n"
                         "   4.50\n   4.85\n   4.30\n   3.60\n   2.85\n   2.85\n"));
    EXPECT_EQ(run.ctx.parname, run.inst.work() + "/room.def");
    // The rewritten file is of version 2 and reads back as it was held.
    ConverterContext back;
    ASSERT_TRUE(ParseParametersText(back, run.Def()));
    EXPECT_EQ(back.def_version, 2.0f);
    EXPECT_FLOAT_EQ(back.gen.nodes_density, 50.0f);
}

TEST(ParametersFile, RewriteKeepsTheFileOwnSettingsAfterAnEnergyLinkConversion) {
    Version1Conversion run(kVersion1, 2);
    ASSERT_EQ(run.status, kExitOk);
    EXPECT_TRUE(mv::FileExists(run.inst.work() + "/room.in"));
    // The conversion writes the energy-link passes' time loop into the
    // model, not into the parameters file.
    EXPECT_NE(run.Def().find("TIME_LOOP_DATA 3 9 3 21 9 15 2\r\n"), std::string::npos);
    EXPECT_NE(run.Def().find("DEFAULTS_DATA 2 1 3 1 1 200 0.50 0 3\r\n"), std::string::npos);
    // Without autoconvert, or for a version-2 file, nothing is rewritten.
    Version1Conversion kept(kVersion1, 1, 0);
    EXPECT_EQ(kept.Def(), kVersion1);
    const std::string v2 = vexor_test::ReadSource("install/data/default.def") + "\r\n";
    Version1Conversion v2run(v2);
    EXPECT_EQ(v2run.Def(), v2);
}

}  // namespace
}  // namespace vexor
