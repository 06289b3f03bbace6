// The test kit's walk of a window's lookups.
#include <gtest/gtest.h>

#include "kit/kit.h"
#include "kit/testing.h"

namespace {

TEST(LookupWalk, NamesWhatWasMissingOrOfAnotherClass) {
    UI_TEST_KIT kit(
        "UIW_WINDOW DLG_WALK at=0,0,40,8 {\n"
        "  UIW_STRING ID_NAME at=1,0,10,1\n"
        "  UIW_INTEGER ID_COUNT at=1,1,10,1\n"
        "}\n");
    UIW_WINDOW dialog("DLG_WALK");
    dialog.Find("ID_NAME");  // not through Get: not a lookup of the code
    std::vector<std::string> problems;
    {
        UI_LOOKUP_WALK walk;
        EXPECT_NE(dialog.Get<UIW_STRING>("ID_NAME"), nullptr);
        EXPECT_NE(dialog.Get<UIW_STRING>("ID_COUNT"), nullptr);  // an integer is a string too
        EXPECT_EQ(dialog.Get<UIW_BIGNUM>("ID_COUNT"), nullptr);
        EXPECT_EQ(dialog.Get<UI_WINDOW_OBJECT>("ID_MISSING"), nullptr);
        EXPECT_EQ(dialog.Get<UIW_BIGNUM>("ID_COUNT"), nullptr);  // named once
        EXPECT_EQ(walk.Identifiers(),
                  (std::vector<std::string>{"ID_NAME", "ID_COUNT", "ID_MISSING"}));
        problems = walk.Problems();
    }
    EXPECT_EQ(problems, (std::vector<std::string>{
                            "ID_COUNT: UIW_INTEGER in DLG_WALK, the code wants UIW_BIGNUM",
                            "ID_MISSING: not in DLG_WALK"}));
    // Once the walk is over, lookups are no longer heard.
    EXPECT_EQ(UI_KIT::lookup_observer, nullptr);
}

}  // namespace
