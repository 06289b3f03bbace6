// Helpers shared by the daylight-model tests.
#pragma once
#include <cstdlib>
#include <filesystem>
#include <string>

#include "common/textfile.h"

namespace daylight_test {

// A new empty directory under /tmp.
inline std::string TempDir() {
    char tmpl[] = "/tmp/mvdaylightXXXXXX";
    const char* d = mkdtemp(tmpl);
    return d ? d : "";
}

// Removes a directory made by TempDir with everything in it.
inline void RemoveTree(const std::string& dir) {
    std::error_code ec;
    if (!dir.empty()) std::filesystem::remove_all(dir, ec);
}

inline std::string Bytes(const std::string& path) {
    std::string b;
    mv::ReadFileBytes(path, b);
    return b;
}

// Text with "\n" as the file holds it with CR LF.
inline std::string CrLf(const std::string& text) { return mv::ToCrLf(text); }

}  // namespace daylight_test
