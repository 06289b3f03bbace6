#include "converter/file_naming.h"

#include <algorithm>

#include "common/paths.h"
#include "common/textfile.h"
#include "converter/context.h"

namespace vexor {

const char* const filetyp[kFileTypes] = {
    "Help ",
    "Sibling ",
    "Summary ",
    "View file",
    "Plotfile",
    "Model",
    "TAMBREXOL input file",
    "RADIANCE scene file",
    "Materials mapping file",
    "KELVORANT input file",
    "Parameters file",
};
const char* const fileext[kFileTypes] = {"DOC", "RIF", "DES", "V",  "PLO", "mod",
                                         "SCR", "rad", "tex", "in", "def"};

const char* const fileerr[kFileErrors] = {
    "OK",
    "File does not exist: ",
    "Cannot create file: ",
    "Error reading file: ",
    "Error writing file: ",
    "Error closing file: ",
    "File exceeds memory allocation: ",
    "Invalid file name: ",
    "Invalid path name: ",
    "Invalid file mask: ",
    "Disk/Drive error: ",
    "Disk full: ",
    "Directory full: ",
    "No data - file end: ",
};

const std::string& ResponsePath(const ConverterContext& ctx, int type) {
    static const std::string none;
    switch (type) {
    case kFileSibling:
        return ctx.acriffile;
    case kFileView:
    case kFileScene:
        return ctx.acradfile;
    case kFileModel:
        return ctx.acmodfile;
    case kFileLink:
        return ctx.actmbrxfile;
    case kFileMapping:
        return ctx.actexfile;
    case kFileDaylightModel:
        return ctx.ackvfile;
    case kFileParameters:
        return ctx.acdeffile;
    default:
        return none;
    }
}

namespace {

bool IsSeparator(char c) { return c == '/' || c == '\\'; }

// Characters that neither a directory nor a base name may hold.
constexpr std::string_view kInvalid = " \"[]:|<>+=;,?*.";

// Length of a leading drive, "." or ".." that a path may begin with.
size_t PathPrefix(std::string_view p) {
    if (p.size() >= 2 && p[1] == ':' &&
        ((p[0] >= 'A' && p[0] <= 'Z') || (p[0] >= 'a' && p[0] <= 'z')))
        return 2;
    for (std::string_view dots : {"..", "."})
        if (p.substr(0, dots.size()) == dots &&
            (p.size() == dots.size() || IsSeparator(p[dots.size()])))
            return dots.size();
    return 0;
}

}  // namespace

std::string setupname(const std::string& dir, const std::string& name, const std::string& ext) {
    std::string dst = dir;
    if (!dir.empty() && !name.empty() && dir.back() != ':' && !IsSeparator(dir.back())) dst += '/';
    dst += name;
    if (!ext.empty()) dst += "." + ext;
    return dst;
}

int chkfname(std::string_view text, int flags) {
    if (!(flags & 1)) {
        if (text.empty()) return 0;
        for (char c : text)
            if (IsSeparator(c) || kInvalid.find(c) != std::string_view::npos) return 0;
        return 1;
    }
    text.remove_prefix(PathPrefix(text));
    for (size_t i = 0; i < text.size(); ++i) {
        if (IsSeparator(text[i])) {
            if (i + 1 < text.size() && IsSeparator(text[i + 1])) return 0;
        } else if (kInvalid.find(text[i]) != std::string_view::npos) {
            return 0;
        }
    }
    return 1;
}

int getfspec(ConverterContext& ctx, int type) {
    const std::string& src = ResponsePath(ctx, type);
    ctx.defspec = src;
    const size_t cut = src.find_last_of("\\/:");
    ctx.defpath = cut == std::string::npos ? "" : src.substr(0, cut + 1);
    const std::string rest = src.substr(ctx.defpath.size());
    ctx.defname = rest.substr(0, std::min(rest.find('.'), size_t{8}));
    if (!chkfname(ctx.defpath, 1)) {
        fileerror(ctx, kFileInvalidPath, ctx.defpath);
        ctx.defname.clear();
        return 0;
    }
    if (!chkfname(ctx.defname, 0)) {
        fileerror(ctx, kFileInvalidName, ctx.defname);
        ctx.defname.clear();
        return 0;
    }
    ctx.defpath = mv::ToSlashes(ctx.defpath);
    ctx.defspec = setupname(ctx.defpath, ctx.defname, fileext[type]);
    return static_cast<int>(ctx.defspec.size());
}

void fileerror(ConverterContext& ctx, int code, const std::string& name) {
    ctx.Emessage(std::string(fileerr[code]) + " " + name);
}

bool ReadSpec(ConverterContext& ctx, std::string& text) {
    const std::string found = mv::ResolveCaseInsensitive(ctx.defspec);
    if (found.empty() || !mv::IsRegularFile(found) || !mv::ReadFileBytes(found, text)) {
        fileerror(ctx, kFileNotFound, ctx.defspec);
        return false;
    }
    return true;
}

bool WriteSpec(ConverterContext& ctx, const std::string& text) {
    if (!mv::WriteTextFileAtomic(ctx.defspec, text)) {
        fileerror(ctx, kFileCannotCreate, ctx.defspec);
        return false;
    }
    return true;
}

}  // namespace vexor
