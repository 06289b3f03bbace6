#include "converter/vexor_main.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include "common/process.h"
#include "converter/context.h"
#include "converter/converter_test_util.h"
#include "converter/plane_linking.h"

namespace vexor {
namespace {

using vexor_test::Installation;
using vexor_test::Printed;

const std::string kBanner = "\n\tVEXOR version 2.50.08 (22.11.96)\n\t";

// A run on a response file written into the working directory.
struct Conversion {
    ConverterContext ctx;
    int status = -1;

    Conversion(const Installation& inst, const std::string& response, const char* mirtova) {
        const std::string cfg = inst.PutWork("vexor.cfg", response);
        status = VexorMain(ctx, {"vexor25", cfg}, mirtova);
    }
    Conversion(const Installation& inst, const std::string& response)
        : Conversion(inst, response, inst.root().c_str()) {}
};

std::string Daylight(const Installation& inst, const std::string& mod, const std::string& tex,
                     int quiet = 0) {
    return "target= 1\nquiet= " + std::to_string(quiet) +
           "\nautoconvert= 0\nmod= " + mv::JoinPath(inst.work(), mod) +
           "\ntex= " + mv::JoinPath(inst.work(), tex) +
           "\ndef= " + mv::JoinPath(inst.work(), "room.def") +
           "\nin= " + mv::JoinPath(inst.work(), "room.in") + "\n";
}

std::string Radiance(const Installation& inst, int create_rif) {
    return "target= 0\nquiet= 0\nautoconvert= 0\nmod= " + mv::JoinPath(inst.work(), "room.mod") +
           "\ntex= " + mv::JoinPath(inst.work(), "room.tex") +
           "\nrad= " + mv::JoinPath(inst.work(), "room.rad") +
           "\ncreate_rif= " + std::to_string(create_rif) +
           "\nrif= " + mv::JoinPath(inst.work(), "room.rad") +
           "\ndef= " + mv::JoinPath(inst.work(), "room.def") + "\n";
}

// An installation whose working directory holds the test room.
struct RoomInstallation : Installation {
    RoomInstallation() {
        PutWork("room.mod", vexor_test::ReadSource("converter/testdata/room.mod"));
        PutWork("room.tex", vexor_test::ReadSource("converter/testdata/room.tex"));
        PutWork("room.def", vexor_test::ReadSource("install/data/default.def"));
    }
};

TEST(VexorMain, ExitStatuses) {
    RoomInstallation inst;
    {
        ConverterContext ctx;
        EXPECT_EQ(VexorMain(ctx, {"vexor25"}, inst.root().c_str()), kExitUsage);
        EXPECT_EQ(ctx.console_text.substr(0, kBanner.size()), kBanner);
        EXPECT_TRUE(Printed(ctx, "\nUsage:\n\tvexor25 response_file\n"));
    }
    {
        ConverterContext ctx;
        EXPECT_EQ(VexorMain(ctx, {"vexor25", "vexor.cfg"}, nullptr), kExitNotInstalled);
        EXPECT_EQ(ctx.console_text, "Error: MIRTOVA not properly installed; exiting\n");
    }
    {
        ConverterContext ctx;
        EXPECT_EQ(VexorMain(ctx, {"vexor25", inst.work() + "/none.cfg"}, inst.root().c_str()),
                  kExitBadResponse);
    }
    Conversion bad_target(inst, "target= 3\nquiet= 0\n");
    EXPECT_EQ(bad_target.status, kExitBadResponse);
    EXPECT_EQ(bad_target.ctx.console_text.find("Error"), std::string::npos);
    EXPECT_EQ(Conversion(inst, Daylight(inst, "room.mod", "room.tex")).status, kExitOk);
    EXPECT_EQ(Conversion(inst, Radiance(inst, 1)).status, kExitOk);
}

TEST(VexorMain, MissingOrDamagedDefaultsEndWith18) {
    RoomInstallation inst;
    const std::string tex = inst.data() + "/default.tex";
    const std::string def = inst.data() + "/default.def";
    inst.Put(tex, "-2\n1\n");
    Conversion damaged(inst, Radiance(inst, 0));
    EXPECT_EQ(damaged.status, kExitNoDefaults);
    EXPECT_TRUE(Printed(damaged.ctx, "Error: Error reading file:  " + tex + ", line 3: "));
    ASSERT_EQ(::unlink(tex.c_str()), 0);
    Conversion missing(inst, Radiance(inst, 0));
    EXPECT_EQ(missing.status, kExitNoDefaults);
    EXPECT_TRUE(Printed(missing.ctx, "Error: Error reading file:  " + tex + "\n"));

    // The default parameters file is needed by the daylight targets and by
    // a control file with energy-link lines only.
    inst.Put(tex, vexor_test::ReadSource("install/data/default.tex"));
    ASSERT_EQ(::unlink(def.c_str()), 0);
    Conversion daylight(inst, Daylight(inst, "room.mod", "room.tex"));
    EXPECT_EQ(daylight.status, kExitNoDefaults);
    EXPECT_TRUE(Printed(daylight.ctx, "Error: File does not exist:  " + def + "\n"));
    EXPECT_FALSE(Printed(daylight.ctx, "Loading model"));
    EXPECT_EQ(Conversion(inst, Radiance(inst, 0)).status, kExitOk);
    EXPECT_EQ(Conversion(inst, Radiance(inst, 1)).status, kExitOk);
    EXPECT_EQ(Conversion(inst, Radiance(inst, 2)).status, kExitNoDefaults);
}

TEST(VexorMain, TheTestRoomIsReadLinkedAndChecked) {
    RoomInstallation inst;
    for (const std::string& response :
         {Daylight(inst, "room.mod", "room.tex"), Radiance(inst, 1)}) {
        Conversion run(inst, response);
        ASSERT_EQ(run.status, kExitOk);
        const ConverterContext& ctx = run.ctx;
        EXPECT_FALSE(Printed(ctx, "Error")) << ctx.console_text;
        // The viewpoint line is the only one a daylight model leaves out.
        const bool daylight = ctx.target_program != kTargetRadiance;
        const std::string warning = "Warning: lines with codes >= 960 will be ignored!\n";
        EXPECT_EQ(ctx.console_text.find("Warning"),
                  daylight ? ctx.console_text.find(warning) : std::string::npos);
        EXPECT_EQ(ctx.console_text.find("Warning", ctx.console_text.find("Warning") + 1),
                  std::string::npos)
            << ctx.console_text;
        EXPECT_TRUE(Printed(ctx, "Loading model " + inst.work() + "/room.mod\n"));
        EXPECT_TRUE(Printed(ctx, "Loading material mapping " + inst.work() + "/room.tex\n"));
        EXPECT_TRUE(Printed(ctx, "Searching for plane links\n"));
        EXPECT_EQ(ctx.modname, inst.work() + "/room.mod");
        EXPECT_EQ(ctx.propname, inst.work() + "/room.tex");
        EXPECT_EQ(ctx.flag_model, 1);
        EXPECT_EQ(ctx.linked, 1);
        const CadModel& m = ctx.model;
        ASSERT_EQ(m.count(), 19);
        EXPECT_EQ(m.scale, 100.0f);
        // Walls and window keep their vertical planes (the room on their
        // right); floor, ceiling and work plane are closed polygons, the floor
        // and the work plane drawn
        // anticlockwise (normal z -1), the ceiling clockwise (z 1).
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(m.line[i].linkpt, kUnlinked) << i;
            EXPECT_EQ(m.line[i].cz, 0.0f);
        }
        EXPECT_EQ(m.line[4].cy, -1.0f);  // the window in the wall y = 0, the room on its right
        for (int head : {5, 9, 13}) {
            EXPECT_EQ(ChainLines(m, head).size(), 4u) << head;
            EXPECT_EQ(ChainHead(m, head), head);
        }
        EXPECT_EQ(m.line[5].cz, -1.0f);
        EXPECT_EQ(m.line[9].cz, 1.0f);
        EXPECT_EQ(m.line[13].cz, -1.0f);
        EXPECT_FLOAT_EQ(m.line[9].cc, 300.0f);
        EXPECT_FLOAT_EQ(m.line[13].cc, -80.0f);
        EXPECT_EQ(m.line[18].propi, 40);          // the facade seen through the window
        EXPECT_EQ(m.line[17].linkpt, kUnlinked);  // the viewpoint
        EXPECT_EQ(m.line[17].propi, kNoEntry);
        EXPECT_EQ(m.line[4].propi, 30);
        EXPECT_EQ(m.line[13].propi, 75);
    }
}

TEST(VexorMain, DamagedOrMissingInputEndsTheConversionNamingFileAndLine) {
    RoomInstallation inst;
    inst.PutWork("short.mod", "2,100\n20,0,0,0,300,400,0,300\n");
    inst.PutWork("bad.tex", "-2\n1\n20,1,8,364,0,0,1\n20\\surface\\0\n");
    struct Case {
        std::string mod, tex, message;
    } cases[] = {
        {"short.mod", "room.tex",
         "Error: Error reading file:  " + inst.work() + "/short.mod, line 3: "},
        {"none.mod", "room.tex", "Error: File does not exist:  " + inst.work() + "/none.mod\n"},
        {"my room.mod", "room.tex", "Error: Invalid file name:  my room\n"},
        {"room.mod", "bad.tex",
         "Error: Error reading file:  " + inst.work() + "/bad.tex, line 4: "},
    };
    for (const Case& c : cases) {
        Conversion run(inst, Daylight(inst, c.mod, c.tex));
        EXPECT_EQ(run.status, kExitOk);
        EXPECT_TRUE(Printed(run.ctx, c.message)) << run.ctx.console_text;
        EXPECT_FALSE(Printed(run.ctx, "Searching for plane links")) << c.mod << " " << c.tex;
        EXPECT_TRUE(run.ctx.input_failed);
    }
    // A damaged database, once the model and mapping are read.
    const std::string dat = inst.data() + "/material.dat";
    inst.Put(dat, "#a\n#0.5 0.2\n");
    Conversion damaged(inst, Daylight(inst, "room.mod", "room.tex"));
    EXPECT_TRUE(Printed(damaged.ctx, "Error: Error reading file:  " + dat + ", line 2: "));
    EXPECT_FALSE(Printed(damaged.ctx, "Searching for plane links"));
    ASSERT_EQ(::unlink(dat.c_str()), 0);
    Conversion missing(inst, Daylight(inst, "room.mod", "room.tex"));
    EXPECT_TRUE(Printed(missing.ctx, "Error: File does not exist:  " + dat + "\n"));
    EXPECT_FALSE(Printed(missing.ctx, "Searching for plane links"));
}

TEST(VexorMain, MissingMappingLeavesTheDefaultAndQuietPrintsNothing) {
    RoomInstallation inst;
    Conversion run(inst, Daylight(inst, "room.mod", "none.tex"));
    EXPECT_EQ(run.status, kExitOk);
    EXPECT_TRUE(Printed(run.ctx, "Error: File does not exist:  " + inst.work() + "/none.tex\n"));
    EXPECT_EQ(run.ctx.propname, inst.data() + "/default.tex");
    EXPECT_TRUE(Printed(run.ctx, "Searching for plane links"));
    EXPECT_FALSE(Printed(run.ctx, "No materials mapping"));  // the room's codes are in it

    Conversion quiet(inst, Daylight(inst, "none.mod", "none.tex", 1));
    EXPECT_EQ(quiet.status, kExitOk);
    EXPECT_EQ(quiet.ctx.console_text, "");
    inst.PutWork("empty.mod", "  -1,1\n");
    Conversion empty(inst, Daylight(inst, "empty.mod", "room.tex"));
    EXPECT_TRUE(Printed(empty.ctx, "Error: Empty Model\n"));
    EXPECT_EQ(empty.ctx.flag_model, 0);
}

TEST(VexorMain, TheProgramRunsFromTheInstallation) {
    RoomInstallation inst;
    inst.PutWork("vexor.cfg", Daylight(inst, "room.mod", "room.tex"));
    const std::string program = std::string(MV_BINARY_DIR) + "/converter/vexor25";
    ASSERT_EQ(::setenv("MIRTOVA", inst.root().c_str(), 1), 0);
    mv::RunOptions opt;
    opt.stdout_path = inst.work() + "/out.txt";
    opt.cwd = inst.work();
    EXPECT_EQ(mv::RunProgram(program, "vexor25", {"vexor.cfg"}, opt), kExitOk);
    std::string out;
    ASSERT_TRUE(mv::ReadFileBytes(opt.stdout_path, out));
    EXPECT_NE(out.find("Searching for plane links\n"), std::string::npos) << out;
    // This build's kelvoqxa calculates the model the program wrote.
    ::mkdir((inst.root() + "/lumdata").c_str(), 0755);
    opt.stdout_path = inst.work() + "/calc.txt";
    EXPECT_EQ(
        mv::RunProgram(std::string(MV_BINARY_DIR) + "/calc/kelvoqxa", "kelvoqxa", {"room.in"}, opt),
        0);
    std::string report;
    EXPECT_TRUE(mv::ReadFileBytes(inst.work() + "/room.out", report));
    EXPECT_NE(report.find("DATA FOR WORKING SURFACE NODES"), std::string::npos);
    EXPECT_EQ(mv::RunProgram(program, "vexor25", {}, opt), kExitUsage);
    ::unsetenv("MIRTOVA");
    EXPECT_EQ(mv::RunProgram(program, "vexor25", {"vexor.cfg"}, opt), kExitNotInstalled);
}

}  // namespace
}  // namespace vexor
