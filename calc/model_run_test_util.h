// Test helper: runs kelvoqxa's CalcMain on a model in a fresh directory and
// compares what it wrote with golden files.
#pragma once
#include <gtest/gtest.h>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "calc/calc_main.h"
#include "common/paths.h"
#include "common/test_dir.h"
#include "common/textfile.h"

namespace mv::kelvo::testing {

// A fresh directory under the test's binary directory holding copies of
// `files` (paths); the model runs there as the calculation runs in the
// folder of its model.
class ModelRunDir {
public:
    explicit ModelRunDir(const std::string& name, const std::vector<std::string>& files = {})
        : dir_(JoinPath(JoinPath(MV_BINARY_DIR, "calc"), "run-" + name + "-")) {
        std::error_code ec;
        std::filesystem::create_directories(Path("lumdata"), ec);
        for (const std::string& f : files) Copy(f);
    }
    const std::string& dir() const { return dir_.path(); }
    std::string Path(const std::string& name) const { return dir_.Path(name); }

    void Copy(const std::string& from, std::string to = "") {
        std::string bytes;
        if (to.empty()) to = BaseName(from);
        if (ReadFileBytes(from, bytes))
            dir_.Write(to, bytes);
        else
            ADD_FAILURE() << "missing test data: " << from;
    }
    void Write(const std::string& name, const std::string& bytes) const { dir_.Write(name, bytes); }
    std::string Read(const std::string& name) const { return dir_.Read(name); }

    // CalcMain({"kelvoqxa", model}) with the directory as the current one.
    int Run(const std::string& model) const {
        ChangeDir here(dir_.path());
        if (!here.ok()) return -1;
        return CalcMain({"kelvoqxa", model});
    }

private:
    TestDir dir_;
};

inline std::string TestData(const std::string& name) {
    return JoinPath(JoinPath(MV_SOURCE_DIR, "calc/testdata"), name);
}
inline std::string Room(const std::string& name) { return JoinPath(MV_ROOMS_DIR, name); }

// Occurrences of `what` in `text`, overlapping ones included.
inline int CountOf(const std::string& text, const std::string& what) {
    int n = 0;
    for (size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + 1)) ++n;
    return n;
}

// Compares the file `produced` of a run with testdata/golden/<golden>: byte
// for byte, or with `same_line` given, the same count of CR LF line ends and
// the same number of lines that agree pairwise by `same_line`. With
// MV_UPDATE_GOLDEN set the golden file is written instead.
inline void ExpectGolden(const ModelRunDir& run, const std::string& produced,
                         const std::string& golden,
                         bool (*same_line)(const std::string& got,
                                           const std::string& want) = nullptr) {
    const std::string got = run.Read(produced);
    ASSERT_FALSE(got.empty()) << produced << " not written";
    const std::string path = TestData("golden/" + golden);
    if (std::getenv("MV_UPDATE_GOLDEN")) {
        ASSERT_TRUE(WriteFileAtomic(path, got));
        return;
    }
    std::string want;
    ASSERT_TRUE(ReadFileBytes(path, want)) << path;
    if (got == want) return;
    EXPECT_EQ(std::count(got.begin(), got.end(), '\r'), std::count(want.begin(), want.end(), '\r'))
        << produced << ": CR LF line ends";
    std::vector<std::string> a = SplitLines(got), b = SplitLines(want);
    size_t i = 0;
    while (i < a.size() && i < b.size() && (same_line ? same_line(a[i], b[i]) : a[i] == b[i])) ++i;
    if (same_line && i == a.size() && i == b.size()) return;
    ADD_FAILURE() << produced << " differs from " << golden << " at line " << i + 1
                  << ":\n got: " << (i < a.size() ? a[i] : "<end>")
                  << "\nwant: " << (i < b.size() ? b[i] : "<end>");
}

}  // namespace mv::kelvo::testing
