#include "shell/core/element_types.h"

#include <gtest/gtest.h>

namespace {

TEST(ElementTypes, TableInIdOrderEndingWithNoWord) {
    const char* words[] = {"unknown",     "surface",     "window_a",  "window_b",
                           "window",      "window_i",    "partition", "work",
                           "enclosure_a", "enclosure_b", "lum_group", "luminaire"};
    for (int id = 0; id < kElementTypeCount; ++id) {
        EXPECT_EQ(element_types[id].id, id);
        EXPECT_STREQ(element_types[id].word, words[id]);
        EXPECT_STREQ(ElementTypeWord(id), words[id]);
        if (id > 0) {
            EXPECT_EQ(FindElementType(words[id]), id);
        }
    }
    EXPECT_EQ(element_types[kElementTypeCount].word, nullptr);
    EXPECT_STREQ(ElementTypeWord(12), "unknown");
    EXPECT_STREQ(ElementTypeWord(-1), "unknown");
}

TEST(ElementTypes, WordsCompareWithoutCaseAndLeadingBlanks) {
    EXPECT_EQ(same_str(" Surface", "surface"), 1);
    EXPECT_EQ(same_str("surface", "surfaces"), 0);
    EXPECT_EQ(same_str("", "   "), 1);
    EXPECT_EQ(same_str("surface ", "surface"), 0);  // trailing blanks count
    EXPECT_EQ(FindElementType("WINDOW"), 4);
    EXPECT_EQ(FindElementType("  Lum_Group"), 10);
    EXPECT_EQ(FindElementType("unknown"), 0);  // row 0 is no type of an entry
    EXPECT_EQ(FindElementType("brick"), 0);
    EXPECT_EQ(FindElementType(""), 0);
}

TEST(ElementTypes, FieldsOfAnEntryLine) {
    std::string out = "old";
    EXPECT_EQ(unpack(out, "12/window_b;%T85", 3), -1);
    EXPECT_EQ(out, "");
    EXPECT_EQ(unpack(out, "12/window_b;%T85", 0), 2);
    EXPECT_EQ(out, "12");
    EXPECT_EQ(unpack(out, "12/window_b;%T85", 2), 4);
    EXPECT_EQ(out, "%T85");
    EXPECT_EQ(unpack(out, "1\\a,b", 2), 1);
    EXPECT_EQ(out, "b");
    EXPECT_EQ(unpack(out, "1\\\\x", 1), 0);  // empty field between two separators
    EXPECT_EQ(unpack(out, "1\\" + std::string(100, 'm'), 1), 80);

    std::string t = "  abc\n";
    EXPECT_EQ(termline(t, 2), 2);
    EXPECT_EQ(t, "ab");
    t = "  abc\r\nrest";
    EXPECT_EQ(termline(t, 40), 3);
    EXPECT_EQ(t, "abc");
    t = " \t x ";
    EXPECT_EQ(itrim(t), 2);
    EXPECT_EQ(t, "x ");
}

}  // namespace
