// File types and the naming of the converter's files: the directory and base
// name of a response-file path with the extension of the file type; the
// file-error texts.
#pragma once
#include <string>
#include <string_view>

namespace vexor {

struct ConverterContext;

// File types: the index into filetyp and fileext.
enum FileType {
    kFileHelp = 0,
    kFileSibling = 1,  // Radiance control file
    kFileSummary = 2,
    kFileView = 3,
    kFilePlot = 4,
    kFileModel = 5,
    kFileLink = 6,
    kFileScene = 7,
    kFileMapping = 8,
    kFileDaylightModel = 9,
    kFileParameters = 10,
};
constexpr int kFileTypes = 11;
extern const char* const filetyp[kFileTypes];
extern const char* const fileext[kFileTypes];

// File-error codes: the index into fileerr.
enum FileError {
    kFileOk = 0,
    kFileNotFound = 1,
    kFileCannotCreate = 2,
    kFileReadError = 3,
    kFileWriteError = 4,
    kFileInvalidName = 7,
    kFileInvalidPath = 8,
};
constexpr int kFileErrors = 14;
extern const char* const fileerr[kFileErrors];

// The response-file path that names files of a type ("" for types without).
const std::string& ResponsePath(const ConverterContext& ctx, int type);

// dir, a "/" when dir is not empty, does not end with ":", "/" or "\" and
// name is not empty, then name, then "." and ext when ext is not empty.
std::string setupname(const std::string& dir, const std::string& name, const std::string& ext);

// 1 when the text is a valid path (flags bit 0 set) or base name (bit 0
// clear), else 0. Invalid in both: blank " [ ] : | < > + = ; , ? * and full
// stop; in a base name also the separators "/" and "\". A path may begin
// with a drive ("C:"), "." or ".." (followed by a separator or nothing), and
// may not hold two separators in a row. An empty base name is invalid.
int chkfname(std::string_view text, int flags);

// Builds ctx.defspec, defpath and defname for a file type from its
// response-file path: the directory part up to the last "\", "/" or ":",
// the base name up to its first full stop and at most 8 characters, and the
// type's extension; "\" becomes "/". Gives the length of defspec, or 0 after
// "Invalid path name: " or "Invalid file name: " (defname is then empty).
int getfspec(ConverterContext& ctx, int type);

// Prints "Error: " + fileerr[code] + " " + name.
void fileerror(ConverterContext& ctx, int code, const std::string& name);

// Reads ctx.defspec (found by its exact name, else without case) into text;
// false after "File does not exist: ".
bool ReadSpec(ConverterContext& ctx, std::string& text);
// Writes text to ctx.defspec with CR LF line ends, replacing an existing file
// whole or not at all; false after "Cannot create file: ".
bool WriteSpec(ConverterContext& ctx, const std::string& text);

}  // namespace vexor
