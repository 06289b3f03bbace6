// How the calculation ends early: a stop with its code (exit status 255) or a
// failed read or write of a file (the run-time error of the original
// program), both thrown and turned into the exit status by CalcMain.
#pragma once
#include <string>

namespace mv::kelvo {

// A stop code: the text that a stop writes to standard output.
struct StopCode {
    const char* text;
};

// The stop codes of kelvoqxa, with who stops and why.
//
// Input reading, the first failed validation; its message stays in the error
// file KVRUNQ12.ERR. The photometric reader also stops with it (message in
// the error file too) for a table beyond the program's limits or one it
// cannot use (no angles, angles not ascending, a type it does not read).
inline constexpr StopCode kStopInvalidInput{"50"};
// Input reading: the control line cannot be read as its ten list items.
inline constexpr StopCode kStopControlLine{"67"};
// Photometric reader: the file ends, or cannot be read, before its table.
inline constexpr StopCode kStopNoPhotometricTable{"99"};
// Reflected component: the scratch file KVRUNQ12.TMP cannot be opened.
inline constexpr StopCode kStopScratchOpen{"101"};
// Reflected component: a write to the scratch file fails.
inline constexpr StopCode kStopScratchWrite{"102"};
// Daylight availability, weather mode 1: the direct sun is 90 % or more of
// the horizontal illuminance (the report says so first).
inline constexpr StopCode kStopTooMuchSun{"200"};

// A stop: CalcMain writes `code` and CR LF to standard output, gives the
// terminal its cursor back and ends with exit status 255.
struct StopRun {
    std::string code;  // the text of one of the codes above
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

[[noreturn]] inline void Stop(StopCode code) { throw StopRun{code.text}; }
[[noreturn]] inline void RunTimeFailure(const std::string& message) { throw RunTimeError{message}; }

}  // namespace mv::kelvo
