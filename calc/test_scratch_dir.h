// Tests of the calculation: a fresh scratch directory as the current
// directory for the life of the object (the calculation writes its error,
// scratch and output files there).
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "common/paths.h"
#include "common/test_dir.h"
#include "common/textfile.h"

namespace mv::kelvo {

class ScratchDir {
public:
    ScratchDir() : old_(CurrentDirectory()), dir_(JoinPath(old_, "scratch_")) {
        if (chdir(dir_.path().c_str()) != 0) ADD_FAILURE() << "chdir";
    }
    ~ScratchDir() {
        if (chdir(old_.c_str()) != 0) ADD_FAILURE() << "chdir back";
    }
    const std::string& path() const { return dir_.path(); }

    // Writes a text file (as given, no line-end conversion) into the directory.
    static void Write(const std::string& name, const std::string& text) {
        ASSERT_TRUE(WriteFileAtomic(name, text)) << name;
    }
    static std::string Read(const std::string& name) {
        std::string text;
        ReadFileBytes(name, text);
        return text;
    }

private:
    std::string old_;
    TestDir dir_;  // removed after the way back
};

}  // namespace mv::kelvo
