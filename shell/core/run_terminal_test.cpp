#include <gtest/gtest.h>

#include "kit/testing.h"
#include "shell/core/runners.h"

namespace {

// The built-in terminal on the headless kit: the display is given away and
// taken back, the mouse removed and added again, one pending key dropped.
TEST(KitRunTerminal, HandsTheDisplayAndMouseOverAndBack) {
    UI_TEST_KIT kit;
    auto* window = new UIW_WINDOW(0, 0, 40, 10);
    window->Add(new UIW_PROMPT(1, 1, "repainted"));
    kit.screen->InsertChild(window);
    kit.Pump();
    ASSERT_NE(kit.input_manager->FindDevice(E_MOUSE), nullptr);
    const int devices = kit.input_manager->DeviceCount();

    kit.input.PushKey(0x1E61);
    kit.input.PushKey(0x3062);
    bool mouse_during_run = true;
    bool released_during_run = false;
    CHILD_RUNNER runner;
    const int flushes = kit.display.Flushes();
    int result = runner.Run(RUN_TEXT_SCREEN, [&] {
        mouse_during_run = kit.input_manager->FindDevice(E_MOUSE) != nullptr;
        released_during_run = kit.display.IsReleased();
        return 3;
    });
    EXPECT_EQ(result, 3);
    EXPECT_FALSE(mouse_during_run);
    EXPECT_TRUE(released_during_run);
    EXPECT_EQ(kit.display.HandOffLog(), std::vector<std::string>({"release", "restore"}));
    EXPECT_FALSE(kit.display.IsReleased());
    UI_DEVICE* mouse = kit.input_manager->FindDevice(E_MOUSE);
    ASSERT_NE(mouse, nullptr);
    EXPECT_EQ(kit.input_manager->Device(1), mouse);  // back in its place
    ASSERT_NE(dynamic_cast<UI_MOUSE*>(mouse), nullptr);
    EXPECT_EQ(static_cast<UI_MOUSE*>(mouse)->image, MOUSE_IMAGE_ARROW);
    EXPECT_EQ(mouse->state, DEVICE_ON);
    EXPECT_EQ(kit.input_manager->DeviceCount(), devices);
    EXPECT_EQ(kit.input.Pending(), 1u);         // one key only
    EXPECT_GT(kit.display.Flushes(), flushes);  // every window painted again
    EXPECT_NE(kit.display.Text().find("repainted"), std::string::npos);

    // A text screen left on: no restore until the continuing run.
    runner.Run(RUN_TEXT_SCREEN | RUN_NO_RESTORE, [] { return 0; });
    EXPECT_TRUE(kit.display.IsReleased());
    EXPECT_EQ(kit.input_manager->FindDevice(E_MOUSE), nullptr);
    runner.Run(RUN_CONTINUE_TEXT | RUN_TEXT_SCREEN, [] { return 0; });
    EXPECT_FALSE(kit.display.IsReleased());
    EXPECT_NE(kit.input_manager->FindDevice(E_MOUSE), nullptr);
    EXPECT_EQ(kit.input_manager->DeviceCount(), devices);
}

}  // namespace
