// The material-mapping file (.tex): the table of 100 entries, one per line
// code, and its reader and writer (shared by the shell and the converter).
//
//   -2                      format mark
//   N                       number of groups
//   code,f,f,f,f,f,M        group line (the five numbers are the modeller's)
//   code\type\material\description    M entry lines
//
// Entry fields are separated by "\" (readers also take "/", ";" and ","); the
// type word may also follow the material: code\material\type\description.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/text_scan.h"

constexpr int kMappingCodes = 100;
// Longest material or description of an entry; the reader cuts fields there.
constexpr int kMappingTextLimit = 40;

struct MAPPING_ENTRY {
    uint8_t used = 0;  // 1 when the code is defined in the mapping
    uint8_t code = 0;  // the line code, equal to the entry's index
    int16_t type = 0;  // ELEMENT_TYPE id 0-11, 0 for none
    std::string material;
    std::string description;

    bool operator==(const MAPPING_ENTRY& o) const {
        return used == o.used && code == o.code && type == o.type && material == o.material &&
               description == o.description;
    }
    bool operator!=(const MAPPING_ENTRY& o) const { return !(*this == o); }
};

// Indexed by code.
using MappingTable = std::array<MAPPING_ENTRY, kMappingCodes>;

// Every entry unused, with its index as code, no type and empty texts.
MappingTable EmptyMappingTable();

// Results of reading.
constexpr int kMappingOk = 0;
constexpr int kMappingFormatError = 1;
constexpr int kMappingCannotOpen = -1;
// Results of writing besides kMappingOk.
constexpr int kMappingCannotCreate = -1;
constexpr int kMappingWriteFailed = 1;
constexpr int kMappingRefused = 2;  // an entry that would not read back as it is

// A format error: the file line and the number of the group being read
// (1 also for errors in lines 1 and 2).
struct MappingFileError : mv::TextFileError {
    int group = 0;
};

// Reads the mapping file at `path` (found by its exact name, else without
// case) into `table`: kMappingOk, kMappingFormatError or kMappingCannotOpen.
// Only a whole, clean reading changes the table; otherwise `error` says why.
int ReadMappingFile(const std::string& path, MappingTable& table,
                    MappingFileError* error = nullptr);
// The same for text held in memory (CR LF or LF line ends).
int ParseMappingText(std::string_view text, MappingTable& table, MappingFileError* error = nullptr);

// "" when the entry is written so that it reads back unchanged; otherwise
// why not (a separator, a leading blank or a control character in a text,
// a text longer than kMappingTextLimit, a material that is a number, a type
// word in a text of an entry without type, a type outside the table).
std::string MappingEntryProblem(const MAPPING_ENTRY& entry);

// The file's text with LF line ends: one group per used code in code order,
// the k-th with the group line code,1,8,400-36k,0,0,1.
std::string FormatMappingText(const MappingTable& table);

// Writes the table to `path`, CR LF, whole or not at all: kMappingOk,
// kMappingCannotCreate (no writable directory), kMappingWriteFailed or
// kMappingRefused (an entry with a MappingEntryProblem; nothing written).
// `error` says why it failed.
int WriteMappingFile(const std::string& path, const MappingTable& table,
                     std::string* error = nullptr);
