// Reading a control file into a RIF_RECORD: logical lines, the first pass
// that collects every assignment into the variable table, and the second
// pass that turns the table into record fields.
#pragma once
#include <cstddef>
#include <string>

#include "shell/radiance/rif_record.h"
#include "shell/radiance/rif_variables.h"

// A physical line holds at most this many characters (the line buffer of
// 512 bytes less its end mark); a longer one cannot be read.
constexpr size_t kRifLineSize = 512;

// The mark a continuation backslash is replaced by; SetVariable drops it.
constexpr char kRifContinuationMark = 127;

// Text read one character at a time, as from a file opened as text.
struct RIF_TEXT_STREAM {
    explicit RIF_TEXT_STREAM(const std::string& bytes) : text(bytes) {}
    const std::string& text;
    size_t pos = 0;
    int line = 0;  // line ends read so far
};

struct RIF_LINE {
    std::string text;
    int line = 0;           // the number of its first physical line, from 1
    bool too_long = false;  // a physical line was longer than the limit; the line is dropped
    bool binary = false;    // it holds control characters other than white space
};

// One logical line: carriage returns are dropped, a line end right after a
// backslash is kept and joins the next physical line, and a DOS end-of-file
// mark (Ctrl-Z) ends the text. A physical line of more than size - 1
// characters marks the line too long and is skipped with the lines it
// continues into. False at the end of the text with nothing read.
bool ReadContinuedLine(RIF_LINE& line, size_t size, RIF_TEXT_STREAM& stream);

// Takes one logical line (or the text of a directive line after the
// directive) into the table: the name, then the value with continuation
// marks dropped, runs of white space reduced to their first character (line
// breaks to a blank) and trailing white space removed. A missing value or
// an unknown name is reported and counted in the record's status.
void SetVariable(RIF_RECORD& record, RIF_VARIABLE_TABLE& table, const std::string& text, int line);

// The n-th view assignment of the view row into a new view of the record.
void ParseView(RIF_RECORD& record, const RIF_VARIABLE& row, int n);

// LOCATION: -a latitude, -o longitude, -m meridian, -g ground reflectance.
void ParseLocation(RIF_RECORD& record, const RIF_VARIABLE& row);

// Reads the text of a control file into the record (both passes), as the
// constructor does with the file's bytes. `status` is 0 afterwards, or 3 or
// more when the text was rejected.
void ReadControlData(RIF_RECORD& record, const std::string& bytes);

// The leading comment lines of a text, each with its line end ("#@orbalix"
// directives and lines with control characters left out), up to 4096
// characters; lines are read up to 510 characters, the rest of a longer one
// as the next line. Empty when the text ends inside its leading comments.
std::string DescriptionOfText(const std::string& bytes);

// DescriptionOfText of a file ("" when it cannot be read). The file is
// looked for by its name, then without regard to case.
std::string ReadDescription(const std::string& path);

// Whether a line is an energy-link directive: "#@orbalix" and white space.
bool IsDirectiveLine(const std::string& line);
