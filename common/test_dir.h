// Tests: a fresh directory, removed with everything in it when the object
// goes. mkdtemp names it, so tests running side by side in separate
// processes never share one.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace mv {

class TestDir {
public:
    // prefix: the path up to six random characters, e.g. "/tmp/mvplot".
    explicit TestDir(const std::string& prefix = "/tmp/mvtest") {
        std::vector<char> buf(prefix.begin(), prefix.end());
        buf.insert(buf.end(), {'X', 'X', 'X', 'X', 'X', 'X', '\0'});
        if (mkdtemp(buf.data()) == nullptr)
            ADD_FAILURE() << "mkdtemp " << prefix;
        else
            path_ = buf.data();
    }
    ~TestDir() {
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    TestDir(const TestDir&) = delete;
    TestDir& operator=(const TestDir&) = delete;

    const std::string& path() const { return path_; }

private:
    std::string path_;
};

}  // namespace mv
