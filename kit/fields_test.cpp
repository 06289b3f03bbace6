// Text and number fields: typing, limits, numbers, multi-line texts.
#include <gtest/gtest.h>

#include <utility>

#include "kit/kit.h"
#include "kit/test_windows.h"
#include "kit/testing.h"

namespace {

using kit_test::DIALOG;

using Controls = kit_test::Fixture;

TEST_F(Controls, FieldsTakeTypingWithinTheirLimits) {
    DIALOG* d = Show("DLG");
    EXPECT_EQ(d->Current(), d->Find("ID_NAME"));  // first control gets the focus
    kit.Type("room1.in.long");
    kit.Keys({KEY_TAB});
    kit.Type("-12x3");
    kit.Keys({KEY_TAB});
    kit.Type("2.5e1");
    kit.Pump();
    EXPECT_EQ(kit.GetText("ID_NAME"), "room1.in");
    EXPECT_EQ(d->Get<UIW_INTEGER>("ID_COUNT")->DataGet(), -123);
    EXPECT_DOUBLE_EQ(d->Get<UIW_BIGNUM>("ID_REAL")->DataGet(), 25.0);
    kit.Keys({KEY_SHIFT_TAB, KEY_SHIFT_TAB, KEY_HOME, KEY_DELETE, KEY_END, KEY_BACKSPACE});
    kit.Type("X");
    kit.Pump();
    EXPECT_EQ(kit.GetText("ID_NAME"), "oom1.iX");

    auto* real = d->Get<UIW_BIGNUM>("ID_REAL");
    real->DataSet(static_cast<double>(0.1f));
    EXPECT_EQ(real->Text(), "0.1");
    real->DataSet(1.0 / 3.0);
    EXPECT_DOUBLE_EQ(real->DataGet(), 1.0 / 3.0);
    // Whole numbers of a usual size are written out, not with an exponent.
    for (auto [number, text] : {std::pair{50.0, "50"},
                                {10.0, "10"},
                                {-2000.0, "-2000"},
                                {static_cast<double>(1200.0f), "1200"},
                                {1e20, "1e+20"},
                                {0.00001, "1e-05"}}) {
        real->DataSet(number);
        EXPECT_EQ(real->Text(), text);
    }
    real->SetText("");
    EXPECT_EQ(real->DataGet(), 0.0);
    real->decimals = 2;
    real->DataSet(2.0);
    EXPECT_EQ(real->Text(), "2.00");
    real->DataSet(-1e70);  // more digits than a short buffer holds: written whole
    EXPECT_EQ(real->DataGet(), -1e70);
    d->Get<UIW_INTEGER>("ID_COUNT")->DataSet(-7);
    EXPECT_EQ(d->Get<UIW_INTEGER>("ID_COUNT")->DataGet(), -7);
    // A value set by code is never cut by the typing limit.
    auto* count = d->Get<UIW_INTEGER>("ID_COUNT");
    count->max_length = 3;
    count->DataSet(123456);
    EXPECT_EQ(count->DataGet(), 123456);
}

TEST(Text, UpAndDownKeepTheColumnWithinTheLineReached) {
    UI_TEST_KIT kit;
    auto* w = new UIW_WINDOW(0, 0, 40, 10);
    auto* text = new UIW_TEXT(1, 1, 20, 3, "abc\nde\nfghij");
    w->Add(text);
    kit.screen->InsertChild(w);
    kit.Pump();
    ASSERT_EQ(w->Current(), text);  // the caret at the end
    kit.Key(KEY_UP);                // column 5 of "fghij": the end of the shorter "de"
    kit.Type("X");
    kit.Key(KEY_UP);  // column 3: "abc|"
    kit.Type("Y");
    kit.Key(KEY_DOWN);  // column 4: the end of "deX"
    kit.Type("Z");
    kit.Key(KEY_DOWN);  // column 4 of "fghij"
    kit.Type("W");
    kit.Pump();
    EXPECT_EQ(text->Text(), "abcY\ndeXZ\nfghiWj");
    kit.Keys({KEY_UP, KEY_UP, KEY_UP});  // the first line stops it
    kit.Type("Q");
    kit.Pump();
    EXPECT_EQ(text->Text(), "abcYQ\ndeXZ\nfghiWj");
    int col = -1, row = -1;
    ASSERT_TRUE(text->CursorPosition(&col, &row));
    EXPECT_EQ(col, text->true_region.left + 5);
    EXPECT_EQ(row, text->true_region.top);
    kit.Keys({KEY_DOWN, KEY_DOWN, KEY_END});
    kit.Pump();
    ASSERT_TRUE(text->CursorPosition(&col, &row));
    EXPECT_EQ(col, text->true_region.left + 6);
    EXPECT_EQ(row, text->true_region.top + 2);
}

}  // namespace
