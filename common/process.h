// Finding and starting child programs with an argument vector (never a shell).
#pragma once
#include <string>
#include <vector>

namespace mv {

// Looks for `name` in `bin_dir` first, then along PATH; never in the current
// directory. A name with a "/" is taken as it stands. Gives "" when not found.
std::string FindProgram(const std::string& name, const std::string& bin_dir);

// The directories FindProgram looks in, in its order: `bin_dir` (when not
// empty), then the absolute directories of PATH.
std::vector<std::string> ProgramSearchPath(const std::string& bin_dir);

struct RunOptions {
    std::string stdout_path;  // "" keeps the parent's standard output
    bool append_stdout = false;
    std::string stdin_path;  // "" keeps the parent's standard input
    std::string cwd;         // "" keeps the current directory
    // When set, the last `output_tail_size` bytes the child writes are kept
    // here, and they still reach the parent. With stdout_path "": its
    // standard output, relayed to the parent's; on a terminal the child gets
    // a terminal of its own (with standard error and input), else a pipe.
    // With stdout_path set: its standard error, through a pipe, relayed to
    // the parent's standard error.
    std::string* output_tail = nullptr;
    size_t output_tail_size = 4096;
};

// Starts `program` (a path) with argv[0] = arg0 and the given arguments and
// waits for it. Gives its exit status, 128 + signal when it was killed, and
// -1 when it could not be started (nor its redirections opened).
int RunProgram(const std::string& program, const std::string& arg0,
               const std::vector<std::string>& args, const RunOptions& options = {});

// Splits an option text into words as a shell would, without expansion:
// blanks separate, single and double quotes group, backslash escapes.
std::vector<std::string> SplitWords(const std::string& text);

// Quotes a word for a POSIX shell command line ('...').
std::string ShellQuote(const std::string& word);

}  // namespace mv
