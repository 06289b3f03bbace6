// Fuzz harness of the resource file reader: each input is a resource file;
// every window and help topic of a storage that reads is shown on a headless
// screen, as the shell loads its windows and shows its help.
//
// fuzz-seeds: ${MV_RES} shell/core/*.res shell/daylight/*.res shell/radiance/*.res
// fuzz-dict: testdata/fuzz/resource.dict
#include <cstdint>
#include <string>

#include "kit/kit.h"
#include "kit/testing.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (text.empty() || !UI_STORAGE::FromText(text, "fuzz.res")->Ok()) return 0;
    UI_TEST_KIT::Options options;
    options.resource_text = text;
    UI_TEST_KIT kit(options);
    for (const std::string& name : kit.storage->WindowNames()) {
        kit.screen->InsertChild(new UIW_WINDOW(name));
        (void)kit.Screen();
    }
    for (const auto& topic : kit.storage->HelpTopics()) {
        kit.help->ShowHelpTopic(topic.first);
        (void)kit.Screen();
    }
    return 0;
}
