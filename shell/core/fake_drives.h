// A drive set for tests: the root "/" and a drive "x" that cannot be read
// until `readable` is set; selecting "x" enters its directory.
#pragma once
#include <unistd.h>
#include <functional>
#include <string>

#include "common/paths.h"
#include "shell/core/dir_browser.h"

class FAKE_DRIVES : public FILE_DRIVES {
public:
    explicit FAKE_DRIVES(std::string x_directory) : x_directory_(std::move(x_directory)) {}
    bool readable = false;
    std::function<void()> on_select;  // called first on every selection of "x"

    std::vector<DRIVE_ENTRY> Drives() override {
        return {{"/", DRIVE_HARD}, {"x", DRIVE_REMOVABLE}};
    }
    int CurrentDrive() override { return current_; }
    bool SelectDrive(int drive) override {
        if (drive == 0) {
            if (current_ != 0 && ::chdir(root_directory_.c_str()) != 0) return false;
            current_ = 0;
            return true;
        }
        if (drive != 1) return false;
        if (on_select) on_select();
        if (!readable) return false;
        if (current_ == 0) root_directory_ = mv::CurrentDirectory();
        if (::chdir(x_directory_.c_str()) != 0) return false;
        current_ = 1;
        return true;
    }

private:
    std::string x_directory_;
    std::string root_directory_;
    int current_ = 0;
};
