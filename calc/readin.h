// READIN: reading and validating the model input file into the model state.
#pragma once
#include <string>

#include "calc/model_state.h"
#include "calc/run_context.h"

namespace mv::kelvo {

class ListReader;

// Name of the error file, in the current directory.
extern const char kErrorFileName[];
// Name of the transform-only output, in the current directory.
extern const char kInputPlotName[];

// Reads the model file run.input_name from its top (one pass), and sets the
// run's LINK_RUN and PASS_NUMBER; opens the report. The first
// failed check writes its message to KVRUNQ12.ERR and stops with kStopInvalidInput; an
// unreadable control line stops with kStopControlLine; a clean reading deletes the error
// file. Missing files and unreadable values throw RunTimeError.
void READIN(ModelState& m, RunContext& run);

// 1 when a grid of a x b nodes is larger than a surface's table, else 0.
int NODECHECK(int a, int b);

// Plot file of an energy-link pass: the input name's base name followed by
// the pass's sky number (1, 2, 4 for passes 1, 2, 3), extension "plt".
std::string LINKPLOTNAME(const std::string& input_name, int pass_number);

// The validation exit: writes the message (an empty line, then two blanks,
// the text and the numbers as I2) to the error file KVRUNQ12.ERR and stops
// with kStopInvalidInput.
[[noreturn]] void FailValidation(const std::string& text);
[[noreturn]] void FailValidation(const std::string& text, int n);
[[noreturn]] void FailValidation(const std::string& text, int n1, const std::string& middle,
                                 int n2);

// A stop whose message goes to the error file as a validation message does:
// the photometric reader's stops, `code` the text of the StopCode its
// PhotometricError carries.
[[noreturn]] void StopWithMessage(const std::string& code, const std::string& text);

// The checks of luminaire group g as read (both model types): sizes and
// positions within the model's limits, at most 1000 luminaires.
void CheckLuminaireGroup(const ModelState& m, int g);

}  // namespace mv::kelvo
