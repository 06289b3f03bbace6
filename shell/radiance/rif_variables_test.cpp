#include <gtest/gtest.h>

#include "shell/radiance/rif_test_util.h"
#include "shell/radiance/rif_variables.h"

namespace {

using rif_test::RECORDING_REPORTER;

TEST(RifVariables, MatchByAbbreviationInTableOrder) {
    const struct {
        const char* name;
        int row;
    } cases[] = {
        {"objects", RIF_VAR_OBJECTS},
        {"object", RIF_VAR_OBJECTS},  // the writer's spelling
        {"material", RIF_VAR_MATERIALS},
        {"mat", RIF_VAR_MATERIALS},
        {"ma", -1},         // shorter than 3
        {"MATERIALS", -1},  // case counts
        {"materialsx", -1},
        {"pf", RIF_VAR_PFILT},
        {"p", -1},
        {"vi", RIF_VAR_VIEW},
        {"UP", RIF_VAR_UP},
        {"U", -1},
        {"ZO", RIF_VAR_ZONE},
        {"RES", RIF_VAR_RESOLUTION},
        {"REP", RIF_VAR_REPORT},
        {"VAR", RIF_VAR_VARIABILITY},
        {"QUAL", RIF_VAR_QUALITY},
        {"SUN", -1},  // too short for SUNSHINE_PROB
        {"SUNS", RIF_VAR_SUNSHINE_PROB},
        {"work", -1},  // too short for worksurface
        {"works", RIF_VAR_WORKSURFACE},
        {"WORKT", RIF_VAR_WORKTIME_SCHEDULE},
        {"REF_POINTS", RIF_VAR_REF_POINTS},
        {"", -1},
    };
    for (const auto& c : cases) EXPECT_EQ(MatchVariable(c.name), c.row) << c.name;
    RIF_VARIABLE_TABLE table;
    EXPECT_STREQ(table.rows[RIF_VAR_SHADING_SYS].name, "SHADING_SYS");
    EXPECT_EQ(table.rows[RIF_VAR_SHADING_SYS].min_length, 4);
}

TEST(RifVariables, ValuesOfARow) {
    RECORDING_REPORTER reporter;
    RIF_RECORD record(&reporter, "", 0);
    RIF_VARIABLE row;
    row.name = "OCTREE";
    EXPECT_EQ(NthValue(row, 0), nullptr);
    EXPECT_EQ(SingleValue(row, record), "");
    row.values = {"a.oct", "b.oct"};
    row.lines = {3, 7};
    EXPECT_EQ(*NthValue(row, 1), "b.oct");
    EXPECT_EQ(NthValue(row, 2), nullptr);
    EXPECT_EQ(NthValue(row, -1), nullptr);

    EXPECT_EQ(SingleValue(row, record), "b.oct");
    ASSERT_EQ(reporter.messages.size(), 2u);
    EXPECT_EQ(reporter.messages[0].text, "warning - multiple assignment of variable 'OCTREE'\n");
    EXPECT_EQ(reporter.messages[1].text, "info: last value for variable OCTREE is b.oct\n");
    EXPECT_EQ(reporter.messages[1].line, 7);

    JoinValues(row);
    EXPECT_EQ(row.assign_count(), 1);
    EXPECT_EQ(row.values[0], "a.oct b.oct");
}

TEST(RifVariables, QualitativeAndBooleanWords) {
    const struct {
        const char* value;
        int quality;  // -1: illegal, gives 0
        int boolean;
    } cases[] = {
        {"LOW", 0, -1},   {"l", 0, -1},       {"med", 1, -1},  {"Med", 1, -1},     {"hi", 2, -1},
        {"HIGH", 2, -1},  {"HIGHER", -1, -1}, {"x", -1, -1},   {"t", -1, 1},       {"True", -1, 1},
        {"FALSE", -1, 0}, {"f", -1, 0},       {"yes", -1, -1}, {"TRUEST", -1, -1},
    };
    for (const auto& c : cases) {
        RECORDING_REPORTER reporter;
        RIF_RECORD record(&reporter, "", 0);
        RIF_VARIABLE row;
        row.name = "QUALITY";
        row.values = {c.value};
        row.lines = {1};
        EXPECT_EQ(QualityValue(row, record), c.quality < 0 ? 0 : c.quality) << c.value;
        row.name = "PENUMBRAS";
        EXPECT_EQ(BooleanValue(row, record), c.boolean < 0 ? 0 : c.boolean) << c.value;
        std::vector<std::string> expected;
        if (c.quality < 0) expected.push_back("illegal value for qualitative variable 'QUALITY'\n");
        if (c.boolean < 0) expected.push_back("illegal value for boolean variable 'PENUMBRAS'\n");
        EXPECT_EQ(reporter.Texts(), expected) << c.value;
    }
}

}  // namespace
