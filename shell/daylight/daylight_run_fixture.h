// Fixtures of the run tests: a fresh current directory with an open
// document and a stand-in host, and the shell's own host over stand-in
// programs in a bin directory of the test's.
#pragma once
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "common/paths.h"
#include "common/test_dir.h"
#include "common/textfile.h"
#include "shell/core/globals.h"
#include "shell/core/recording_terminal.h"
#include "shell/daylight/daylight_host_stub.h"
#include "shell/daylight/daylight_test_util.h"
#include "shell/daylight/document.h"
#include "shell/daylight/shell_host.h"

namespace daylight_test {

// Runs take place in a fresh current directory, as after browsing there.
class RunDirTest : public ::testing::Test {
protected:
    void SetUp() override {
        old_dir_ = mv::CurrentDirectory();
        ASSERT_EQ(chdir(tmp_.path().c_str()), 0);
        dir_ = tmp_.path();
        default_def_path = dir_ + "/missing.def";
    }
    void TearDown() override { ASSERT_EQ(chdir(old_dir_.c_str()), 0); }

    std::string Copy(const std::string& from, const std::string& name) {
        const std::string to = mv::JoinPath(dir_, name);
        EXPECT_TRUE(mv::WriteFileAtomic(to, Bytes(from)));
        return to;
    }
    std::vector<std::string> Programs() const {
        std::vector<std::string> p;
        for (const auto& r : host_.runs) p.push_back(r.request.program);
        return p;
    }

    std::string old_dir_;
    mv::TestDir tmp_{"/tmp/mvruns"};
    std::string dir_;
    KV_DOCUMENT doc_;
    STUB_HOST host_;
};

// The shell's own host: programs found in the installation's bin directory
// (a folder of the test's, PATH cut to the system's), started with their
// argument vectors through the spawn runner on a recording terminal.
class SCREEN_HOST_BIN {
public:
    // Messages recorded instead of shown; the questions answered in turn.
    struct RECORDING_SCREEN_HOST : KV_SCREEN_HOST {
        std::vector<std::string> shown;
        std::vector<int> answers;
        void ShowError(const std::string& text) override { shown.push_back(text); }
        void ShowWarning(const std::string& text) override { shown.push_back(text); }
        int AskYesNoCancel(const std::string& title, const std::string&, int) override {
            shown.push_back(title);
            if (answers.empty()) return ANSWER_CANCEL;
            const int a = answers.front();
            answers.erase(answers.begin());
            return a;
        }
    };

    void SetUp(const std::string& dir) {
        saved_bin_ = bin_dir;
        bin_dir = dir + "/bin";
        ASSERT_EQ(mkdir(bin_dir.c_str(), 0755), 0);
        saved_path_ = getenv("PATH") ? getenv("PATH") : "";
        setenv("PATH", "/usr/bin:/bin", 1);
    }
    void TearDown() {
        bin_dir = saved_bin_;
        setenv("PATH", saved_path_.c_str(), 1);
    }
    // A shell script installed as the program `name`.
    void StandIn(const std::string& name, const std::string& script) {
        const std::string path = bin_dir + "/" + name;
        ASSERT_TRUE(mv::WriteFileAtomic(path, "#!/bin/sh\n" + script));
        ASSERT_EQ(chmod(path.c_str(), 0755), 0);
    }
    // This build's program `name` (kelvoqxa, fenrud2), installed under its name.
    void ThisBuilds(const std::string& name) {
        StandIn(name, "exec '" + InstalledProgram(name) + "' \"$@\"\n");
    }

    SCOPED_RECORDING_TERMINAL terminal;
    RECORDING_SCREEN_HOST screen;

private:
    std::string saved_bin_, saved_path_;
};

}  // namespace daylight_test
