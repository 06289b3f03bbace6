#include "converter/cad_model.h"

#include <gtest/gtest.h>

#include <climits>

namespace vexor {
namespace {

CadModel Read(const std::string& text) {
    CadModel m;
    mv::TextFileError err;
    EXPECT_EQ(ParseCadModel(text, m, &err), ModelStatus::kOk) << err.Text();
    return m;
}

TEST(CadModel, ReadsRecordsWithFreeBlanksAndLineEnds) {
    CadModel m = Read(
        "   1,   100.000000\r\n"
        "75,10.5,1,2,3,4,5,6\r\n"
        "-45, 0,\n  7,8,\t9,\n10,11,-12\r\n");
    EXPECT_EQ(m.lines, 1);
    EXPECT_EQ(m.count(), 2);
    EXPECT_EQ(m.scale, 100.0f);
    ASSERT_EQ(m.line.size(), 2u);
    const CadLine& a = m.line[0];
    EXPECT_EQ(a.code, 75);
    EXPECT_EQ(a.base, 10.5f);
    EXPECT_EQ(a.sx, 1.0f);
    EXPECT_EQ(a.sy, 2.0f);
    EXPECT_EQ(a.sz, 3.0f);
    EXPECT_EQ(a.fx, 4.0f);
    EXPECT_EQ(a.fy, 5.0f);
    EXPECT_EQ(a.fz, 6.0f);
    EXPECT_EQ(a.linkpt, kUnlinked);
    EXPECT_EQ(a.linkel, kUnlinked);
    EXPECT_EQ(m.line[1].code, 45);  // a negative code is made non-negative
    EXPECT_EQ(m.line[1].fz, -12.0f);
}

TEST(CadModel, HeightsNearZeroBecomeZeroByTheScale) {
    CadModel m = Read("0,1\n5,0,0,0,0.00005,1,1,-0.0001\n");
    EXPECT_EQ(m.line[0].sz, 0.0f);
    EXPECT_EQ(m.line[0].fz, 0.0f);
    m = Read("0,0.1\n5,0,0,0,0.00005,1,1,0.00001\n");
    EXPECT_EQ(m.line[0].sz, 0.00005f);
    EXPECT_EQ(m.line[0].fz, 0.0f);
}

TEST(CadModel, NegativeIndexIsAnEmptyModel) {
    for (const char* text : {"  -1,1.0\n", "-5,1\n", "-999,1\n5,0,0,0,0,1,1,1\n"}) {
        CadModel m;
        EXPECT_EQ(ParseCadModel(text, m), ModelStatus::kEmpty) << text;
        EXPECT_EQ(m.lines, -1);
        EXPECT_TRUE(m.line.empty());
    }
}

TEST(CadModel, DamagedFilesNameTheLineAndKeepWhatWasRead) {
    CadModel m;
    mv::TextFileError err;
    // Three records announced, two present: the third stays zero.
    ASSERT_EQ(ParseCadModel("2,1\n30,0,1,2,3,4,5,6\n31,0,1,2,3,4,5,6\n", m, &err),
              ModelStatus::kReadError);
    EXPECT_EQ(err.line, 4);
    EXPECT_NE(err.reason.find("ends after 2 of 3"), std::string::npos);
    ASSERT_EQ(m.line.size(), 3u);
    EXPECT_EQ(m.line[1].code, 31);
    EXPECT_EQ(m.line[2].code, 0);
    EXPECT_EQ(m.line[2].fx, 0.0f);

    struct Case {
        std::string text;
        int line;
    } cases[] = {
        {"", 1},
        {"x,1\n", 1},
        {"3\n", 1},                      // no scale
        {"3 ,1\n", 1},                   // the comma must follow the number
        {"10000,1\n", 1},                // the index has four characters
        {"0,0\n5,0,0,0,0,1,1,1\n", 1},   // scale 0
        {"0,-2\n5,0,0,0,0,1,1,1\n", 1},  // negative scale
        {"0,1\n5,0,0,0,0,1,1\n", 3},     // short record
        {"1,1\n5,0,0,0,0,1,1,1\n5 ,0,0,0,0,1,1,1\n", 3},
        {"0,1\n5,0,0,inf,0,1,1,1\n", 2},          // no finite number
        {"0,1\n5,0,0,1e39,0,1,1,1\n", 2},         // beyond the range of float
        {"0,1\n99999999999,0,0,0,0,1,1,1\n", 2},  // a code of absurd size
        {"0,1\n-2147483648,0,0,0,0,1,1,1\n", 2},
        {"0,1\n5,0,0,x,0,1,1,1\n", 2},
        {std::string("0,1\n5,0,0,0,0,1\x00,1,1\n", 22), 2},  // binary bytes
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseCadModel(c.text, m, &err), ModelStatus::kReadError) << c.text;
        EXPECT_EQ(err.line, c.line) << c.text << " " << err.Text();
        EXPECT_FALSE(err.reason.empty());
    }
}

TEST(CadModel, TheLargestModelOfTheFormat) {
    std::string text = "9999,1\n";
    for (int i = 0; i < 10000; ++i) text += "80,0,0,0,0,1,1,1\n";
    CadModel m = Read(text);
    EXPECT_EQ(m.count(), kMaxModelLines);
    EXPECT_TRUE(makearrays(m, 3));
    EXPECT_EQ(m.line.size(), 3u);
    EXPECT_EQ(m.line[0].code, 0);
}

}  // namespace
}  // namespace vexor
