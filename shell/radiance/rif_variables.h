// The table of the 32 control-file variables the reader knows: names, the
// shortest abbreviation of each, and the assignments met while a file is read.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

class RIF_RECORD;

// Rows in table order.
enum RIF_VARIABLE_ROW {
    RIF_VAR_OBJECTS,
    RIF_VAR_SCENE,
    RIF_VAR_MATERIALS,
    RIF_VAR_ILLUM,
    RIF_VAR_MKILLUM,
    RIF_VAR_RENDER,
    RIF_VAR_OCONV,
    RIF_VAR_PFILT,
    RIF_VAR_VIEW,
    RIF_VAR_ZONE,
    RIF_VAR_QUALITY,
    RIF_VAR_OCTREE,
    RIF_VAR_PICTURE,
    RIF_VAR_AMBFILE,
    RIF_VAR_OPTFILE,
    RIF_VAR_EXPOSURE,
    RIF_VAR_RESOLUTION,
    RIF_VAR_UP,
    RIF_VAR_INDIRECT,
    RIF_VAR_DETAIL,
    RIF_VAR_PENUMBRAS,
    RIF_VAR_VARIABILITY,
    RIF_VAR_REPORT,
    RIF_VAR_LOCATION,
    RIF_VAR_TURBIDITY,
    RIF_VAR_WORKSURFACE,
    RIF_VAR_WORKTIME_SCHEDULE,
    RIF_VAR_LIGHTING_SYS,
    RIF_VAR_SHADING_SYS,
    RIF_VAR_SUNSHINE_PROB,
    RIF_VAR_HOLIDAYS,
    RIF_VAR_REF_POINTS,
    RIF_VARIABLE_COUNT
};

struct RIF_VARIABLE {
    const char* name = "";
    int min_length = 0;
    std::vector<std::string> values;  // the text of each assignment, in file order
    std::vector<int> lines;           // the line each assignment began on
    int assign_count() const { return static_cast<int>(values.size()); }
};

// The table of one reading.
struct RIF_VARIABLE_TABLE {
    RIF_VARIABLE_TABLE();
    RIF_VARIABLE rows[RIF_VARIABLE_COUNT];
};

// The row a name in the file stands for: at least the row's min_length
// characters long and equal to the first characters of its name (case
// counts); the first such row in table order. -1 when none matches.
int MatchVariable(const std::string& name);

// The n-th assignment (from 0), or null when n is out of range.
const std::string* NthValue(const RIF_VARIABLE& row, int n);

// Every assignment joined by blanks into one.
void JoinValues(RIF_VARIABLE& row);

// The value of a variable that takes one: the last assignment, with a
// warning and the value used when there were several.
std::string SingleValue(const RIF_VARIABLE& row, const RIF_RECORD& record);

// LOW 0, MEDIUM 1, HIGH 2: the value must be a prefix of its word, without
// regard to case; anything else is reported and gives 0.
uint16_t QualityValue(const RIF_VARIABLE& row, const RIF_RECORD& record);

// TRUE 1, FALSE 0, read the same way.
int16_t BooleanValue(const RIF_VARIABLE& row, const RIF_RECORD& record);
