// The converter's entry: exit statuses, the order of loading and the run.
#pragma once
#include <string>
#include <vector>

namespace vexor {

struct ConverterContext;

// Exit statuses of vexor25.
constexpr int kExitOk = 0;
constexpr int kExitUsage = 14;
constexpr int kExitNotInstalled = 15;
constexpr int kExitBadResponse = 16;
constexpr int kExitNoDefaults = 18;

// Runs the converter for the command line args (args[0] the program's name)
// with `mirtova` the value of the variable MIRTOVA (nullptr: unset); gives
// the exit status.
int VexorMain(ConverterContext& ctx, const std::vector<std::string>& args, const char* mirtova);

// What a conversion does once its files are loaded: nothing when an input
// file was missing or damaged; otherwise the material database is read, the
// lines are linked into planes and their mapping is checked. 1 when all of
// it passed.
int RunConversion(ConverterContext& ctx);

}  // namespace vexor
