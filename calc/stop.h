// How the calculation ends early: a stop with its code (exit status 255) or a
// failed read or write of a file (the run-time error of the original
// program), both thrown and turned into the exit status by CalcMain.
#pragma once
#include <string>

namespace mv::kelvo {

// A stop: CalcMain writes `code` and CR LF to standard output, gives the
// terminal its cursor back and ends with exit status 255.
struct StopRun {
    std::string code;
};

// An input or output failure without a branch of its own (missing model
// file, a value that cannot be read as a number, a file that cannot be
// written): CalcMain writes the message to standard error and ends with
// exit status 2.
struct RunTimeError {
    std::string message;
};

// Exit statuses of kelvoqxa.
constexpr int kExitOk = 0;
constexpr int kExitUsage = 1;
constexpr int kExitRunTime = 2;
constexpr int kExitStop = 255;

[[noreturn]] inline void Stop(const std::string& code) { throw StopRun{code}; }
[[noreturn]] inline void RunTimeFailure(const std::string& message) { throw RunTimeError{message}; }

}  // namespace mv::kelvo
