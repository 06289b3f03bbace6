#include "calc/report.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "calc/model_run_test_util.h"
#include "calc/modules.h"
#include "common/textfile.h"

namespace mv::kelvo {
namespace {

using testing::CountOf;
using testing::ModelRunDir;
using testing::Room;
using testing::TestData;

// One wall of 15 nodes and one work surface of 3 nodes, no windows.
std::unique_ptr<ModelState> SmallRoom() {
    auto m = std::make_unique<ModelState>();
    m->MODEL_TYPE = 2;
    m->REPORT_FLAG = 1;
    m->N_PLAIN_WALLS = 1;
    m->N_WORK_SURFACES = 1;
    m->N_INDOOR = 1;
    m->N_ROOM_SURF = 2;
    m->N_NODES(1) = 15;
    for (int n = 1; n <= 15; ++n) {
        m->NODE_XYZ(1, n) = Vec3{0.1f * n, 2, 3};
        m->NODE_AREA(1, n) = 0.5f;
        m->DAY_TOTAL(1, n) = 10.0f;         // foot-lamberts
        m->ELEC_TOTAL(1, n) = 314.159265f;  // lumens per square metre
    }
    m->N_NODES(2) = 3;
    for (int n = 1; n <= 3; ++n) {
        m->NODE_XYZ(2, n) = Vec3{-1.0f * n, 1, 0.8f};
        m->ELEC_NODE(2, n) = 100;
        m->ELEC_TOTAL(2, n) = 150;
        m->DAY_NODE(2, n) = 10;
        m->DAY_TOTAL(2, n) = 20;
        m->WS_DF(1, n) = 2.5f;
    }
    return m;
}

TEST(Report, SurfaceNodesInBlocksOfSevenWithMetricLuminance) {
    auto m = SmallRoom();
    const std::string r = ReportTables(*m);
    // Without windows the surface-node table is written even for flag 1.
    EXPECT_NE(r.find("* DATA FOR SURFACE NODES; I=SURFACE, K=NODE,   X,Y,Z=COORDINATES (M)  *"),
              std::string::npos);
    std::vector<std::string> lines = SplitLines(r);
    std::vector<std::string> k_lines, l_lines;
    for (const std::string& l : lines) {
        if (l.rfind("   *K", 0) == 0) k_lines.push_back(l);
        if (l.rfind("      L", 0) == 0) l_lines.push_back(l);
    }
    // 15 nodes: blocks of 7, 7 and 1; then the work surface's block of 3.
    ASSERT_EQ(k_lines.size(), 4u);
    EXPECT_EQ(k_lines[0], "   *K" + std::string("         1         2         3         4") +
                              "         5         6         7");
    EXPECT_EQ(k_lines[2], "   *K        15");
    // 10 fL = 34.26 cd/m2, plus an exitance of 314.16 lm/m2 = 100 cd/m2.
    ASSERT_EQ(l_lines.size(), 3u);
    EXPECT_EQ(l_lines[2], "      L    134.26");
    EXPECT_NE(r.find("   I*\r\n   1  X      0.10      0.20"), std::string::npos);
    EXPECT_EQ(r.find("ILLUMINANCE ON A HORIZONTAL SURFACE"), std::string::npos);
    EXPECT_EQ(r.find("X = DISTANCE FROM FRONT WALL"), std::string::npos);
}

TEST(Report, WorkSurfaceRows) {
    auto m = SmallRoom();
    const std::string r = ReportTables(*m);
    EXPECT_NE(r.find("   I*\r\n   2  X     -1.00     -2.00     -3.00\r\n"
                     "      Y      1.00      1.00      1.00\r\n"
                     "      Z      0.80      0.80      0.80\r\n"
                     "    E-D    100.00    100.00    100.00\r\n"
                     "    E-R     50.00     50.00     50.00\r\n"
                     "    D-D    107.64    107.64    107.64\r\n"
                     "    D-R    107.64    107.64    107.64\r\n"
                     "      I    365.28    365.28    365.28\r\n"
                     "      D      2.50      2.50      2.50\r\n"),
              std::string::npos)
        << r;
    // A rectangular room prints distances from the front wall.
    m->MODEL_TYPE = 1;
    const std::string rect = ReportTables(*m);
    EXPECT_NE(rect.find("   2  X      1.00      2.00      3.00"), std::string::npos);
    EXPECT_NE(rect.find("Z = HEIGHT OF WORK PLANE"), std::string::npos);
}

TEST(Report, ShortReportWithWindowsLeavesOutSurfaceNodes) {
    auto m = SmallRoom();
    m->N_WINDOWS = 1;
    m->N_ENCLOSURES = 1;
    m->ENCL_COUNT(2) = 2;
    m->OH_ENCL = 3;
    m->OH_TYPE(1) = 1;
    m->OH_FIRST(1) = 1;
    m->OH_FIRST(2) = 2;
    m->OUT_LUM(3, 1) = 1.0f;
    m->E_SUN_H = 1000;
    const std::string short_report = ReportTables(*m);
    EXPECT_NE(short_report.find("               SOLAR COMPONENT=  10764. LUX"), std::string::npos);
    EXPECT_EQ(short_report.find("DATA FOR SURFACE NODES"), std::string::npos);
    EXPECT_EQ(short_report.find("LIGHT EXCHANGE FACTORS"), std::string::npos);
    EXPECT_NE(short_report.find("DATA FOR WORKING SURFACE NODES"), std::string::npos);

    m->REPORT_FLAG = 2;
    const std::string full = ReportTables(*m);
    EXPECT_EQ(
        CountOf(full, "LIGHT EXCHANGE FACTORS FROM SURFACE I TO SURFACE J IN SURROUNDING NO. 1"),
        1);
    EXPECT_NE(full.find("\r\n       J       1       2       3\r\n    I\r\n"), std::string::npos);
    EXPECT_NE(full.find("LUMINANCE OF SURFACE I IN SURROUNDING NO. 1 (CANDELA/M**2)"),
              std::string::npos);
    EXPECT_NE(full.find("INSIDE-OVERHANG LUMINANCES FOR WINDOW 1 (CANDELA/M**2)"),
              std::string::npos);
    EXPECT_NE(full.find("          TOP           3.4\r\n"), std::string::npos);
    EXPECT_NE(full.find("DATA FOR SURFACE NODES"), std::string::npos);
}

TEST(Report, WideSurroundingsAndBottomAndSideOverhangs) {
    auto m = SmallRoom();
    m->REPORT_FLAG = 2;
    m->N_WINDOWS = 1;
    m->N_ENCLOSURES = 1;
    m->ENCL_COUNT(2) = 16;
    m->OH_ENCL = 3;
    m->OH_TYPE(1) = 6;
    m->OH_FIRST(1) = 1;
    m->OH_FIRST(2) = 4;
    for (int o = 1; o <= 3; ++o) m->OUT_LUM(3, o) = static_cast<float>(o);
    for (int j = 1; j <= 17; ++j) m->EXCH_F(2, 1, j) = 0.01f * j;
    const std::string r = ReportTables(*m);
    // 17 columns: 15 on the first line, the rest below them.
    EXPECT_NE(r.find("\r\n       J       1       2"), std::string::npos);
    EXPECT_NE(r.find("      15\r\n              16      17\r\n    I\r\n"), std::string::npos);
    EXPECT_NE(r.find("\r\n    1       0.0100  0.0200"), std::string::npos);
    EXPECT_NE(r.find("  0.1500\r\n\r\n            0.1600  0.1700\r\n"), std::string::npos);
    // 16 luminances: 15 on a line, then the 16th with its own number line.
    EXPECT_NE(r.find("\r\n     I    16\r\n"), std::string::npos);
    // The numbers are one write and the luminances another: all numbers
    // first, then the luminance lines below them.
    std::string zeros;
    for (int s = 1; s <= 15; ++s) zeros += "    0.";
    EXPECT_NE(r.find("    15\r\n\r\n     I    16\r\n       " + zeros + "\r\n           0.\r\n"),
              std::string::npos);
    // Fins first, then the bottom overhang.
    EXPECT_NE(r.find("          LEFT SIDE     3.4\r\n          RIGHT SIDE    6.9\r\n"
                     "          BOTTOM       10.3"),
              std::string::npos);
}

TEST(Report, GroupEchoBlocks) {
    auto m = SmallRoom();
    m->GROUP_ORIGIN(1) = Vec3{1, 2, 3};
    m->GROUP_XB(1) = 2.5f;
    m->GROUP_NX(1) = 2;
    m->GROUP_NY(1) = 1;
    m->GROUP_BETA(1, 1) = 90;
    m->LUM_TYPE(1) = 7;
    m->LUM_NX(1) = m->LUM_NY(1) = 1;
    const std::string general = LuminaireGroupEcho(GroupEchoOf(*m, 1, 1.0f), false);
    EXPECT_EQ(general.substr(0, 4 + 42), "\r\n\r\n     ELECTRIC LUMINAIRE GROUP NUMBER   1\r\n");
    EXPECT_NE(general.find("          GROUP ORIGIN  X0 =  1.00  Y0 =  2.00  Z0 =  3.00\r\n"
                           "          GROUP DIMENSIONS  XB =  2.50 YB =  0.00\r\n"
                           "          GROUP ORIENTATION  BETAX =  90.0  PSIX =   0.0\r\n"),
              std::string::npos);
    EXPECT_NE(general.find("DEGREES\r\n\r\n          LUMINAIRE TYPE  7\r\n"), std::string::npos);
    const std::string rect = LuminaireGroupEcho(GroupEchoOf(*m, 1, 1.0f), true);
    EXPECT_EQ(rect.substr(0, 8 + 41),
              "\r\n\r\n\r\n\r\n     ELECTRIC LUMINAIRE GROUP NUMBER  1\r\n");
    EXPECT_NE(rect.find("GROUP DIMENSIONS  XB =  2.50  YB =  0.00"), std::string::npos);
    EXPECT_NE(rect.find("\r\n                             BETAY =   0.0  PSIY =   0.0\r\n"),
              std::string::npos);
    EXPECT_EQ(rect.find("LUMINAIRE TYPE"), std::string::npos);
}

}  // namespace
}  // namespace mv::kelvo
