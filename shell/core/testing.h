// Test helpers of the shell's windows and dialogs (include in tests only).
//
//   UI_TEST_KIT kit(ShellResources());      // every window of mvres.res, events named
//   DLG_MIRT_PREFERENCES dialog(owner);     // loaded from it
//   UI_LOOKUP_WALK walk;                    // kit/testing.h
//   ... fill, store, OK, Cancel, every program event ...
//   EXPECT_EQ(walk.Problems(), std::vector<std::string>());
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "common/textfile.h"
#include "shell/core/events.h"

// The resource file as the build lays it out (build/mvres.res: the *.res
// files of shell/core, shell/daylight and shell/radiance in one), for a
// UI_TEST_KIT. The shell's event names are registered first, as the start-up
// does. A missing file fails the test, naming it.
inline std::string ShellResources() {
    EXPECT_TRUE(RegisterShellEvents()) << "an event name is taken by another number";
    const std::string path = MV_BINARY_DIR "/mvres.res";
    std::string text;
    EXPECT_TRUE(mv::ReadFileBytes(path, text)) << path << " cannot be read (build it first)";
    return text;
}
