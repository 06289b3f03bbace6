#include "calc/photometric.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "common/textfile.h"

namespace mv::kelvo {
namespace {

PhotometricTable Parse(const std::string& text, float factor = 1.0f) {
    PhotometricTable t;
    PhotometricError err;
    EXPECT_TRUE(ParsePhotometricText(text, "test.ies", factor, t, err)) << err.message;
    return t;
}

PhotometricError Refuse(const std::string& text) {
    PhotometricTable t;
    PhotometricError err;
    EXPECT_FALSE(ParsePhotometricText(text, "test.ies", 1.0f, t, err));
    EXPECT_FALSE(err.message.empty());
    return err;
}

const char kQuadrant[] =
    "IESNA:LM-63-1995\r\n"
    "[TEST] quadrant\r\n"
    "[MANUFAC] none\r\n"
    "TILT=NONE\r\n"
    "1 1000 1 3 3 1 2 0 0 0\r\n"
    "1 1 30\r\n"
    "0 45 90\r\n"
    "0 45 90\r\n"
    "100 80 10\r\n"
    "110 90 20\r\n"
    "120 100 30\r\n";

TEST(Photometric, TitleKeywordsAndTiltNoneBeforeNumbersLine) {
    PhotometricTable t = Parse(kQuadrant, 2.0f);
    EXPECT_EQ(t.title, "IESNA:LM-63-1995");
    ASSERT_EQ(t.n_vang, 3);
    EXPECT_EQ(t.n_hang, 3);
    EXPECT_EQ(t.vang, (std::vector<float>{0, 45, 90}));
    // Quadrant data: m = 4, columns 1 2 3 2 1 2 3 2 1 at 0 .. 360 by 45.
    EXPECT_EQ(t.hang, (std::vector<float>{0, 45, 90, 135, 180, 225, 270, 315, 360}));
    // Each candela line holds one horizontal angle over the vertical angles.
    const float data[3][3] = {{100, 80, 10}, {110, 90, 20}, {120, 100, 30}};
    const int cols[] = {0, 1, 2, 1, 0, 1, 2, 1, 0};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 9; ++j)
            EXPECT_EQ(t.candela[i][j], 2.0f * data[cols[j]][i]) << i << "," << j;
}

TEST(Photometric, NoTitleLineKeepsTitleAndReadsFromLineOne) {
    PhotometricTable t;
    t.title = "previous";
    PhotometricError err;
    ASSERT_TRUE(ParsePhotometricText("1 1000 1 2 1 1 2 0 0 0\n1 1 30\n0 90\n0\n500 0\n", "x.ies",
                                     1.0f, t, err))
        << err.message;
    EXPECT_EQ(t.title, "previous");
    EXPECT_EQ(t.vang, (std::vector<float>{0, 90}));
}

TEST(Photometric, OneHorizontalAngleBecomesHalfTurnAndMirrors) {
    PhotometricTable t = Parse("title\nTILT=NONE\n1 -1 1 2 1 1 2 0 0 0\n1 1 0\n0 90\n0\n800 100\n");
    EXPECT_EQ(t.n_hang, 2);
    EXPECT_EQ(t.hang, (std::vector<float>{0, 180, 360}));
    for (int j = 0; j < 3; ++j) {
        EXPECT_EQ(t.candela[0][j], 800.0f);
        EXPECT_EQ(t.candela[1][j], 100.0f);
    }
}

TEST(Photometric, ValuesSpreadOverLinesAndCommas) {
    PhotometricTable t = Parse(
        "t\nTILT=NONE\n1 1000 1 4 2 1 2 0 0 0\n1 1 30\n0, 30\n60 90\n0 180\n10 20\n30 40\n"
        "50 60 70 80\n");
    EXPECT_EQ(t.vang, (std::vector<float>{0, 30, 60, 90}));
    EXPECT_EQ(t.candela[3][0], 40.0f);
    EXPECT_EQ(t.candela[0][1], 50.0f);
    EXPECT_EQ(t.candela[3][2], 40.0f);  // mirrored to 360
}

TEST(Photometric, TiltIncludeBlockIsSkipped) {
    PhotometricTable t = Parse(
        "t\nTILT=INCLUDE\n1\n3\n0 45 90\n1 0.9 0.8\n1 1000 1 2 1 1 2 0 0 0\n1 1 30\n0 90\n0\n"
        "700 0\n");
    EXPECT_EQ(t.n_vang, 2);
    EXPECT_EQ(t.candela[0][0], 700.0f);
}

// A file shaped like a manufacturer's: title and keyword lines, TILT=NONE,
// angles and candela values wrapped ten to a line. The intensity of
// vertical angle v and horizontal angle h is Candela(v, h).
float Candela(float v, float h) { return 1000.0f - 4.0f * v + (h < 180.0f ? h : 2.0f * h); }

std::string RealisticFile(int n_v, float v_last, int n_h, float h_last, int type = 1) {
    auto wrapped = [](const std::vector<float>& values) {
        std::string s;
        for (size_t k = 0; k < values.size(); ++k) {
            char buf[32];
            std::snprintf(buf, sizeof buf, "%.2f", values[k]);
            s += buf;
            s += (k % 10 == 9 || k + 1 == values.size()) ? "\r\n" : " ";
        }
        return s;
    };
    std::vector<float> v, h;
    for (int i = 0; i < n_v; ++i) v.push_back(v_last * static_cast<float>(i) / (n_v - 1));
    for (int j = 0; j < n_h; ++j) h.push_back(n_h == 1 ? 0.0f : h_last * j / (n_h - 1));
    std::string s =
        "IESNA:LM-63-2002\r\n[TEST] 12345\r\n[MANUFAC] none\r\n[LUMCAT] X-1\r\n"
        "[LUMINAIRE] wall washer\r\n[MORE] asymmetric\r\nTILT=NONE\r\n";
    s += "1 -1 1 " + std::to_string(n_v) + " " + std::to_string(n_h) + " " + std::to_string(type) +
         " 2 0.6 0.6 0.1\r\n1.0 1.0 42\r\n";
    s += wrapped(v) + wrapped(h);
    for (float hj : h) {
        std::vector<float> row;
        for (float vi : v) row.push_back(Candela(vi, hj));
        s += wrapped(row);
    }
    return s;
}

TEST(Photometric, TablesOfRealFilesAreReadWhole) {
    // 0 to 180 by 2.5 (73 vertical angles) over a full turn by 5 (73
    // horizontal angles): the C180 to C360 half as measured, not a mirror.
    PhotometricTable t = Parse(RealisticFile(73, 180, 73, 360));
    ASSERT_EQ(t.vang.size(), 73u);
    ASSERT_EQ(t.hang.size(), 73u);  // m = 1: nothing added
    EXPECT_FLOAT_EQ(t.hang.back(), 360.0f);
    for (int j : {0, 10, 36, 40, 60, 72})
        for (int i : {0, 30, 72})
            EXPECT_NEAR(t.candela[i][j], Candela(t.vang[i], t.hang[j]), 0.01f) << i << " " << j;
    EXPECT_NEAR(Intensity(t, 30, 200), Candela(30, 200), 0.01f);
    EXPECT_NEAR(Intensity(t, 30, 160), Candela(30, 160), 0.01f);
    EXPECT_NEAR(Intensity(t, 31.25f, 272.5f), Candela(31.25f, 272.5f), 0.01f);
    // A bilateral file, 0 to 90 by 0.5 (181) and 0 to 180 by 5 (37):
    // mirrored to 73 columns.
    PhotometricTable b = Parse(RealisticFile(181, 90, 37, 180));
    EXPECT_EQ(b.vang.size(), 181u);
    EXPECT_EQ(b.hang.size(), 73u);
    EXPECT_NEAR(Intensity(b, 45, 200), Candela(45, 160), 0.01f);
    // Quadrant data by 2.5 to 90 (37): m = 4, 145 columns.
    EXPECT_EQ(Parse(RealisticFile(19, 90, 37, 90)).hang.size(), 145u);
}

TEST(Photometric, TypesAAndBAreRefused) {
    for (int type : {2, 3}) {
        const PhotometricError e = Refuse(RealisticFile(19, 90, 1, 0, type));
        EXPECT_EQ(e.code, "50");
        EXPECT_EQ(e.message, std::string("Photometric type ") + (type == 2 ? "B" : "A") +
                                 " (only type C is read) in photometric file test.ies");
    }
    EXPECT_EQ(Parse(RealisticFile(19, 90, 1, 0, 1)).hang.size(), 3u);
}

TEST(Photometric, AbsurdTablesAreRefusedWithoutReadingThem) {
    struct Case {
        const char* what;
        std::string text;
    } cases[] = {
        {"32767 x 32767 angles", "t\n1 1 1 32767 32767 1 2 0 0 0\n"},
        {"1001 x 1000 angles", "t\n1 1 1 1001 1000 1 2 0 0 0\n"},
        // 360 / largest beyond an int: m x N would take gigabytes.
        {"largest horizontal angle 1e-30",
         "t\n1 1 1 2 2 1 2 0 0 0\n1 1 30\n0 90\n0 1e-30\n1 1\n1 1\n"},
        {"m x N beyond the table",
         "t\n1 1 1 2 3 1 2 0 0 0\n1 1 30\n0 90\n0 0.0001 0.0002\n1 1\n1 1\n1 1\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const PhotometricError e = Refuse(c.text);
        EXPECT_EQ(e.code, "50");
        EXPECT_EQ(e.message, "Too many angles in photometric file test.ies");
    }
}

TEST(Photometric, RefusedFiles) {
    struct Case {
        const char* what;
        std::string text;
        const char* code;
    } cases[] = {
        {"no numbers line", "title\nTILT=NONE\n[MORE]\n", "99"},
        {"empty file", "", "99"},
        {"count beyond 16 bits", "t\n1 1 1 40000 1 1 2 0 0 0\n", "99"},
        {"horizontal count 0", "t\n1 1 1 2 0 1 2 0 0 0\n1 1 30\n0 90\n", "50"},
        {"vertical count 0", "t\n1 1 1 0 1 1 2 0 0 0\n1 1 30\n0\n", "50"},
        {"candela values end early", "t\n1 1 1 2 2 1 2 0 0 0\n1 1 30\n0 90\n0 90\n5 5\n5\n", "99"},
        {"angles end early", "t\n1 1 1 3 1 1 2 0 0 0\n1 1 30\n0 90\n", "99"},
        {"letter in candela values", "t\n1 1 1 2 1 1 2 0 0 0\n1 1 30\n0 90\n0\n5 x\n", "99"},
        {"largest horizontal angle 0", "t\n1 1 1 2 2 1 2 0 0 0\n1 1 30\n0 90\n0 0\n1 1\n1 1\n",
         "50"},
        {"vertical angles descending", "t\n1 1 1 2 1 1 2 0 0 0\n1 1 30\n90 0\n0\n1 1\n", "50"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Refuse(c.text).code, c.code);
    }
}

TEST(Photometric, MissingFileIsRefusedAndNamesAreMatchedWithoutCase) {
    PhotometricTable t;
    PhotometricError err;
    EXPECT_FALSE(ReadPhotometricFile("/nonexistent/dir/lamp.ies", 1.0f, t, err));
    EXPECT_NE(err.message.find("lamp.ies"), std::string::npos);
    EXPECT_EQ(err.code, "");

    std::string path = std::string(MV_BINARY_DIR) + "/Lamp_Case.IES";
    ASSERT_TRUE(WriteTextFileAtomic(path, "1 1 1 2 1 1 2 0 0 0\n1 1 30\n0 90\n0\n9 1\n"));
    std::string lower = std::string(MV_BINARY_DIR) + "/lamp_case.ies";
    ASSERT_TRUE(ReadPhotometricFile(lower, 1.0f, t, err)) << err.message;
    EXPECT_EQ(t.candela[0][0], 9.0f);
    EXPECT_EQ(t.file, lower);
}

TEST(Photometric, IntensityInterpolatesAndClamps) {
    PhotometricTable t = Parse(kQuadrant);
    struct Case {
        float theta, phi, expect;
    } cases[] = {
        {0, 0, 100},  {45, 0, 80},   {22.5f, 0, 90}, {0, 22.5f, 105},
        {45, 45, 90}, {0, 135, 110}, {0, 180, 100},  {22.5f, 22.5f, 95},
        {-5, 0, 100}, {90, 0, 10},   {95, 0, 0},     {120, 45, 0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Intensity(t, c.theta, c.phi), c.expect, 1e-3) << c.theta << " " << c.phi;

    // A table ending below 90 keeps its last value; one starting at 90 has
    // nothing below it.
    PhotometricTable low = Parse("t\n1 1 1 2 1 1 2 0 0 0\n1 1 30\n0 60\n0\n10 4\n");
    EXPECT_FLOAT_EQ(Intensity(low, 75, 0), 4.0f);
    PhotometricTable up = Parse("t\n1 1 1 2 1 1 2 0 0 0\n1 1 30\n90 180\n0\n10 4\n");
    EXPECT_FLOAT_EQ(Intensity(up, 45, 0), 0.0f);
    EXPECT_FLOAT_EQ(Intensity(up, 135, 0), 7.0f);
}

TEST(Photometric, ReportOfQuadrantData) {
    PhotometricTable t = Parse(kQuadrant);
    std::string r = PhotometricReport(t);
    std::string title = "      IESNA:LM-63-1995";
    title.resize(86, ' ');
    const std::string az1 = "      AZ    0.0     45.0     90.0    135.0  ";
    const std::string az2 = "      AZ  180.0    225.0    270.0    315.0  ";
    std::string expect = "\r\n\r\n" + title + "\r\n" + "\r\n\r\n" + az1 + "\r\n\r\n\r\n" +
                         "    0.    100.0    110.0    120.0    110.0  \r\n"
                         "   45.     80.0     90.0    100.0     90.0  \r\n"
                         "   90.     10.0     20.0     30.0     20.0  \r\n" +
                         "\r\n\r\n" + az2 + "\r\n\r\n\r\n" +
                         "    0.    100.0    110.0    120.0    110.0  \r\n"
                         "   45.     80.0     90.0    100.0     90.0  \r\n"
                         "   90.     10.0     20.0     30.0     20.0  \r\n";
    EXPECT_EQ(r, expect);
}

TEST(Photometric, ReportRowsLongerThanTwentyValuesGoOnWithTheirGroup) {
    std::string s = "t\n1 1 1 2 25 1 2 0 0 0\n1 1 30\n0 90\n";
    for (int j = 0; j < 25; ++j) s += std::to_string(j * 7.5) + " ";
    s += "\n";
    for (int j = 0; j < 25; ++j) s += "1 2\n";
    PhotometricTable t = Parse(s);  // m = 2, T = 48, 24 columns a table
    std::vector<std::string> lines = SplitLines(PhotometricReport(t));
    // Title block (3 lines), 2 empty, the AZ line with 20 values, the two
    // empty lines at the pattern's end, then its group again with 4.
    ASSERT_GT(lines.size(), 13u);
    EXPECT_EQ(lines[5].substr(0, 17), "      AZ    0.0  ");
    EXPECT_EQ(lines[5].size(), 8u + 20 * 9);
    EXPECT_EQ(lines[6], "");
    EXPECT_EQ(lines[7], "");
    EXPECT_EQ(lines[8], "  150.0    157.5    165.0    172.5  ");
    // A candela row: the angle and 20 values, then 4 from the group.
    EXPECT_EQ(lines[11].substr(0, 17), "    0.      1.0  ");
    EXPECT_EQ(lines[11].size(), 8u + 20 * 9);
    EXPECT_EQ(lines[12], "    1.0      1.0      1.0      1.0  ");
}

}  // namespace
}  // namespace mv::kelvo
