// The response file (vexor.cfg) that the shells write for a conversion: one
// value a line, each line a key word and a value; the key words are skipped
// and the values taken by line position:
//
//   target=  0 Radiance, 1 daylight model, 2 energy-link daylight model
//   quiet=  autoconvert=  mod=  tex=
//   Radiance:      rad=  create_rif=  [rif= when create_rif is not 0]
//                  [def= when create_rif is 2]
//   daylight:      def=  in=  [scr= for the energy-link target]
#pragma once
#include <string>
#include <string_view>

namespace vexor {

struct ConverterContext;

// Fills the response-file fields of ctx from the text: 0, or 1 for a target
// other than 0, 1 or 2 or a line whose value should be a number and is not.
// A line that is missing leaves its value as it was. A path is the whole
// value after the key word, so a path with blanks is later refused by name.
int ParseResponseText(ConverterContext& ctx, std::string_view text);

// getInput: reads the response file at `path`; 0, 1 (as ParseResponseText),
// or -1 when the file cannot be read.
int getInput(ConverterContext& ctx, const std::string& path);

}  // namespace vexor
