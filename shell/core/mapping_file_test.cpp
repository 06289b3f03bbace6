#include "shell/core/mapping_file.h"

#include <gtest/gtest.h>

#include "common/test_dir.h"
#include "common/textfile.h"

namespace {

MAPPING_ENTRY Entry(int code, int type, const std::string& material, const std::string& desc) {
    MAPPING_ENTRY e;
    e.used = 1;
    e.code = static_cast<uint8_t>(code);
    e.type = static_cast<int16_t>(type);
    e.material = material;
    e.description = desc;
    return e;
}

MappingTable Parse(const std::string& text) {
    MappingTable t = EmptyMappingTable();
    MappingFileError err;
    EXPECT_EQ(ParseMappingText(text, t, &err), kMappingOk) << err.Text();
    return t;
}

// A mapping of the given entry lines, one group each.
std::string Groups(const std::vector<std::string>& entries) {
    std::string t = "-2\n" + std::to_string(entries.size()) + "\n";
    for (const std::string& e : entries) t += "1,1,8,364,0,0,1\n" + e + "\n";
    return t;
}

TEST(MappingFile, WriterByteForByte) {
    MappingTable t = EmptyMappingTable();
    t[5] = Entry(5, 1, "brick", "outer wall");
    t[7] = Entry(7, 0, "glass", "");
    EXPECT_EQ(mv::ToCrLf(FormatMappingText(t)),
              "-2\r\n2\r\n5,1,8,364,0,0,1\r\n5\\surface\\brick\\outer wall\r\n"
              "7,1,8,328,0,0,1\r\n7\\glass\r\n");
    // y = 400 - 36k turns negative from the 12th group on.
    for (int c = 0; c < 12; ++c) t[c] = Entry(c, 7, "", "");
    const std::string text = FormatMappingText(t);
    EXPECT_NE(text.find("\n10,1,8,4,0,0,1\n10\\work\\\n"), std::string::npos);
    EXPECT_NE(text.find("\n11,1,8,-32,0,0,1\n11\\work\\\n"), std::string::npos);
    EXPECT_EQ(text.substr(0, 6), "-2\n12\n");  // codes 5 and 7 among them
}

TEST(MappingFile, BothEntryLineForms) {
    MappingTable t = Parse(Groups({
        "12/window_b/%T85/south glazing",      // type, material, description
        "7/brick/Surface/outer wall",          // material, type, description
        "3;brick;note",                        // material and description, no type
        "4,  plaster , partition,inner wall",  // fields lose their leading blanks
        "9\\glass",                            // material only
    }));
    EXPECT_EQ(t[12], Entry(12, 3, "%T85", "south glazing"));
    EXPECT_EQ(t[7], Entry(7, 1, "brick", "outer wall"));
    EXPECT_EQ(t[3], Entry(3, 0, "brick", "note"));
    EXPECT_EQ(t[4], Entry(4, 6, "plaster ", "inner wall"));
    EXPECT_EQ(t[9], Entry(9, 0, "glass", ""));
    EXPECT_EQ(t[0].used, 0);
    EXPECT_EQ(t[0].code, 0);
    EXPECT_EQ(t[99].code, 99);
}

TEST(MappingFile, CodesOutsideTheTableAreSkippedAndLaterLinesReplace) {
    MappingTable t = Parse(Groups({"150\\surface\\x", "-1\\surface\\y", "0\\work", "99\\surface\\a",
                                   "99\\window\\b\\later"}));
    for (int c = 1; c < 99; ++c) EXPECT_EQ(t[c].used, 0) << c;
    EXPECT_EQ(t[0], Entry(0, 7, "", ""));
    EXPECT_EQ(t[99], Entry(99, 4, "b", "later"));
    // Fields are cut at 40 characters; fields after the fourth are ignored.
    t = Parse(Groups({"5\\surface\\" + std::string(50, 'm') + "\\d\\extra"}));
    EXPECT_EQ(t[5].material, std::string(40, 'm'));
    EXPECT_EQ(t[5].description, "d");
}

TEST(MappingFile, CrLfAndLfReadAlike) {
    const std::string lf = "-2\n1\n5,1,8,364,0,0,1\n5\\surface\\brick\\wall\n";
    EXPECT_EQ(Parse(lf), Parse(mv::ToCrLf(lf)));
    EXPECT_EQ(Parse(mv::ToCrLf(lf))[5], Entry(5, 1, "brick", "wall"));
}

TEST(MappingFile, DamagedFilesNameTheLineAndGroupAndChangeNothing) {
    struct Case {
        std::string text;
        int line, group;
    } cases[] = {
        {"", 1, 1},                                                    // empty file
        {"-1\n0\n", 1, 1},                                             // wrong format mark
        {"abc\n0\n", 1, 1},                                            // no number at all
        {"-2\n", 2, 1},                                                // no group count
        {"-2\nx\n", 2, 1},                                             // group count not a number
        {"-2\n-3\n", 2, 1},                                            // negative count
        {"-2\n2\n5,1,8,364,0,0,1\n5\\work\n", 5, 2},                   // cut short before group 2
        {"-2\n1\n5,1,8,364,0,0,2\n5\\work\n", 5, 1},                   // cut short inside a group
        {"-2\n2\n5,1,8,364,0,0,1\n5\\work\n7,1,8\n", 5, 2},            // short group line
        {"-2\n2\n5,1,8,364,0,0,1\n5\\work\n7\\work\n", 5, 2},          // entry for a group line
        {"-2\n1\n5,1,8,364,0,0,2\n5\\work\n7,1,8,328,0,0,1\n", 5, 1},  // group for an entry
        {"-2\n1\n5,1,8,364,0,0,1\nsurface\\brick\n", 4, 1},            // entry without its code
        {"-2\n1\n5,1,8,364,0,0,-1\n", 3, 1},                           // negative entry count
        {"-2\n1\n5,1,8,364,0,0,1\n5\\surface\\0.5\n", 4, 1},           // a number for a material
        {std::string("-2\n1\n5,1,8,364,0,0,1\n5\\sur\0face\n", 30), 4, 1},  // binary bytes
    };
    for (const Case& c : cases) {
        MappingTable t = EmptyMappingTable();
        t[1] = Entry(1, 1, "kept", "");
        const MappingTable before = t;
        MappingFileError err;
        EXPECT_EQ(ParseMappingText(c.text, t, &err), kMappingFormatError) << c.text;
        EXPECT_EQ(err.line, c.line) << c.text << " " << err.Text();
        EXPECT_EQ(err.group, c.group) << c.text;
        EXPECT_FALSE(err.reason.empty());
        EXPECT_TRUE(t == before) << c.text;
    }
}

TEST(MappingFile, FilesAreFoundWithoutCaseAndErrorsNameThem) {
    mv::TestDir dir("/tmp/mvtex");
    ASSERT_TRUE(
        mv::WriteTextFileAtomic(dir.path() + "/ROOM.TEX", "-2\n1\n5,1,8,364,0,0,1\n5\\work\n"));
    MappingTable t = EmptyMappingTable();
    MappingFileError err;
    ASSERT_EQ(ReadMappingFile(dir.path() + "/room.tex", t, &err), kMappingOk);
    EXPECT_EQ(t[5].type, 7);
    EXPECT_EQ(ReadMappingFile(dir.path() + "/none.tex", t, &err), kMappingCannotOpen);
    EXPECT_EQ(err.path, dir.path() + "/none.tex");
    ASSERT_TRUE(mv::WriteTextFileAtomic(dir.path() + "/bad.tex", "-2\n1\n"));
    ASSERT_EQ(ReadMappingFile(dir.path() + "/bad.tex", t, &err), kMappingFormatError);
    EXPECT_EQ(err.Text().substr(0, err.path.size() + 9), dir.path() + "/bad.tex, line 3:");
    EXPECT_EQ(t[5].type, 7);
}

TEST(MappingFile, TextsThatWouldNotReadBackAreRefused) {
    struct Case {
        MAPPING_ENTRY entry;
        bool ok;
    } cases[] = {
        {Entry(1, 1, "brick", "outer wall"), true},
        {Entry(1, 0, "", ""), true},
        {Entry(1, 0, "", "note"), true},
        {Entry(1, 7, "", ""), true},
        {Entry(1, 1, "window", "work"), true},  // type words are plain texts after a type
        {Entry(1, 1, "%G50", "a\tb"), true},
        {Entry(1, 1, std::string(40, 'm'), std::string(40, 'd')), true},
        {Entry(1, 1, "glass\\clear", ""), false},
        {Entry(1, 1, "glass/clear", ""), false},
        {Entry(1, 1, "brick", "a;b"), false},
        {Entry(1, 1, "brick", "north, east"), false},
        {Entry(1, 1, " brick", ""), false},
        {Entry(1, 1, "brick", " wall"), false},
        {Entry(1, 1, std::string(41, 'm'), ""), false},
        {Entry(1, 1, "brick", std::string(41, 'd')), false},
        {Entry(1, 1, "bri\nck", ""), false},
        {Entry(1, 1, "12", ""), false},
        {Entry(1, 0, "window", ""), false},
        {Entry(1, 0, "brick", "Work"), false},
        {Entry(1, 0, "", "work"), false},
        {Entry(1, 12, "brick", ""), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MappingEntryProblem(c.entry).empty(), c.ok)
            << c.entry.material << "|" << c.entry.description;
        if (!c.ok) continue;
        // What the writer takes reads back unchanged.
        MappingTable t = EmptyMappingTable();
        t[1] = c.entry;
        EXPECT_TRUE(Parse(FormatMappingText(t)) == t) << c.entry.material;
    }
}

TEST(MappingFile, WritesWholeOrNothingAndReadsBackTheSameMapping) {
    mv::TestDir dir("/tmp/mvtex");
    const std::string path = dir.path() + "/m.tex";
    MappingTable t = EmptyMappingTable();
    t[0] = Entry(0, 2, "%T85", "south");
    t[42] = Entry(42, 0, "brick", "");
    t[99] = Entry(99, 11, "downlight.ies", "ceiling lights");
    std::string err;
    ASSERT_EQ(WriteMappingFile(path, t, &err), kMappingOk) << err;
    MappingTable back = EmptyMappingTable();
    ASSERT_EQ(ReadMappingFile(path, back), kMappingOk);
    EXPECT_TRUE(back == t);

    // A refused entry writes nothing and keeps the old file.
    MappingTable bad = t;
    bad[3] = Entry(3, 1, "a/b", "");
    EXPECT_EQ(WriteMappingFile(path, bad, &err), kMappingRefused);
    EXPECT_NE(err.find("code 3"), std::string::npos);
    std::string bytes;
    ASSERT_TRUE(mv::ReadFileBytes(path, bytes));
    EXPECT_EQ(bytes, mv::ToCrLf(FormatMappingText(t)));
    EXPECT_EQ(WriteMappingFile(dir.path() + "/no/such/m.tex", t, &err), kMappingCannotCreate);
}

TEST(MappingFile, InstalledDefaultMappingIsInTheWritersForm) {
    const std::string path = std::string(MV_SOURCE_DIR) + "/install/data/default.tex";
    MappingTable t = EmptyMappingTable();
    MappingFileError err;
    ASSERT_EQ(ReadMappingFile(path, t, &err), kMappingOk) << err.Text();
    std::string bytes;
    ASSERT_TRUE(mv::ReadFileBytes(path, bytes));
    EXPECT_EQ(bytes, mv::ToCrLf(FormatMappingText(t)));
    for (const MAPPING_ENTRY& e : t) EXPECT_EQ(MappingEntryProblem(e), "") << int(e.code);
}

}  // namespace
