// Raw key codes.
#include <gtest/gtest.h>

#include "kit/constants.h"

namespace {

TEST(Keys, RawCodes) {
    EXPECT_EQ(RawKeyForChar('a'), 0x1E61);
    EXPECT_EQ(RawKeyForChar('A'), 0x1E41);
    EXPECT_EQ(RawKeyForChar('1'), 0x0231);
    EXPECT_EQ(RawKeyForChar(3), 0x2E03);
    EXPECT_EQ(RawKeyForChar('\r'), KEY_ENTER);
    EXPECT_EQ(RawKeyForChar('\t'), KEY_TAB);
    EXPECT_EQ(RawKeyForChar(27), KEY_ESC);
    EXPECT_EQ(AltKey('x'), 0x2D00);
    EXPECT_EQ(AltKey('E'), 0x1200);
    EXPECT_EQ(AltLetter(0x2D00), 'x');
    EXPECT_EQ(AltLetter(KEY_F1), 0);
    EXPECT_EQ(AltLetter(KEY_SHIFT_TAB), 0);
    EXPECT_EQ(AltLetter(0x2D78), 0);  // plain 'x'
}

}  // namespace
