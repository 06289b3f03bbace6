// Tests: fresh directories and the current directory.
//
// TestDir makes a fresh directory, removed with everything in it when the
// object goes; mkdtemp names it, so tests running side by side in separate
// processes never share one. Made with TestDir::kEnter it is also the current
// directory for its life (for code that writes into the current directory).
// ChangeDir makes a given directory the current one until it goes.
//
// Header-only, on the standard library and GoogleTest alone, so that tests of
// every folder can use it.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

namespace mv {

// The current directory is `dir` while the object lives; the one before
// comes back when it goes. ok() is false (and the test has failed) when
// `dir` could not be entered.
class ChangeDir {
public:
    explicit ChangeDir(const std::string& dir) {
        std::error_code ec;
        old_ = std::filesystem::current_path(ec).string();
        if (ec) {
            ADD_FAILURE() << "current directory: " << ec.message();
            return;
        }
        if (::chdir(dir.c_str()) != 0) {
            ADD_FAILURE() << "chdir " << dir;
            old_.clear();
        }
    }
    ~ChangeDir() {
        if (!old_.empty() && ::chdir(old_.c_str()) != 0) ADD_FAILURE() << "chdir back to " << old_;
    }
    ChangeDir(const ChangeDir&) = delete;
    ChangeDir& operator=(const ChangeDir&) = delete;

    bool ok() const { return !old_.empty(); }

private:
    std::string old_;
};

class TestDir {
public:
    enum Mode { kStay, kEnter };

    // prefix: the path up to six random characters, e.g. "/tmp/mvplot"; a
    // relative prefix is taken from the current directory. path() is
    // absolute.
    explicit TestDir(const std::string& prefix = "/tmp/mvtest", Mode mode = kStay) {
        std::error_code ec;
        const std::string full = std::filesystem::absolute(prefix, ec).string();
        std::vector<char> buf(full.begin(), full.end());
        buf.insert(buf.end(), {'X', 'X', 'X', 'X', 'X', 'X', '\0'});
        if (ec || mkdtemp(buf.data()) == nullptr) {
            ADD_FAILURE() << "mkdtemp " << prefix;
            return;
        }
        path_ = buf.data();
        if (mode == kEnter) entered_.emplace(path_);
    }
    ~TestDir() {
        entered_.reset();  // out of the directory before it goes
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    TestDir(const TestDir&) = delete;
    TestDir& operator=(const TestDir&) = delete;

    const std::string& path() const { return path_; }
    // A name inside the directory.
    std::string Path(const std::string& name) const { return path_ + "/" + name; }

    // Writes a file inside the directory, bytes as given (no line-end
    // conversion); false (and a failed test) when it cannot.
    bool Write(const std::string& name, const std::string& bytes) const {
        std::ofstream out(Path(name), std::ios::binary | std::ios::trunc);
        out << bytes;
        out.close();
        if (!out) ADD_FAILURE() << "cannot write " << Path(name);
        return static_cast<bool>(out);
    }
    // The bytes of a file inside the directory, empty when it cannot be read.
    std::string Read(const std::string& name) const {
        std::ifstream in(Path(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

private:
    std::string path_;
    std::optional<ChangeDir> entered_;  // kEnter
};

}  // namespace mv
