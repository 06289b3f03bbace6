// The shell's start-up: options, installation paths, preferences, splash,
// kit set-up, main loop and shutdown.
#pragma once
#include <functional>
#include <ostream>
#include <string>

#include "shell/core/globals.h"

// Size of the preferences record on disk: reserved (2 bytes, little-endian)
// and the 128 bytes of editor_command.
constexpr int kPreferencesFileSize = 130;

// Reads one record from ini_path. -1 (record unchanged) when the file cannot
// be opened; otherwise 0. A shorter file overwrites only the bytes it holds.
// editor_command always holds a NUL afterwards.
int LoadPreferences(PREFERENCES_RECORD& record);

// Writes the 130-byte record to ini_path, whole or not at all: the 128 bytes
// of editor_command as they stand in memory, after its terminating NUL too
// (the last one is made a NUL when the field holds none). -1 when the file
// cannot be written, else 0.
int SavePreferences(const PREFERENCES_RECORD& record);

// The record as it goes to disk.
std::string EncodePreferences(const PREFERENCES_RECORD& record);
// Overwrites the record with the bytes given (at most 130); when
// editor_command then holds no NUL, its last byte is made one.
void DecodePreferences(const std::string& bytes, PREFERENCES_RECORD& record);

// Puts the shell globals back to their values at program start.
void ResetShellGlobals();

// Scans the options (-r, -s). Returns 0 to go on, or 1 after writing the
// usage text to `err`.
int ScanOptions(int argc, const char* const* argv, std::ostream& err);

// Builds the installation paths from the value of MIRTOVA (null: unset) and
// reads start_dir. A relative value is taken from start_dir. Returns 0, or 1
// after writing the installation message.
int SetUpPaths(const char* mirtova, std::ostream& err);

// Runs the splash program mvlo2 (installation bin, then PATH) when it is
// there, then discards one pending key press from a terminal on stdin.
void ShowSplash();

// Reads and discards one key press waiting on a terminal at `fd`, without
// blocking. Does nothing when `fd` is not a terminal.
void DiscardPendingKey(int fd);

// Returns 0 when resource_path is a file, else 1 after writing the message.
int CheckResourceFile(std::ostream& err);

class UI_DISPLAY;
class UI_INPUT_SOURCE;
class UI_STORAGE;

// What is wrong with the resource storage, "" when nothing is: where the file
// does not parse, or the windows asked of it that it does not hold.
std::string StorageProblem(const UI_STORAGE& storage);

// How RunShell runs: on the terminal, or on a display and input given by the
// caller (tests: the kit's headless ones).
struct SHELL_RUN_OPTIONS {
    UI_DISPLAY* display = nullptr;  // both null: the terminal
    UI_INPUT_SOURCE* input = nullptr;
    std::ostream* err = nullptr;  // standard error stream (null: std::cerr)
    // Called once the kit and the main window exist, before the main loop.
    std::function<void()> before_loop;
};

// RunShell's status when a scripted input ran out with the shell still
// running (never on a terminal). Nothing is saved then.
constexpr int kShellInputEnded = 3;

// The whole program: start-up, main loop and shutdown. Gives the exit status:
// 0 after a normal end, 1 for a usage error, a missing installation, a
// missing or damaged resource file (also one without a window the start-up
// needs), or no terminal to run on (none, of an unknown type, or one that
// cannot place the cursor).
int RunShell(int argc, const char* const* argv, const SHELL_RUN_OPTIONS& options = {});
