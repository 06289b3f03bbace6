#include "converter/mapping.h"

#include <gtest/gtest.h>

#include "converter/context.h"
#include "converter/converter_test_util.h"
#include "converter/input_files.h"
#include "shell/core/element_types.h"

namespace vexor {
namespace {

const char kMapping[] =
    "-2\r\n1\r\n12,1,8,364,0,0,5\r\n"
    "12/window_b/%T85/south glazing\r\n"
    "7/brick/Surface/outer wall\r\n"
    "8\\work\\\\desk height\r\n"
    "9\\plaster\\inner\r\n"
    "150\\surface\\x\r\n";

MappingTable Table(const std::string& text) {
    MappingTable t = EmptyMappingTable();
    EXPECT_EQ(ParseMappingText(text, t), kMappingOk);
    return t;
}

TEST(ConverterMapping, DaylightTablesHoldTypeWords) {
    ConverterMapping m = TakeMapping(Table(kMapping), kTargetDaylight);
    EXPECT_TRUE(same_str(m.pitem[12], "Window_B"));
    EXPECT_EQ(m.pmat[12], "%T85");
    EXPECT_EQ(m.pdesc[12], "south glazing");
    EXPECT_TRUE(same_str(m.pitem[7], "Surface"));
    EXPECT_EQ(m.pmat[7], "brick");
    EXPECT_EQ(m.pdesc[7], "outer wall");
    EXPECT_TRUE(same_str(m.pitem[8], "work"));
    // An entry without a type word is not mapped for a daylight model.
    EXPECT_EQ(m.pitem[9], "");
    EXPECT_EQ(m.pmat[9], "plaster");
    EXPECT_FALSE(m.Mapped(9));
    EXPECT_TRUE(m.Mapped(12));
    EXPECT_FALSE(m.Mapped(50));
    EXPECT_EQ(m.pval1[12], 0.0f);
}

TEST(ConverterMapping, RadianceTablesHoldTheMaterialInPlaceOfTheType) {
    ConverterMapping m = TakeMapping(Table(kMapping), kTargetRadiance);
    EXPECT_EQ(m.pitem[12], "%T85");
    EXPECT_EQ(m.pitem[7], "brick");
    EXPECT_EQ(m.pitem[8], "work");  // "work" entries keep the word
    EXPECT_EQ(m.pitem[9], "plaster");
    EXPECT_TRUE(m.Mapped(9));
    // A typed entry without a material is not mapped for Radiance.
    m = TakeMapping(Table("-2\n1\n1,1,8,364,0,0,1\n3\\surface\\\\wall\n"), kTargetRadiance);
    EXPECT_FALSE(m.Mapped(3));
}

TEST(ConverterMapping, TypeWordsAndFamilies) {
    for (const char* w : {"Surface", "Partition", "Window", "Window_i", "Window_A", "Window_B",
                          "Enclosure_A", "Enclosure_B", "Lum_Group", "Luminaire", "Work", " work"})
        EXPECT_EQ(check_material_type(w), 1) << w;
    for (const char* w : {"unknown", "Windows", "", "brick"}) EXPECT_EQ(check_material_type(w), 0);
    EXPECT_EQ(TypeFamily("Window_A"), "Window");
    EXPECT_EQ(TypeFamily("Lum_Group"), "Lum");
    EXPECT_EQ(TypeFamily("Work"), "Work");
    std::string out;
    EXPECT_EQ(group("$12_2_3", "_", out), 3);
    EXPECT_EQ(out, "$12");
    EXPECT_EQ(group("_x", "_ ", out), 0);
}

TEST(ConverterMapping, ReadingReportsTheFileAndKeepsTheMappingInForce) {
    vexor_test::Installation inst;
    ConverterContext ctx;
    ctx.target_program = kTargetDaylight;
    const std::string good = inst.PutWork("good.tex", kMapping);
    ASSERT_EQ(readprop(ctx, good), 0);
    EXPECT_EQ(ctx.console_text, "Loading material mapping " + good + "\n");
    EXPECT_EQ(ctx.mapping.pmat[7], "brick");

    const std::string bad = inst.PutWork("bad.tex", "-2\n2\n1,1,8,364,0,0,1\n1\\work\n");
    EXPECT_EQ(readprop(ctx, bad), 1);
    EXPECT_TRUE(vexor_test::Printed(ctx, "Error: Error reading file:  " + bad + ", line 5: "));
    EXPECT_EQ(ctx.mapping.pmat[7], "brick");
    EXPECT_EQ(readprop(ctx, inst.work() + "/none.tex"), 1);
    EXPECT_TRUE(
        vexor_test::Printed(ctx, "Error: Error reading file:  " + inst.work() + "/none.tex\n"));
}

}  // namespace
}  // namespace vexor
