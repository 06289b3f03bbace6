#include "common/text_scan.h"

#include <gtest/gtest.h>

namespace {

TEST(TextScanner, ReadsLikeScanfWithWidthsLiteralsAndLines) {
    mv::TextScanner s("  12,  3.5e1\n-7 ,+.25");
    int i = 0;
    double f = 0;
    ASSERT_TRUE(s.Int(i, 4));
    EXPECT_EQ(i, 12);
    ASSERT_TRUE(s.Literal(','));
    ASSERT_TRUE(s.Float(f));
    EXPECT_EQ(f, 35.0);
    EXPECT_EQ(s.Line(), 1);
    ASSERT_TRUE(s.Int(i));
    EXPECT_EQ(i, -7);
    EXPECT_EQ(s.Line(), 2);
    // A literal follows its number directly: the blank is not skipped.
    EXPECT_FALSE(s.Literal(','));

    // A width stops the number; the rest stays for the next read.
    mv::TextScanner w("123456,1");
    ASSERT_TRUE(w.Int(i, 4));
    EXPECT_EQ(i, 1234);
    EXPECT_FALSE(w.Literal(','));
    mv::TextScanner fw("1.2345678901234567");
    ASSERT_TRUE(fw.Float(f, 5));
    EXPECT_DOUBLE_EQ(f, 1.234);
}

TEST(TextScanner, RefusesWhatIsNoDecimalNumber) {
    for (const char* text : {"inf", "nan", "-", ".", "e5", "x1", "1e39", "", "   "}) {
        mv::TextScanner s(text);
        double f = 0;
        EXPECT_FALSE(s.Float(f)) << text;
    }
    // A hexadecimal form is read only up to its "x", like any other letter.
    mv::TextScanner hex("0x10");
    double f = -1;
    ASSERT_TRUE(hex.Float(f));
    EXPECT_EQ(f, 0.0);
    EXPECT_FALSE(hex.Literal(','));
    int i = 0;
    mv::TextScanner big("99999999999");
    EXPECT_FALSE(big.Int(i));
    // "1e" is the number 1 followed by a letter.
    mv::TextScanner e("1e,");
    ASSERT_TRUE(e.Float(f));
    EXPECT_EQ(f, 1.0);
}

TEST(TextScan, WholeTextNumbersAndBinaryLines) {
    EXPECT_TRUE(mv::IsNumberText(" 0.5 "));
    EXPECT_TRUE(mv::IsNumberText("-12"));
    EXPECT_TRUE(mv::IsNumberText("1e400"));  // written as a number, whatever its size
    EXPECT_FALSE(mv::IsNumberText("12a"));
    EXPECT_FALSE(mv::IsNumberText("%G50"));
    EXPECT_FALSE(mv::IsNumberText(""));
    int v = 0;
    EXPECT_TRUE(mv::ParseIntText(" -2 ", v));
    EXPECT_EQ(v, -2);
    EXPECT_FALSE(mv::ParseIntText("-2.0", v));
    EXPECT_FALSE(mv::ParseIntText("5 6", v));
    EXPECT_FALSE(mv::ParseIntText("3000000000", v));

    EXPECT_EQ(mv::FirstBinaryLine("a\tb\r\nc\n"), 0);
    EXPECT_EQ(mv::FirstBinaryLine(std::string_view("a\nb\0c\n", 6)), 2);
    EXPECT_EQ(mv::FirstBinaryLine("a\n\n\x1b[1m"), 3);

    mv::TextFileError e{"room.mod", 3, "short"};
    EXPECT_EQ(e.Text(), "room.mod, line 3: short");
    e.path.clear();
    EXPECT_EQ(e.Text(), "line 3: short");
    e.line = 0;
    EXPECT_EQ(e.Text(), "short");
}

}  // namespace
