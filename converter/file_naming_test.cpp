#include "converter/file_naming.h"

#include <gtest/gtest.h>

#include "converter/context.h"
#include "converter/converter_test_util.h"

namespace vexor {
namespace {

TEST(FileNaming, OutputNamesTakeDirectoryBaseNameAndTheTypesExtension) {
    struct Case {
        std::string path;
        int type;
        std::string spec, dir, name;
    } cases[] = {
        {"D:\\MODELS\\OFFICE.XYZ", kFileModel, "D:/MODELS/OFFICE.mod", "D:/MODELS/", "OFFICE"},
        {"/home/ana/proj/Hall.mod", kFileModel, "/home/ana/proj/Hall.mod", "/home/ana/proj/",
         "Hall"},
        {"verylongname.mod", kFileModel, "verylong.mod", "", "verylong"},
        {"room", kFileMapping, "room.tex", "", "room"},
        {"C:ROOM.MOD", kFileModel, "C:ROOM.mod", "C:", "ROOM"},
        {"../x/room.in", kFileDaylightModel, "../x/room.in", "../x/", "room"},
        {"./room.def", kFileParameters, "./room.def", "./", "room"},
        {"C:\\PROJ\\OFFICE.RAD", kFileScene, "C:/PROJ/OFFICE.rad", "C:/PROJ/", "OFFICE"},
        {"C:\\PROJ\\OFFICE.RAD", kFileSibling, "C:/PROJ/OFFICE.RIF", "C:/PROJ/", "OFFICE"},
        {"C:\\PROJ\\OFFICE.RAD", kFileView, "C:/PROJ/OFFICE.V", "C:/PROJ/", "OFFICE"},
        {"p/room.scr", kFileLink, "p/room.SCR", "p/", "room"},
        {"my.model.mod", kFileModel, "my.mod", "", "my"},
        {"/" + std::string(300, 'd') + "/room.mod", kFileModel,
         "/" + std::string(300, 'd') + "/room.mod", "/" + std::string(300, 'd') + "/", "room"},
    };
    for (const Case& c : cases) {
        ConverterContext ctx;
        ctx.acmodfile = ctx.actexfile = ctx.ackvfile = ctx.acdeffile = ctx.acradfile =
            ctx.acriffile = ctx.actmbrxfile = c.path;
        EXPECT_EQ(getfspec(ctx, c.type), static_cast<int>(c.spec.size())) << c.path;
        EXPECT_EQ(ctx.defspec, c.spec);
        EXPECT_EQ(ctx.defpath, c.dir);
        EXPECT_EQ(ctx.defname, c.name);
        EXPECT_EQ(ctx.console_text, "");
    }
}

TEST(FileNaming, InvalidPathsAndNamesAreReportedAndNotOpened) {
    struct Case {
        std::string path, message;
    } cases[] = {
        {"C:\\A.B\\X.MOD", "Error: Invalid path name:  C:\\A.B\\\n"},
        {"/home/ana/.cache/x.mod", "Error: Invalid path name:  /home/ana/.cache/\n"},
        {"a//b/x.mod", "Error: Invalid path name:  a//b/\n"},
        {"My Files/x.mod", "Error: Invalid path name:  My Files/\n"},
        {"ab:c/x.mod", "Error: Invalid path name:  ab:c/\n"},
        {"my room.mod", "Error: Invalid file name:  my room\n"},
        {"x+y.mod", "Error: Invalid file name:  x+y\n"},
        {"d/a?.mod", "Error: Invalid file name:  a?\n"},
        {"", "Error: Invalid file name:  \n"},
        {"dir/", "Error: Invalid file name:  \n"},
    };
    for (const Case& c : cases) {
        ConverterContext ctx;
        ctx.acmodfile = c.path;
        EXPECT_EQ(getfspec(ctx, kFileModel), 0) << c.path;
        EXPECT_EQ(ctx.defname, "");
        EXPECT_EQ(ctx.console_text, c.message);
    }
}

TEST(FileNaming, JoiningCheckingAndFileErrors) {
    EXPECT_EQ(setupname("C:", "ROOM", "mod"), "C:ROOM.mod");
    EXPECT_EQ(setupname("a\\", "b", ""), "a\\b");
    EXPECT_EQ(setupname("a", "b", "in"), "a/b.in");
    EXPECT_EQ(setupname("a", "", "in"), "a.in");
    EXPECT_EQ(chkfname("..", 1), 1);
    EXPECT_EQ(chkfname("../", 1), 1);
    EXPECT_EQ(chkfname("../../x/", 1), 0);  // only a leading ".." is a directory name
    EXPECT_EQ(chkfname("C:/x_y-1/", 1), 1);
    EXPECT_EQ(chkfname("a\\b", 0), 0);
    EXPECT_EQ(chkfname("ab_1", 0), 1);
    ConverterContext ctx;
    fileerror(ctx, kFileNotFound, "x.mod");
    EXPECT_EQ(ctx.console_text, "Error: File does not exist:  x.mod\n");
    ctx.be_quiet = 1;
    fileerror(ctx, kFileNotFound, "x.mod");
    EXPECT_EQ(ctx.console_text, "Error: File does not exist:  x.mod\n");
    EXPECT_STREQ(fileerr[13], "No data - file end: ");
    EXPECT_STREQ(filetyp[kFileModel], "Model");
}

TEST(FileNaming, ReadingFindsNamesWithoutCaseAndWritingIsWhole) {
    vexor_test::Installation inst;
    inst.PutWork("ROOM.MOD", "-1,1\n");
    ConverterContext ctx;
    ctx.acmodfile = mv::JoinPath(inst.work(), "room.xyz");
    ASSERT_GT(getfspec(ctx, kFileModel), 0);
    std::string text;
    ASSERT_TRUE(ReadSpec(ctx, text));
    EXPECT_EQ(text, "-1,1\n");
    ctx.acmodfile = mv::JoinPath(inst.work(), "none");
    ASSERT_GT(getfspec(ctx, kFileModel), 0);
    EXPECT_FALSE(ReadSpec(ctx, text));
    EXPECT_TRUE(vexor_test::Printed(ctx, "Error: File does not exist:  " + ctx.defspec + "\n"));

    ctx.acradfile = mv::JoinPath(inst.work(), "out.x");
    ASSERT_GT(getfspec(ctx, kFileScene), 0);
    ASSERT_TRUE(WriteSpec(ctx, "a\nb\n"));
    ASSERT_TRUE(mv::ReadFileBytes(mv::JoinPath(inst.work(), "out.rad"), text));
    EXPECT_EQ(text, "a\r\nb\r\n");
    ctx.acradfile = mv::JoinPath(inst.work(), "no/out.x");
    ASSERT_GT(getfspec(ctx, kFileScene), 0);
    EXPECT_FALSE(WriteSpec(ctx, "a\n"));
    EXPECT_TRUE(vexor_test::Printed(ctx, "Error: Cannot create file:  " + ctx.defspec + "\n"));
}

}  // namespace
}  // namespace vexor
