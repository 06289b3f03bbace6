// The sunshine-probability run: direct prepares an intermediate file from a
// parameters file, vandix3 combines it with a TRY weather data file into a
// .ssp file. Both read fixed response files in the current directory:
//
//   direct.tmp                     vandix.tmp
//   2.00                           2.00
//   <parameters file>              <a> <b>        input-type codes
//   direct1.tmp                    <output values index + 1>
//                                  direct1.tmp
//                                  <TRY weather file>
//                                  <.ssp output file>
//                                  <conversion factor, six decimals>
//                                  <start> <stop>
#pragma once
#include <cstdint>
#include <string>

class UI_WINDOW_OBJECT;

// What the sunshine-probability dialog's OK stores and the run reads.
struct SSP_FILE_VALUES {
    std::string output_file;      // the .ssp file to make
    std::string weather_file;     // the TRY weather data file
    std::string parameters_file;  // a parameters file (.def)
    uint16_t input_type = 0;      // list position 0-2
    uint16_t output_values = 0;   // list position
    uint16_t start_position = 1;
    uint16_t stop_position = 10;
    float conversion_factor = 1.0f;

    bool operator==(const SSP_FILE_VALUES& o) const {
        return output_file == o.output_file && weather_file == o.weather_file &&
               parameters_file == o.parameters_file && input_type == o.input_type &&
               output_values == o.output_values && start_position == o.start_position &&
               stop_position == o.stop_position && conversion_factor == o.conversion_factor;
    }
};

// The response files' names, and the intermediate file direct writes.
extern const char* const kDirectResponseFile;  // "direct.tmp"
extern const char* const kVandixResponseFile;  // "vandix.tmp"
extern const char* const kDirectOutputFile;    // "direct1.tmp"

// The texts of the response files, with LF line ends (written CR LF).
std::string DirectTmpText(const SSP_FILE_VALUES& values);
std::string VandixTmpText(const SSP_FILE_VALUES& values);

// Why the values cannot go into the response files ("" when they can): a
// path with a line break would add lines that the programs read, and a
// conversion factor that is no finite number cannot be written.
std::string SunshineValuesProblem(const SSP_FILE_VALUES& values);

// The run, in the current directory: direct.tmp, then direct (the text
// screen is left on), then vandix.tmp and vandix3 on the same text screen
// with "pause". Gives 0 after a complete run, 1 when the values are refused
// or a response file cannot be written (each with an error box), else the
// non-zero status of direct (the screen is given back first) or the status
// of vandix3.
int16_t RunSunshinePrograms(const SSP_FILE_VALUES& values, UI_WINDOW_OBJECT* owner);
