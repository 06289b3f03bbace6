// Helpers shared by the daylight-model tests.
#pragma once
#include <string>

#include "common/test_dir.h"
#include "common/textfile.h"

namespace daylight_test {

inline std::string Bytes(const std::string& path) {
    std::string b;
    mv::ReadFileBytes(path, b);
    return b;
}

// Text with "\n" as the file holds it with CR LF.
inline std::string CrLf(const std::string& text) { return mv::ToCrLf(text); }

// A file of shell/daylight/testdata.
inline std::string Fixture(const std::string& name) {
    return std::string(MV_SOURCE_DIR) + "/shell/daylight/testdata/" + name;
}

}  // namespace daylight_test
