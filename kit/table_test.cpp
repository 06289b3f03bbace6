// Tables: rows shown and stored through one record.
#include <gtest/gtest.h>

#include "kit/kit.h"
#include "kit/testing.h"

namespace {

TEST(Table, RowsAreShownAndStoredThroughTheRecord) {
    UI_TEST_KIT kit;
    std::vector<std::string> data = {"zero", "one", "two", "three", "four", "five"};
    std::vector<std::string> log;
    auto* w = new UIW_WINDOW(0, 0, 40, 8);
    w->Add(new UIW_BORDER);
    auto* table = new UIW_TABLE(1, 0, 30, 4, static_cast<int>(data.size()));
    auto* header = new UIW_TABLE_HEADER;
    header->Add(new UIW_PROMPT(1, 0, "Name"));
    table->Add(header);
    auto* field = new UIW_STRING(1, 0, 10, "", 40, OF_VIEW_ONLY);
    field->string_id = "NAME";
    auto* record = new UIW_TABLE_RECORD(30, 1, [&](UI_WINDOW_OBJECT* rec, UI_EVENT& e, int code) {
        UI_WINDOW_OBJECT* f = rec->Find("NAME");
        if (code == EVENT_ROW_SHOW) f->SetText(data[e.value]);
        if (code == EVENT_ROW_STORE) log.push_back("store " + std::to_string(e.value));
        return code;
    });
    record->Add(field);
    table->Add(record);
    w->Add(table);
    kit.screen->InsertChild(w);
    kit.Pump();
    EXPECT_EQ(table->CurrentRecord(), 0);
    EXPECT_EQ(field->Text(), "zero");
    std::string screen = kit.Screen();
    EXPECT_NE(screen.find("Name"), std::string::npos);
    EXPECT_NE(screen.find("two"), std::string::npos);
    EXPECT_EQ(screen.find("three"), std::string::npos);  // three rows fit under the header
    kit.Keys({KEY_DOWN, KEY_DOWN, KEY_DOWN, KEY_ENTER});
    kit.Pump();
    EXPECT_EQ(table->CurrentRecord(), 3);
    EXPECT_EQ(field->Text(), "three");  // the live record holds the current row after painting
    EXPECT_EQ(log, (std::vector<std::string>{"store 0", "store 1", "store 2", "store 3"}));
    EXPECT_NE(kit.Screen().find("three"), std::string::npos);
    EXPECT_EQ(field->Text(), "three");
    // Moving keys over six rows, three of them shown.
    struct Case {
        int key;
        int row;
    };
    for (Case c : {Case{KEY_HOME, 0},
                   {KEY_END, 5},
                   {KEY_PGUP, 2},
                   {KEY_PGUP, 0},
                   {KEY_UP, 0},
                   {KEY_PGDN, 3},
                   {KEY_DOWN, 4}}) {
        kit.Key(c.key);
        kit.Pump();
        EXPECT_EQ(table->CurrentRecord(), c.row) << "key " << c.key;
    }
    EXPECT_NE(kit.Screen().find("four"), std::string::npos);
    EXPECT_EQ(kit.Screen().find("one"), std::string::npos);
}

}  // namespace
