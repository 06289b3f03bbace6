#include "shell/core/startup.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <cstring>
#include <sstream>
#include <vector>

#include "common/paths.h"
#include "common/test_dir.h"
#include "common/textfile.h"

namespace {

void WriteBytes(const std::string& path, const std::string& bytes) {
    ASSERT_TRUE(mv::WriteFileAtomic(path, bytes));
}

std::string ReadBytes(const std::string& path) {
    std::string bytes;
    EXPECT_TRUE(mv::ReadFileBytes(path, bytes));
    return bytes;
}

struct OptionCase {
    std::vector<const char*> args;  // after the program name
    int status;
    int16_t daylight;
    int16_t radiance;
};

}  // namespace

TEST(StartupOptions, ScanTable) {
    const std::vector<OptionCase> cases = {
        {{}, 0, 1, 1},
        {{"-r"}, 0, 0, 1},
        {{"-s"}, 0, 1, 0},
        {{"-s", "-r"}, 0, 0, 0},
        {{"-rabc"}, 0, 0, 1},           // only the second character counts
        {{"model.in", "-s"}, 0, 1, 1},  // a file name ends the scan
        {{"-r", "file", "-x"}, 0, 0, 1},
        {{"-x"}, 1, 1, 1},
        {{"-"}, 1, 1, 1},
        {{"-r", "-q"}, 1, 0, 1},
        {{"--"}, 1, 1, 1},
    };
    for (const auto& c : cases) {
        ResetShellGlobals();
        std::vector<const char*> argv = {"mvshell"};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        std::ostringstream err;
        std::string label = c.args.empty() ? "(none)" : c.args[0];
        EXPECT_EQ(c.status, ScanOptions(static_cast<int>(argv.size()), argv.data(), err)) << label;
        if (c.status == 0) {
            EXPECT_EQ(c.daylight, daylight_shell_enabled) << label;
            EXPECT_EQ(c.radiance, radiance_shell_enabled) << label;
            EXPECT_EQ("", err.str()) << label;
        } else {
            EXPECT_EQ(
                "Usage: mvshell [-s|-r]\n"
                "\nwhere: -s : support KELVORANT/LINK only"
                "\n       -r : support RADIANCE/ORBALIX only\n",
                err.str())
                << label;
        }
    }
    ResetShellGlobals();
}

TEST(StartupPaths, BuiltFromMirtova) {
    ResetShellGlobals();
    std::ostringstream err;
    ASSERT_EQ(0, SetUpPaths("/opt/mv", err));
    EXPECT_EQ("/opt/mv", root_dir);
    EXPECT_EQ("/opt/mv/mod", model_dir);
    EXPECT_EQ("/opt/mv/bin", bin_dir);
    EXPECT_EQ("/opt/mv/bin/mvres.res", resource_path);
    EXPECT_EQ("/opt/mv/bin/mirtova2.ini", ini_path);
    EXPECT_EQ("/opt/mv/data/default.tex", default_tex_path);
    EXPECT_EQ("/opt/mv/data/default.def", default_def_path);
    EXPECT_EQ(mv::CurrentDirectory(), start_dir);
    EXPECT_EQ("", err.str());

    // Set but empty is accepted.
    ASSERT_EQ(0, SetUpPaths("", err));
    EXPECT_EQ("/bin/mvres.res", resource_path);

    // A relative root stays valid when the current directory moves later.
    ASSERT_EQ(0, SetUpPaths("build/root", err));
    EXPECT_EQ(mv::CurrentDirectory() + "/build/root", root_dir);
    EXPECT_EQ(mv::CurrentDirectory() + "/build/root/bin/mirtova2.ini", ini_path);
}

TEST(StartupPaths, UnsetIsReported) {
    ResetShellGlobals();
    std::ostringstream err;
    EXPECT_EQ(1, SetUpPaths(nullptr, err));
    EXPECT_EQ("\nMIRTOVA is not properly installed.\nEnvironment variable MIRTOVA is unset.\n",
              err.str());
    EXPECT_EQ("", ini_path);
}

TEST(StartupResource, MissingOrDirectoryIsReported) {
    mv::TestDir dir("/tmp/mvstartup");
    std::ostringstream err;
    ASSERT_EQ(0, SetUpPaths(dir.path().c_str(), err));
    ASSERT_EQ(0, mkdir(bin_dir.c_str(), 0755));
    const std::string message =
        "\nResource file for MIRTOVA user interface not found."
        "\nPlease make sure that the MIRTOVA environment variable"
        "\nis set correctly.\n";

    EXPECT_EQ(1, CheckResourceFile(err));
    EXPECT_EQ(message, err.str());

    ASSERT_EQ(0, mkdir(resource_path.c_str(), 0755));  // a directory is no file
    err.str("");
    EXPECT_EQ(1, CheckResourceFile(err));
    EXPECT_EQ(message, err.str());
    rmdir(resource_path.c_str());

    WriteBytes(resource_path, "x\n");
    err.str("");
    EXPECT_EQ(0, CheckResourceFile(err));
    EXPECT_EQ("", err.str());
}

class PreferencesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetShellGlobals();
        std::ostringstream err;
        ASSERT_EQ(0, SetUpPaths(dir_.path().c_str(), err));
        ASSERT_EQ(0, mkdir(bin_dir.c_str(), 0755));
    }
    void TearDown() override { ResetShellGlobals(); }
    mv::TestDir dir_{"/tmp/mvstartup"};
};

TEST_F(PreferencesTest, DefaultRecordOnDisk) {
    ASSERT_EQ(0, SavePreferences(preferences));
    std::string expected(130, '\0');
    expected[2] = 'q';
    EXPECT_EQ(expected, ReadBytes(ini_path));
}

TEST_F(PreferencesTest, RoundTripKeepsTheBytesAfterTheCommand) {
    PREFERENCES_RECORD out;
    out.reserved = -2;  // 0xFFFE little-endian
    std::memset(out.editor_command, 'Z', sizeof out.editor_command);
    std::strcpy(out.editor_command, "vi -n");  // 'Z' bytes stay behind the NUL in memory
    ASSERT_EQ(0, SavePreferences(out));

    std::string bytes = ReadBytes(ini_path);
    ASSERT_EQ(130u, bytes.size());
    EXPECT_EQ('\xFE', bytes[0]);
    EXPECT_EQ('\xFF', bytes[1]);
    EXPECT_EQ("vi -n", std::string(bytes.data() + 2));
    EXPECT_EQ(std::string(1, '\0') + std::string(122, 'Z'), bytes.substr(7))
        << "the record as it stands";

    // Read and written back unchanged, byte for byte.
    PREFERENCES_RECORD in;
    ASSERT_EQ(0, LoadPreferences(in));
    EXPECT_EQ(-2, in.reserved);
    EXPECT_STREQ("vi -n", in.editor_command);
    ASSERT_EQ(0, SavePreferences(in));
    EXPECT_EQ(bytes, ReadBytes(ini_path));
}

TEST_F(PreferencesTest, LongestCommandKeepsItsNul) {
    PREFERENCES_RECORD out;
    std::memset(out.editor_command, 'e', sizeof out.editor_command);  // no NUL at all
    ASSERT_EQ(0, SavePreferences(out));
    std::string bytes = ReadBytes(ini_path);
    ASSERT_EQ(130u, bytes.size());
    EXPECT_EQ('\0', bytes[129]);

    // A file whose field has no NUL still reads as a terminated command.
    WriteBytes(ini_path, std::string(2, '\0') + std::string(128, 'w'));
    PREFERENCES_RECORD in;
    ASSERT_EQ(0, LoadPreferences(in));
    EXPECT_EQ(std::string(127, 'w'), in.editor_command);
}

TEST_F(PreferencesTest, ShortFileKeepsTheRest) {
    PREFERENCES_RECORD rec;
    rec.reserved = 0x1234;
    std::strcpy(rec.editor_command, "qedit");
    WriteBytes(ini_path, std::string("\x78", 1));  // low byte of reserved only
    ASSERT_EQ(0, LoadPreferences(rec));
    EXPECT_EQ(0x1278, rec.reserved);
    EXPECT_STREQ("qedit", rec.editor_command);

    WriteBytes(ini_path, std::string("\0\0jo", 4));
    ASSERT_EQ(0, LoadPreferences(rec));
    EXPECT_EQ(0, rec.reserved);
    EXPECT_STREQ("jodit", rec.editor_command);  // only two bytes overwritten

    WriteBytes(ini_path, "");
    ASSERT_EQ(0, LoadPreferences(rec));
    EXPECT_STREQ("jodit", rec.editor_command);
}

TEST_F(PreferencesTest, LongerFileReadsOneRecord) {
    std::string bytes(2, '\0');
    bytes += "nano";
    bytes.resize(130, '\0');
    bytes += "trailing junk";
    WriteBytes(ini_path, bytes);
    PREFERENCES_RECORD rec;
    ASSERT_EQ(0, LoadPreferences(rec));
    EXPECT_STREQ("nano", rec.editor_command);
}

TEST_F(PreferencesTest, MissingOrUnwritableFile) {
    PREFERENCES_RECORD rec;
    std::strcpy(rec.editor_command, "keep");
    EXPECT_EQ(-1, LoadPreferences(rec));
    EXPECT_STREQ("keep", rec.editor_command);

    ini_path = dir_.path() + "/no/such/dir/mirtova2.ini";
    EXPECT_EQ(-1, SavePreferences(rec));
    EXPECT_FALSE(mv::FileExists(ini_path));
}

TEST(StartupSplash, PendingKeyIsDiscardedWithoutBlocking) {
    int master = posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(master, 0);
    ASSERT_EQ(0, grantpt(master));
    ASSERT_EQ(0, unlockpt(master));
    int slave = open(ptsname(master), O_RDWR | O_NOCTTY);
    ASSERT_GE(slave, 0);

    DiscardPendingKey(slave);  // nothing pending: returns at once

    ASSERT_EQ(2, write(master, "ab", 2));
    pollfd p{slave, POLLIN, 0};
    // Canonical mode holds the bytes back from poll; give the pty a moment.
    usleep(20000);
    DiscardPendingKey(slave);
    termios t;
    ASSERT_EQ(0, tcgetattr(slave, &t));
    EXPECT_TRUE(t.c_lflag & ICANON) << "terminal mode not restored";
    t.c_lflag &= ~ICANON;
    t.c_cc[VMIN] = 0;
    t.c_cc[VTIME] = 0;
    tcsetattr(slave, TCSANOW, &t);
    char rest[8] = {};
    ASSERT_EQ(1, poll(&p, 1, 1000));
    EXPECT_EQ(1, read(slave, rest, sizeof rest));
    EXPECT_EQ('b', rest[0]);

    DiscardPendingKey(-1);  // not a terminal
    close(slave);
    close(master);
}

TEST(StartupSplash, RunsMvlo2FromBinWhenPresent) {
    mv::TestDir dir("/tmp/mvstartup");
    ResetShellGlobals();
    std::ostringstream err;
    ASSERT_EQ(0, SetUpPaths(dir.path().c_str(), err));
    ASSERT_EQ(0, mkdir(bin_dir.c_str(), 0755));
    ShowSplash();  // absent: nothing happens

    std::string log = dir.path() + "/args";
    std::string script = bin_dir + "/mvlo2";
    WriteBytes(script, "#!/bin/sh\necho \"$*\" > '" + log + "'\nexit 3\n");
    ASSERT_EQ(0, chmod(script.c_str(), 0755));
    ShowSplash();
    EXPECT_EQ("/KEY /W3\n", ReadBytes(log));
    ResetShellGlobals();
}
