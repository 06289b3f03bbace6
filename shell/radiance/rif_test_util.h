// Helpers shared by the control-file tests.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/test_dir.h"
#include "common/textfile.h"
#include "shell/radiance/rad_rules_check.h"
#include "shell/radiance/rif_reader.h"
#include "shell/radiance/rif_record.h"

namespace rif_test {

struct MESSAGE {
    std::string text;
    int line = 0;
    bool box = false;  // ShowErrorBox rather than the error system
};

class RECORDING_REPORTER : public RIF_REPORTER {
public:
    void Report(const std::string& text, int line) override {
        messages.push_back({text, line, false});
    }
    void ShowError(const std::string& text) override { messages.push_back({text, 0, true}); }
    std::vector<std::string> Texts() const {
        std::vector<std::string> out;
        for (const MESSAGE& m : messages) out.push_back(m.text);
        return out;
    }
    std::vector<MESSAGE> messages;
};

inline std::string Fixture(const std::string& name) {
    return MV_SOURCE_DIR "/shell/radiance/testdata/" + name;
}

inline std::string Bytes(const std::string& path) {
    std::string b;
    mv::ReadFileBytes(path, b);
    return b;
}

// A record read from text as if it were the file `path` (nothing on disk).
inline std::unique_ptr<RIF_RECORD> ReadText(RECORDING_REPORTER& reporter, const std::string& text,
                                            const std::string& path = "/p/room.rif") {
    auto record = std::make_unique<RIF_RECORD>(&reporter, "", 0);
    record->path = path;
    ReadControlData(*record, text);
    return record;
}

// The text the writer makes of a record; fails the test when it cannot.
inline std::string Text(const RIF_RECORD& record) {
    std::string text, problem;
    EXPECT_TRUE(ControlFileText(record, text, problem)) << problem;
    return text;
}

// Fails the test for every objection rad would have to the text.
inline void ExpectRadAccepts(const std::string& text) {
    for (const std::string& p : rad_rules::Problems(text)) ADD_FAILURE() << p << "\nin:\n" << text;
}

}  // namespace rif_test
