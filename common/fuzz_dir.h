// Fuzz harnesses: a private directory for the files that a reader takes by
// name, emptied before every input so that no input sees what an earlier one
// left, and removed when the harness ends. Enter/Leave make it the current
// directory while a reader runs that writes beside itself.
#pragma once
#include <fcntl.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "common/textfile.h"

namespace mv {

class FuzzDir {
public:
    // name: a word for the directory's name (the harness).
    explicit FuzzDir(const std::string& name) {
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/" + name + ".XXXXXX";
        if (!mkdtemp(pattern.data())) std::abort();
        path_ = pattern;
        dir_ = open(path_.c_str(), O_RDONLY | O_DIRECTORY);
        home_ = open(".", O_RDONLY | O_DIRECTORY);
        if (dir_ < 0 || home_ < 0) std::abort();
    }
    ~FuzzDir() {
        close(dir_);
        close(home_);
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    FuzzDir(const FuzzDir&) = delete;
    FuzzDir& operator=(const FuzzDir&) = delete;

    const std::string& path() const { return path_; }

    // Removes everything in the directory.
    void Clear() const {
        std::error_code ec;
        for (const auto& e : std::filesystem::directory_iterator(path_, ec))
            std::filesystem::remove_all(e.path(), ec);
    }
    // Writes a file into the directory; gives its path ("" when it fails).
    std::string Put(const std::string& name, const std::string& bytes) const {
        const std::string p = path_ + "/" + name;
        return WriteFileAtomic(p, bytes) ? p : std::string();
    }
    // The fuzzer's input as the only file of the emptied directory.
    std::string PutInput(const std::string& name, const uint8_t* data, size_t size) const {
        Clear();
        return Put(name, std::string(reinterpret_cast<const char*>(data), size));
    }
    // Into the directory and back to the one the harness started in.
    void Enter() const {
        if (fchdir(dir_) != 0) std::abort();
    }
    void Leave() const {
        if (fchdir(home_) != 0) std::abort();
    }

private:
    std::string path_;
    int dir_ = -1;
    int home_ = -1;
};

}  // namespace mv
