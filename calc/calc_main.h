// CALCMAIN: the command line, the passes and the exit status of kelvoqxa.
#pragma once
#include <string>
#include <vector>

#include "calc/model_state.h"
#include "calc/run_context.h"

namespace mv::kelvo {

// Runs the calculation for the command line args (args[0] the program's
// name) and gives the exit status: 0, 1 (usage), 2 (a file that cannot be
// read or written), 255 (a stop).
int CalcMain(const std::vector<std::string>& args);

// INITCONST: the constants shared by every module, and the run state that
// starts at 0.
void INITCONST(ModelState& m, RunContext& run);

}  // namespace mv::kelvo
