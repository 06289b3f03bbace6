// Helpers shared by the daylight-model tests.
#pragma once
#include <cstdlib>
#include <string>
#include <vector>

#include "common/paths.h"
#include "common/process.h"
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

// This build's program `name` in the installation root the tests run on.
inline std::string InstalledProgram(const std::string& name) {
    const char* root = std::getenv("MV_ROOT");
    return std::string(root && *root ? root : MV_BINARY_DIR "/root") + "/bin/" + name;
}
inline std::string KelvoqxaPath() { return InstalledProgram("kelvoqxa"); }

// Copies the files into `dir` and runs kelvoqxa there on `model`; its exit status.
inline int RunKelvoqxa(const std::string& dir, const std::string& model,
                       const std::vector<std::string>& files = {}) {
    for (const std::string& f : files) {
        std::string bytes;
        if (!mv::ReadFileBytes(f, bytes) ||
            !mv::WriteFileAtomic(mv::JoinPath(dir, mv::BaseName(f)), bytes))
            return -1;
    }
    mv::RunOptions options;
    options.cwd = dir;
    options.stdout_path = "/dev/null";
    return mv::RunProgram(KelvoqxaPath(), "kelvoqxa", {model}, options);
}

inline std::string Room(const std::string& name) { return std::string(MV_ROOMS_DIR) + "/" + name; }

}  // namespace daylight_test
