#include "converter/response_file.h"

#include <gtest/gtest.h>

#include "converter/context.h"
#include "converter/converter_test_util.h"

namespace vexor {
namespace {

TEST(ResponseFile, RadianceLayout) {
    ConverterContext ctx;
    ASSERT_EQ(ParseResponseText(ctx,
                                "target= 0\r\nquiet= 1\r\nautoconvert= 1\r\n"
                                "mod= c:\\m\\room.mod\r\ntex= c:\\m\\room.tex\r\n"
                                "rad= c:\\m\\room.rad\r\ncreate_rif= 2\r\n"
                                "rif= c:\\m\\room.rad\r\ndef= c:\\m\\room.def\r\n"),
              0);
    EXPECT_EQ(ctx.target_program, kTargetRadiance);
    EXPECT_EQ(ctx.be_quiet, 1);
    EXPECT_EQ(ctx.auto_convert, 1);
    EXPECT_EQ(ctx.acmodfile, "c:\\m\\room.mod");
    EXPECT_EQ(ctx.actexfile, "c:\\m\\room.tex");
    EXPECT_EQ(ctx.acradfile, "c:\\m\\room.rad");
    EXPECT_EQ(ctx.create_rif, 2);
    EXPECT_EQ(ctx.acriffile, "c:\\m\\room.rad");
    EXPECT_EQ(ctx.acdeffile, "c:\\m\\room.def");

    // create_rif 1: no parameters line; 0: no control-file line either, so
    // the line after create_rif is not taken.
    ConverterContext one;
    ASSERT_EQ(ParseResponseText(one,
                                "target= 0\nquiet= 0\nautoconvert= 0\nmod= a\ntex= b\n"
                                "rad= c\ncreate_rif= 1\nrif= d\ndef= e\n"),
              0);
    EXPECT_EQ(one.acriffile, "d");
    EXPECT_EQ(one.acdeffile, "");
    ConverterContext none;
    ASSERT_EQ(ParseResponseText(none,
                                "target= 0\nquiet= 0\nautoconvert= 0\nmod= a\ntex= b\n"
                                "rad= c\ncreate_rif= 0\nrif= d\n"),
              0);
    EXPECT_EQ(none.acriffile, "");
}

TEST(ResponseFile, DaylightLayouts) {
    ConverterContext ctx;
    ASSERT_EQ(ParseResponseText(ctx,
                                "target= 1\nquiet= 0\nautoconvert= 0\nmod= /m/hall.mod\n"
                                "tex= /m/hall.tex\ndef= /m/hall.def\nin= /m/hall.in\n"
                                "scr= /m/hall.scr\n"),
              0);
    EXPECT_EQ(ctx.target_program, kTargetDaylight);
    EXPECT_EQ(ctx.acdeffile, "/m/hall.def");
    EXPECT_EQ(ctx.ackvfile, "/m/hall.in");
    EXPECT_EQ(ctx.actmbrxfile, "");  // only the energy-link target reads it
    ConverterContext link;
    ASSERT_EQ(ParseResponseText(link,
                                "target= 2\nquiet= 0\nautoconvert= 1\nmod= a\ntex= b\n"
                                "def= c\nin= d\nscr= e\n"),
              0);
    EXPECT_EQ(link.target_program, kTargetEnergyLink);
    EXPECT_EQ(link.actmbrxfile, "e");
}

TEST(ResponseFile, KeysAreSkippedMissingLinesLeaveValuesAndPathsAreWhole) {
    ConverterContext ctx;
    ctx.acdeffile = "earlier";
    ASSERT_EQ(ParseResponseText(ctx, "x 1\ny 1\nz 0\nm  /My Files/room.mod  \ntex=\n"), 0);
    EXPECT_EQ(ctx.target_program, kTargetDaylight);
    EXPECT_EQ(ctx.be_quiet, 1);
    EXPECT_EQ(ctx.acmodfile, "/My Files/room.mod");  // refused later by its name
    EXPECT_EQ(ctx.actexfile, "");
    EXPECT_EQ(ctx.acdeffile, "earlier");
}

TEST(ResponseFile, BadFiles) {
    for (const char* text : {"", "target= 3\n", "target= -1\n", "target=\n", "target= x\n",
                             "target=0\n", "target= 1\nquiet= yes\n",
                             "target= 0\nquiet= 0\nautoconvert= 0\nmod= a\ntex= b\nrad= c\n"
                             "create_rif= two\n",
                             "target= 1\nquiet= 0\nautoconvert= 0\nmod= a\x01\n"}) {
        ConverterContext ctx;
        EXPECT_EQ(ParseResponseText(ctx, text), 1) << text;
    }
    ConverterContext ctx;
    EXPECT_EQ(getInput(ctx, "/nonexistent/vexor.cfg"), -1);
    vexor_test::Installation inst;
    EXPECT_EQ(getInput(ctx, inst.PutWork("vexor.cfg", "target= 1\n")), 0);
}

}  // namespace
}  // namespace vexor
