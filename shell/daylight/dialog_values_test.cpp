// Number lists of the option and energy dialogs: what a typed text holds,
// how a list is shown, and what a check says.
#include "shell/daylight/dialog_values.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(DialogValues, NumberListsAreWholeNumbersSeparatedByCommas) {
    const struct {
        const char* text;
        std::vector<long> numbers;
        bool all_numbers;
    } cases[] = {
        {"", {}, true},     {"   ", {}, true},       {"3, 7,12", {3, 7, 12}, true},
        {" 5 ", {5}, true}, {"-2,0", {-2, 0}, true}, {"3,", {3}, false},
        {",3", {3}, false}, {"3,,4", {3, 4}, false}, {"3;4", {}, false},
        {"1.5", {}, false}, {"7 8", {}, false},      {"99999999999999999999", {}, false},
    };
    for (const auto& c : cases) {
        const NUMBER_LIST list = ParseNumberList(c.text);
        EXPECT_EQ(list.numbers, c.numbers) << '"' << c.text << '"';
        EXPECT_EQ(list.all_numbers, c.all_numbers) << '"' << c.text << '"';
    }
}

TEST(DialogValues, ListsAreShownWithoutBlanksAndCheckedAgainstTheirRange) {
    EXPECT_EQ(NumberListText({4, 9, 17, 30}, 3), "4,9,17");
    EXPECT_EQ(NumberListText({4, 9}, 0), "");
    EXPECT_EQ(NumberListText({4, 9}, 5), "4,9") << "never past the list";

    const std::string message = "Nodes must be whole numbers from 1 to 400, separated by commas.";
    EXPECT_EQ(NumberListProblem("1, 400", "Nodes", 1, 400), "");
    EXPECT_EQ(NumberListProblem("", "Nodes", 1, 400), "");
    for (const char* refused : {"0", "401", "1,x", "1,"})
        EXPECT_EQ(NumberListProblem(refused, "Nodes", 1, 400), message) << refused;
}

}  // namespace
