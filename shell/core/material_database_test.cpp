#include "shell/core/material_database.h"

#include <gtest/gtest.h>

#include "common/test_dir.h"
#include "common/textfile.h"
#include "shell/core/element_types.h"
#include "shell/core/mapping_file.h"

namespace {

const char kDatabase[] =
    "Lines before the first head are ignored.\r\n"
    "#glass_clear  clear float glass\r\n"
    "#0.08 0.88 1 0.0\r\n"
    "void glass glass_clear\r\n"
    "0\r\n"
    "0\r\n"
    "3 0.958 0.958 0.958\r\n"
    "#Brick\r\n"
    "#0.35 0 0 0\r\n"
    "#nothing\r\n"
    "#metal\r\n"
    "void metal metal\r\n"
    "0\r\n"
    "0\r\n"
    "5 0.7 0.7 0.7 0.9 0.05\r\n"
    "\r\n";

MaterialDatabase Parse(const std::string& text) {
    MaterialDatabase db;
    mv::TextFileError err;
    EXPECT_EQ(ParseMaterialDatabase(text, db, &err), kDatabaseOk) << err.Text();
    return db;
}

TEST(MaterialDatabase, RecordsInFileOrderWithDataAndDefinitions) {
    MaterialDatabase db = Parse(kDatabase);
    // A head directly followed by another head keeps both.
    EXPECT_EQ(db.Names(), (std::vector<std::string>{"glass_clear", "Brick", "nothing", "metal"}));
    const MATERIAL_RECORD* glass = db.Find(" GLASS_CLEAR");
    ASSERT_NE(glass, nullptr);
    EXPECT_TRUE(glass->has_daylight_data);
    EXPECT_FLOAT_EQ(glass->reflectance, 0.08f);
    EXPECT_FLOAT_EQ(glass->transmittance, 0.88f);
    EXPECT_EQ(glass->glazing_type, 1.0f);
    EXPECT_EQ(glass->alfa, 0.0f);
    EXPECT_EQ(glass->radiance_lines, (std::vector<std::string>{"void glass glass_clear", "0", "0",
                                                               "3 0.958 0.958 0.958"}));
    EXPECT_EQ(glass->line, 2);
    const MATERIAL_RECORD* brick = db.Find("brick");
    ASSERT_NE(brick, nullptr);
    EXPECT_TRUE(brick->has_daylight_data);
    EXPECT_FALSE(brick->HasRadianceText());
    EXPECT_FALSE(db.Find("nothing")->has_daylight_data);
    EXPECT_FALSE(db.Find("nothing")->HasRadianceText());
    EXPECT_FALSE(db.Find("metal")->has_daylight_data);
    EXPECT_TRUE(db.Find("metal")->HasRadianceText());
    EXPECT_EQ(db.Find("glass"), nullptr);
    EXPECT_TRUE(Parse("no records at all\n").records.empty());
}

TEST(MaterialDatabase, DamagedFilesNameTheLineAndChangeNothing) {
    struct Case {
        std::string text;
        int line;
    } cases[] = {
        {"#a\n#\n", 2},                           // a head without a name
        {"#a\nvoid plastic a\n#0.5 0 0 0\n", 3},  // a data line away from its head
        {"#a\n#0.5 0 0 0\n#0.5 0 0 0\n", 3},      // a second data line
        {"#0.5 0 0 0\n", 1},                      // a data line without a head
        {"#a\n#0.5 0 0\n", 2},                    // cut short
        {"#a\n#0.5 x 0 0\n", 2},                  // a word for a number
        {"#a\n#1.5 0 0 0\n", 2},                  // reflectance above 1
        {"#a\n#0.5 -0.1 1 0\n", 2},               // negative transmittance
        {"#a\n#0.1 0.8 1.5 0\n", 2},              // no glazing type
        {"#a\n#0.1 0.8 4 0\n", 2},
        {"#a\n#0.1 0.8 1 nan\n", 2},
        {std::string("#a\nvoid \x01plastic a\n"), 2},  // binary bytes
    };
    for (const Case& c : cases) {
        MaterialDatabase db = Parse("#kept\n");
        mv::TextFileError err;
        EXPECT_EQ(ParseMaterialDatabase(c.text, db, &err), kDatabaseDamaged) << c.text;
        EXPECT_EQ(err.line, c.line) << c.text << " " << err.Text();
        EXPECT_EQ(db.Names(), std::vector<std::string>{"kept"}) << c.text;
    }
}

TEST(MaterialDatabase, MissingFileAndCaseInsensitiveOpen) {
    mv::TestDir dir("/tmp/mvdat");
    MaterialDatabase db;
    mv::TextFileError err;
    EXPECT_EQ(ReadMaterialDatabase(dir.path() + "/material.dat", db, &err), kDatabaseCannotOpen);
    EXPECT_EQ(err.path, dir.path() + "/material.dat");
    ASSERT_TRUE(
        mv::WriteTextFileAtomic(dir.path() + "/MATERIAL.DAT", "#x\n#0.1 0.2 1 0\n#y\n#z\n"));
    ASSERT_EQ(ReadMaterialDatabase(dir.path() + "/material.dat", db, &err), kDatabaseOk);
    EXPECT_EQ(db.Names(), (std::vector<std::string>{"x", "y", "z"}));
    ASSERT_TRUE(mv::WriteTextFileAtomic(dir.path() + "/bad.dat", "#x\n#0.1 0.2\n"));
    EXPECT_EQ(ReadMaterialDatabase(dir.path() + "/bad.dat", db, &err), kDatabaseDamaged);
    EXPECT_EQ(err.Text().find(dir.path() + "/bad.dat, line 2: "), 0u);
}

// The installation's database defines every material of its default mapping
// for both conversions, with daylight data that fit the entry's type.
TEST(MaterialDatabase, InstalledDatabaseServesTheDefaultMapping) {
    const std::string data = std::string(MV_SOURCE_DIR) + "/install/data/";
    MaterialDatabase db;
    mv::TextFileError err;
    ASSERT_EQ(ReadMaterialDatabase(data + "material.dat", db, &err), kDatabaseOk) << err.Text();
    for (const MATERIAL_RECORD& r : db.records) {
        EXPECT_TRUE(r.has_daylight_data) << r.name;
        ASSERT_TRUE(r.HasRadianceText()) << r.name;
        // "void <type> <name>" with the name in lower case, as objects refer to it.
        const std::string& head = r.radiance_lines[0];
        EXPECT_EQ(head.substr(0, 5), "void ") << r.name;
        EXPECT_EQ(head.substr(head.rfind(' ') + 1), r.name);
        EXPECT_LE(r.reflectance + r.transmittance, 1.0f) << r.name;
    }
    MappingTable t = EmptyMappingTable();
    MappingFileError merr;
    ASSERT_EQ(ReadMappingFile(data + "default.tex", t, &merr), kMappingOk) << merr.Text();
    for (const MAPPING_ENTRY& e : t) {
        if (!e.used || e.type == FindElementType("work")) continue;
        const MATERIAL_RECORD* r = db.Find(e.material);
        ASSERT_NE(r, nullptr) << e.material;
        const bool window = std::string(ElementTypeWord(e.type)).rfind("window", 0) == 0;
        EXPECT_EQ(r->transmittance > 0, window) << e.material;
        EXPECT_EQ(r->glazing_type > 0, window) << e.material;
    }
}

}  // namespace
