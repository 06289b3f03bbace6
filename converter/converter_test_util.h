// Tests: an installation root with the installation's data files, a working
// directory, and a context whose console output is kept.
#pragma once
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "common/paths.h"
#include "common/test_dir.h"
#include "common/textfile.h"
#include "converter/context.h"

namespace vexor_test {

inline std::string SourceFile(const std::string& relative) {
    return mv::JoinPath(MV_SOURCE_DIR, relative);
}

inline std::string ReadSource(const std::string& relative) {
    std::string bytes;
    EXPECT_TRUE(mv::ReadFileBytes(SourceFile(relative), bytes)) << relative;
    return bytes;
}

class Installation {
public:
    Installation() : dir_("/tmp/mvvexor") {
        EXPECT_TRUE(::mkdir(data().c_str(), 0755) == 0);
        EXPECT_TRUE(::mkdir(work().c_str(), 0755) == 0);
        for (const char* name : {"default.tex", "default.def", "material.dat"})
            Put(mv::JoinPath(data(), name), ReadSource(std::string("install/data/") + name));
    }

    const std::string& root() const { return dir_.path(); }
    std::string data() const { return mv::JoinPath(root(), "data"); }
    std::string work() const { return mv::JoinPath(root(), "work"); }

    // Writes a file (the text as it is) and gives its path.
    std::string Put(const std::string& path, const std::string& text) const {
        EXPECT_TRUE(mv::WriteFileAtomic(path, text)) << path;
        return path;
    }
    std::string PutWork(const std::string& name, const std::string& text) const {
        return Put(mv::JoinPath(work(), name), text);
    }

private:
    mv::TestDir dir_;
};

// Whether the console output holds the text.
inline bool Printed(const vexor::ConverterContext& ctx, const std::string& text) {
    return ctx.console_text.find(text) != std::string::npos;
}

}  // namespace vexor_test
