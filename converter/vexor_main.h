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

// Removes the output files of the same names as the conversion is to write,
// so that none stays behind looking like its result.
void RemoveOldOutput(ConverterContext& ctx);

// What a conversion does once its files are loaded: the old output files
// removed, the parameters file of the response file read, then nothing
// more when an input file was missing or damaged; otherwise the Radiance or
// the daylight conversion; last, a version-1 parameters file rewritten when
// the response file asks for it.
void RunConversion(ConverterContext& ctx);

}  // namespace vexor
