// Tests of the calculation: a fresh scratch directory as the current
// directory for the life of the object (the calculation writes its error,
// scratch and output files there).
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "common/paths.h"
#include "common/textfile.h"

namespace mv::kelvo {

class ScratchDir {
public:
    ScratchDir() {
        old_ = CurrentDirectory();
        std::string tmpl = JoinPath(old_, "scratch_XXXXXX");
        std::vector<char> buf(tmpl.begin(), tmpl.end());
        buf.push_back('\0');
        if (mkdtemp(buf.data()) == nullptr) ADD_FAILURE() << "mkdtemp";
        path_ = buf.data();
        if (chdir(path_.c_str()) != 0) ADD_FAILURE() << "chdir";
    }
    ~ScratchDir() {
        if (chdir(old_.c_str()) != 0) ADD_FAILURE() << "chdir back";
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::string& path() const { return path_; }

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
    std::string old_, path_;
};

}  // namespace mv::kelvo
