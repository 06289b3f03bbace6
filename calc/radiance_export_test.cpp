#include "calc/radiance_export.h"

#include <gtest/gtest.h>

#include <memory>

#include "calc/modules.h"
#include "calc/stop.h"
#include "common/textfile.h"

namespace mv::kelvo {
namespace {

TEST(RadianceExport, DerivedNames) {
    struct Case {
        const char* name;
        int n;
        const char* expect;
    } cases[] = {
        {"room.lum", 3, "room3.LUM"},
        {"room.lum", 10, "room10.LUM"},
        {"room.lum", 100, "room100.LUM"},
        {"/opt/suite.v2/lumdata/room.lum", 7, "/opt/suite.v2/lumdata/room7.LUM"},
        {"C:\\MIRTOVA.2\\LUMDATA\\ROOM.LUM", 12, "C:/MIRTOVA.2/LUMDATA/ROOM12.LUM"},
        {"my.model.lum", 1, "my.model1.LUM"},
        {"room", 2, "room2.LUM"},
    };
    for (const Case& c : cases) EXPECT_EQ(LuminanceFileName(c.name, c.n), c.expect) << c.name;
    EXPECT_NE(LuminanceFileName("room.lum", 10), LuminanceFileName("room.lum", 100));
}

// A 4 x 2 rectangular wall in the x-z plane (u = x, v = z) with a 2 x 2
// grid; node n has the luminance n foot-lamberts.
std::unique_ptr<ModelState> Wall() {
    auto m = std::make_unique<ModelState>();
    m->RADIANCE_EXPORT = true;
    m->N_PLAIN_WALLS = 1;
    m->N_INDOOR = 1;
    m->N_ROOM_SURF = 1;
    m->rad_name = "wall.lum";
    m->SURF_GEOM(1, 1) = SurfGeom::Rectangle({1, 2, 3}, 4, 2, {1, 0, 0}, {0, 0, 1}, {0, -1, 0});
    m->SURF_REFL(1, 1) = 0.5f;
    m->GRID_N1(1) = 2;
    m->GRID_N2(1) = 2;
    // Grid order: top row first.
    const Vec3 pos[] = {Vec3{2, 2, 4.5f}, Vec3{4, 2, 4.5f}, Vec3{2, 2, 3.5f}, Vec3{4, 2, 3.5f}};
    m->N_NODES(1) = 4;
    for (int n = 1; n <= 4; ++n) {
        m->NODE_XYZ(1, n) = pos[n - 1];
        m->NODE_ROW(1, n) = static_cast<int16_t>((n - 1) / 2 + 1);
        m->NODE_COL(1, n) = static_cast<int16_t>((n - 1) % 2 + 1);
        m->NODE_AREA(1, n) = 2;
        m->DAY_TOTAL(1, n) = static_cast<float>(n);
    }
    return m;
}

TEST(RadianceExport, SceneEntryAndDataOfARectangle) {
    auto m = Wall();
    m->rad_data_path = "lumdata/wall.lum";
    RadianceExport ex = BuildRadianceExport(*m);
    EXPECT_EQ(ex.scene,
              "void glow val\r\n0\r\n0\r\n4 1. 1. 1. 0.\r\n"
              "\r\n# SURFACE 1\r\nvoid brightdata luminance1\r\n"
              "5 lum2rad wall1.LUM kelvomap.cal v u\r\n0\r\n14\r\n"
              "   0.10000E+01  0.20000E+01  0.30000E+01\r\n"
              "   0.25000E+00  0.00000E+00  0.00000E+00\r\n"
              "   0.00000E+00  0.00000E+00  0.50000E+00\r\n"
              "   0.00000E+00  0.10000E+01\r\n"
              "    2   2\r\n"
              " 0.500\r\n\r\n"
              "luminance1 alias val1 val\r\n\r\n"
              "val1 polygon surface1\r\n0\r\n0\r\n 12\r\n"
              "    0.10000E+01   0.20000E+01   0.30000E+01\r\n"
              "    0.50000E+01   0.20000E+01   0.30000E+01\r\n"
              "    0.50000E+01   0.20000E+01   0.50000E+01\r\n"
              "    0.10000E+01   0.20000E+01   0.50000E+01\r\n");
    ASSERT_EQ(ex.data_files.size(), 1u);
    EXPECT_EQ(ex.data_files[0].first, "lumdata/wall1.LUM");
    EXPECT_EQ(ex.data_files[0].second,
              " 2\r\n   0.7500E+00  0.2500E+00   2\r\n   0.2500E+00  0.7500E+00   2\r\n"
              "  0.3426E+01\r\n  0.6853E+01\r\n  0.1028E+02\r\n  0.1371E+02\r\n");
}

TEST(RadianceExport, NodesMatchTheirCellsByStoredIndex) {
    auto m = Wall();
    // Positions off by rounding noise still give each cell its node; a cell
    // without a node (a cut-out) gets the surface's mean.
    m->NODE_XYZ(1, 1).x += 3e-4f;
    m->NODE_XYZ(1, 2).z -= 2e-4f;
    m->N_NODES(1) = 3;
    // The third grid point has no node: node 3 is the grid's fourth point.
    m->NODE_XYZ(1, 3) = m->NODE_XYZ(1, 4);
    m->NODE_ROW(1, 3) = 2;
    m->NODE_COL(1, 3) = 2;
    m->DAY_TOTAL(1, 3) = 4;
    RadianceExport ex = BuildRadianceExport(*m);
    // mean = (1 + 2 + 4) / 3 fL
    EXPECT_EQ(ex.data_files[0].second,
              " 2\r\n   0.7500E+00  0.2500E+00   2\r\n   0.2500E+00  0.7500E+00   2\r\n"
              "  0.3426E+01\r\n  0.6853E+01\r\n  0.7995E+01\r\n  0.1371E+02\r\n");
}

TEST(RadianceExport, OneDimensionalGrids) {
    auto m = Wall();
    m->GRID_N1(1) = 1;
    m->N_NODES(1) = 2;
    m->NODE_XYZ(1, 1) = Vec3{3, 2, 4.5f};
    m->NODE_XYZ(1, 2) = Vec3{3, 2, 3.5f};
    m->NODE_ROW(1, 2) = 2;
    m->NODE_COL(1, 2) = 1;
    RadianceExport ex = BuildRadianceExport(*m);
    EXPECT_NE(ex.scene.find("4 lum2rad wall1.LUM kelvomap.cal v\r\n"), std::string::npos);
    EXPECT_EQ(ex.data_files[0].second.substr(0, 4 + 31), " 1\r\n   0.7500E+00  0.2500E+00   2\r\n");
    m->GRID_N1(1) = 2;
    m->GRID_N2(1) = 1;
    m->NODE_ROW(1, 2) = 1;
    m->NODE_COL(1, 2) = 2;
    ex = BuildRadianceExport(*m);
    EXPECT_NE(ex.scene.find("4 lum2rad wall1.LUM kelvomap.cal u\r\n"), std::string::npos);
    EXPECT_EQ(ex.data_files[0].second.substr(0, 4 + 31), " 1\r\n   0.2500E+00  0.7500E+00   2\r\n");
}

TEST(RadianceExport, UnwritableFilesEndTheRun) {
    auto m = Wall();
    m->rad_scene = std::string(MV_BINARY_DIR) + "/calc/radout-scene.rad";
    m->rad_data_path = "/nonexistent-dir/lumdata/wall.lum";
    EXPECT_THROW(RADOUT(*m), RunTimeError);
    m->rad_data_path = std::string(MV_BINARY_DIR) + "/calc/radout-wall.lum";
    m->rad_scene = "/nonexistent-dir/scene.rad";
    EXPECT_THROW(RADOUT(*m), RunTimeError);
    m->rad_scene = std::string(MV_BINARY_DIR) + "/calc/radout-scene.rad";
    RADOUT(*m);
    std::string bytes;
    EXPECT_TRUE(ReadFileBytes(m->rad_scene, bytes));
    EXPECT_TRUE(ReadFileBytes(std::string(MV_BINARY_DIR) + "/calc/radout-wall1.LUM", bytes));
    // Without the model's export flag nothing is written.
    m->RADIANCE_EXPORT = false;
    m->rad_scene = "/nonexistent-dir/scene.rad";
    RADOUT(*m);
}

}  // namespace
}  // namespace mv::kelvo
