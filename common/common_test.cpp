#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>
#include <cstdlib>
#include <fstream>

#include "common/paths.h"
#include "common/process.h"
#include "common/test_dir.h"
#include "common/textfile.h"

namespace {

TEST(TextFile, LinesAcceptCrLfAndLf) {
    EXPECT_EQ(mv::SplitLines("a\r\nb\nc"), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(mv::SplitLines("a\r\n\r\n"), (std::vector<std::string>{"a", ""}));
    EXPECT_TRUE(mv::SplitLines("").empty());
    EXPECT_EQ(mv::ToCrLf("x\ny\r\nz\n"), "x\r\ny\r\nz\r\n");
}

TEST(TextFile, AtomicWriteReplacesWholeOrKeepsOld) {
    mv::TestDir tmp("/tmp/mvcommon");
    std::string dir = tmp.path();
    std::string f = dir + "/model.in";
    ASSERT_TRUE(mv::WriteTextFileAtomic(f, "one\n"));
    std::string bytes;
    ASSERT_TRUE(mv::ReadFileBytes(f, bytes));
    EXPECT_EQ(bytes, "one\r\n");
    // A target in a missing directory fails and reports why.
    std::string err;
    EXPECT_FALSE(mv::WriteFileAtomic(dir + "/no/such/x", "y", &err));
    EXPECT_NE(err.find("cannot"), std::string::npos);
    // A directory that cannot be written keeps the old file and leaves nothing behind.
    if (geteuid() != 0) {
        chmod(dir.c_str(), 0500);
        EXPECT_FALSE(mv::WriteFileAtomic(f, "two"));
        chmod(dir.c_str(), 0700);
        ASSERT_TRUE(mv::ReadFileBytes(f, bytes));
        EXPECT_EQ(bytes, "one\r\n");
    }
    // A read-only file stays as it was.
    chmod(f.c_str(), 0444);
    EXPECT_FALSE(mv::WriteTextFileAtomic(f, "three\n", &err));
    EXPECT_NE(err.find("cannot write"), std::string::npos);
    ASSERT_TRUE(mv::ReadFileBytes(f, bytes));
    EXPECT_EQ(bytes, "one\r\n");
    chmod(f.c_str(), 0644);
    EXPECT_TRUE(mv::WriteTextFileAtomic(f, "three\n"));
}

// Output another writer puts into a file beside the target replaces the
// target only when committed.
TEST(TextFile, TemporaryBesideCommittedOrRemoved) {
    mv::TestDir tmp("/tmp/mvcommon");
    const std::string f = tmp.Path("sky.rad");
    ASSERT_TRUE(tmp.Write("sky.rad", "old"));
    std::string err;
    const std::string t = mv::CreateTemporaryBeside(f, &err);
    ASSERT_FALSE(t.empty()) << err;
    EXPECT_EQ(mv::DirName(t), tmp.path());
    EXPECT_EQ(tmp.Read("sky.rad"), "old");
    ASSERT_TRUE(tmp.Write(mv::BaseName(t), "new"));
    EXPECT_TRUE(mv::CommitTemporary(t, f, &err)) << err;
    EXPECT_EQ(tmp.Read("sky.rad"), "new");
    EXPECT_FALSE(mv::FileExists(t));
    // A read-only target is neither prepared for nor replaced.
    chmod(f.c_str(), 0444);
    EXPECT_EQ(mv::CreateTemporaryBeside(f, &err), "");
    EXPECT_NE(err.find("cannot write"), std::string::npos);
    chmod(f.c_str(), 0644);
    const std::string t2 = mv::CreateTemporaryBeside(f);
    chmod(f.c_str(), 0444);
    EXPECT_FALSE(mv::CommitTemporary(t2, f, &err));
    EXPECT_FALSE(mv::FileExists(t2));
    EXPECT_EQ(tmp.Read("sky.rad"), "new");
    EXPECT_EQ(mv::CreateTemporaryBeside(tmp.Path("no/such/x")), "");
}

TEST(Paths, Components) {
    EXPECT_EQ(mv::BaseName("a/b/c.in"), "c.in");
    EXPECT_EQ(mv::BaseName("a\\b\\c.in"), "c.in");
    EXPECT_EQ(mv::DirName("a/b/c.in"), "a/b");
    EXPECT_EQ(mv::DirName("c.in"), "");
    EXPECT_EQ(mv::DirName("/c.in"), "/");
    EXPECT_EQ(mv::Extension("x.y/name.tar.in"), ".in");
    EXPECT_EQ(mv::Extension("x.y/name"), "");
    EXPECT_EQ(mv::StripExtension("x.y/name.in"), "x.y/name");
    EXPECT_EQ(mv::JoinPath("/a/", "b"), "/a/b");
    EXPECT_EQ(mv::JoinPath("/a", "/b"), "/b");
    EXPECT_EQ(mv::ToSlashes("\\data\\default.tex"), "/data/default.tex");
}

TEST(Paths, CaseInsensitiveLookUp) {
    mv::TestDir tmp("/tmp/mvcommon");
    std::string dir = tmp.path();
    std::ofstream(dir + "/Lamp.IES") << "x";
    EXPECT_EQ(mv::ResolveCaseInsensitive(dir + "/Lamp.IES"), dir + "/Lamp.IES");
    EXPECT_EQ(mv::ResolveCaseInsensitive(dir + "/lamp.ies"), dir + "/Lamp.IES");
    EXPECT_EQ(mv::ResolveCaseInsensitive(dir + "\\LAMP.ies"), dir + "/Lamp.IES");
    EXPECT_EQ(mv::ResolveCaseInsensitive(dir + "/other.ies"), "");
    EXPECT_EQ(mv::ResolveOrSame(dir + "/other.ies"), dir + "/other.ies");
}

TEST(Process, FindsInBinThenPathNeverCurrentDirectory) {
    mv::TestDir tmp("/tmp/mvcommon");
    std::string dir = tmp.path();
    std::string bin = dir + "/bin";
    mkdir(bin.c_str(), 0755);
    std::string prog = bin + "/mvtool";
    std::ofstream(prog) << "#!/bin/sh\nexit 3\n";
    chmod(prog.c_str(), 0755);
    EXPECT_EQ(mv::FindProgram("mvtool", bin), prog);
    EXPECT_EQ(mv::FindProgram("sh", bin).empty(), false);
    {
        mv::ChangeDir in_bin(bin);
        ASSERT_TRUE(in_bin.ok());
        EXPECT_EQ(mv::FindProgram("mvtool", ""), "");
    }
    EXPECT_EQ(mv::RunProgram(prog, "mvtool", {}), 3);
    EXPECT_EQ(mv::RunProgram(dir + "/missing", "missing", {}), -1);
    EXPECT_EQ(mv::RunProgram("", "", {}), -1);
}

TEST(Process, ArgumentsAndRedirection) {
    mv::TestDir tmp("/tmp/mvcommon");
    std::string dir = tmp.path();
    mv::RunOptions o;
    o.stdout_path = dir + "/out.txt";
    std::string sh = mv::FindProgram("sh", "");
    ASSERT_FALSE(sh.empty());
    EXPECT_EQ(mv::RunProgram(sh, "sh", {"-c", "printf '%s|' \"$@\"", "x", "a b", "$HOME;rm"}, o),
              0);
    std::string bytes;
    ASSERT_TRUE(mv::ReadFileBytes(o.stdout_path, bytes));
    EXPECT_EQ(bytes, "a b|$HOME;rm|");
}

// The child's output reaches ours and its end is kept: through a pipe here,
// through a terminal of its own when ours is one.
TEST(Process, OutputTailKeptWhileRelayed) {
    std::string sh = mv::FindProgram("sh", "");
    ASSERT_FALSE(sh.empty());
    const bool terminal = isatty(STDOUT_FILENO);
    std::string tail;
    mv::RunOptions o;
    o.output_tail = &tail;
    o.output_tail_size = 8;
    EXPECT_EQ(mv::RunProgram(sh, "sh", {"-c", "echo first line; echo 50; exit 255"}, o), 255);
    EXPECT_EQ(tail, terminal ? "ne\r\n50\r\n" : "line\n50\n");
    o.output_tail_size = 4096;
    EXPECT_EQ(mv::RunProgram(sh, "sh", {"-c", "[ -t 1 ] && echo terminal || echo pipe"}, o), 0);
    EXPECT_EQ(tail, terminal ? "terminal\r\n" : "pipe\n");
    EXPECT_EQ(mv::RunProgram("/nonexistent/program", "x", {}, o), -1);
}

// With the standard output in a file, the kept end is that of the errors.
TEST(Process, ErrorTailKeptWhenOutputRedirected) {
    mv::TestDir tmp("/tmp/mvcommon");
    std::string sh = mv::FindProgram("sh", "");
    ASSERT_FALSE(sh.empty());
    std::string tail;
    mv::RunOptions o;
    o.stdout_path = tmp.Path("out.txt");
    o.output_tail = &tail;
    EXPECT_EQ(mv::RunProgram(sh, "sh", {"-c", "echo data; echo bad input >&2; exit 2"}, o), 2);
    EXPECT_EQ(tail, "bad input\n");
    EXPECT_EQ(tmp.Read("out.txt"), "data\n");
}

TEST(Process, SplitWordsLikeAShellWithoutExpansion) {
    EXPECT_EQ(mv::SplitWords("  -ab  -c 'x y' \"q\\\"r\" $HOME"),
              (std::vector<std::string>{"-ab", "-c", "x y", "q\"r", "$HOME"}));
    EXPECT_TRUE(mv::SplitWords("   ").empty());
    EXPECT_EQ(mv::SplitWords("''"), (std::vector<std::string>{""}));
    EXPECT_EQ(mv::ShellQuote("it's"), "'it'\\''s'");
}

}  // namespace
