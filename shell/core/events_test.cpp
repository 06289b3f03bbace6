#include "shell/core/events.h"

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "kit/kit.h"
#include "shell/core/testing.h"

namespace {

TEST(Events, EveryNameStandsForItsNumberAndIsOneEventOfItsFamily) {
    ASSERT_TRUE(RegisterShellEvents());
    ASSERT_TRUE(RegisterShellEvents()) << "registering again changes nothing";
    std::set<std::string> names;
    std::map<std::string, std::set<int>> numbers_of_family;
    for (const SHELL_EVENT& event : ShellEvents()) {
        EXPECT_TRUE(names.insert(event.name).second) << event.name << " is declared twice";
        EXPECT_TRUE(numbers_of_family[event.family].insert(event.number).second)
            << event.name << ": " << event.number << " is another event of " << event.family;
        int number = 0;
        ASSERT_TRUE(UI_STORAGE::FindName(event.name, &number)) << event.name;
        EXPECT_EQ(number, event.number) << event.name;
    }
    EXPECT_EQ(names.count("DIALOG_OK"), 1u);
    EXPECT_EQ(names.count("FILE_DIALOG_FILTER"), 1u);
}

// The objects that post their value when chosen (a list item keeps its value
// as data): in the resource files they name their events.
void CollectNumberedEvents(const UI_RESOURCE_NODE& node, bool in_list, const std::string& window,
                           std::vector<std::string>& found) {
    static const std::set<std::string> posting = {"UIW_BUTTON", "UIW_POP_UP_ITEM",
                                                  "UIW_PULL_DOWN_ITEM", "UIW_STRING"};
    auto value = node.keys.find("value");
    if (value != node.keys.end() && posting.count(node.class_name) && !in_list) {
        const std::string& text = value->second;
        bool numbered = !text.empty() && (std::isdigit(static_cast<unsigned char>(text[0])) ||
                                          text[0] == '-' || text[0] == '+');
        if (numbered)
            found.push_back(window + " " + (node.name.empty() ? node.class_name : node.name) +
                            " value=" + text);
    }
    bool list = node.class_name == "UIW_VT_LIST" || node.class_name == "UIW_COMBO_BOX";
    for (const UI_RESOURCE_NODE& child : node.children)
        CollectNumberedEvents(child, in_list || list, window, found);
}

TEST(Events, TheResourceFilesNameTheirEvents) {
    auto storage = UI_STORAGE::FromText(ShellResources(), "mvres.res");
    ASSERT_TRUE(storage->Ok()) << storage->ErrorMessage();
    std::vector<std::string> numbered;
    for (const std::string& name : storage->WindowNames())
        CollectNumberedEvents(*storage->FindWindow(name), false, name, numbered);
    EXPECT_EQ(numbered, std::vector<std::string>()) << "write the event's name from events.h";
    EXPECT_NE(storage->FindWindow("MIRT_MAIN_WINDOW"), nullptr);
}

}  // namespace
