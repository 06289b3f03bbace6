#include "shell/daylight/cad_import.h"

#include <sys/stat.h>

#include <algorithm>

#include "common/paths.h"
#include "common/textfile.h"
#include "shell/core/runners.h"
#include "shell/daylight/document.h"
#include "shell/daylight/shell_host.h"

CAD_IMPORT_FILES CadImportFiles(const std::string& cad_model, const CAD_IMPORT_OPTIONS& options) {
    CAD_IMPORT_FILES files;
    if (options.target_in_file == kDefaultTarget)
        files.model_file = mv::StripExtension(cad_model) + ".in";
    else if (options.target == kCadTargetLink)
        files.model_file = mv::StripExtension(options.target_in_file) + ".in";
    else
        files.model_file = options.target_in_file;
    if (options.target == kCadTargetLink)
        files.link_file = mv::StripExtension(files.model_file) + ".scr";
    return files;
}

std::string CadResponseText(const std::string& cad_model, const CAD_IMPORT_OPTIONS& options,
                            const CAD_IMPORT_FILES& files) {
    std::string text = mv::StringPrintf("target= %d\nquiet= %d\nautoconvert= %d\n", options.target,
                                        options.quiet, options.autoconvert);
    text += mv::StringPrintf("mod= %s\ntex= %s\ndef= %s\nin= %s\n", cad_model.c_str(),
                             options.mapping_file.c_str(), options.parameters_file.c_str(),
                             files.model_file.c_str());
    if (options.target == kCadTargetLink)
        text += mv::StringPrintf("scr= %s\n", files.link_file.c_str());
    return text;
}

std::string ConverterOutputPath(const std::string& path, const std::string& extension) {
    const std::string slashed = mv::ToSlashes(path);
    const size_t cut = slashed.find_last_of("/:");
    const std::string dir = cut == std::string::npos ? "" : slashed.substr(0, cut + 1);
    std::string name = slashed.substr(dir.size());
    name = name.substr(0, std::min(name.find('.'), static_cast<size_t>(8)));
    std::string out = dir;
    if (!dir.empty() && !name.empty() && dir.back() != '/' && dir.back() != ':') out += '/';
    out += name;
    if (!extension.empty()) out += "." + extension;
    return out;
}

bool FILE_STAMP::operator==(const FILE_STAMP& o) const {
    if (exists != o.exists) return false;
    return !exists || (device == o.device && inode == o.inode && size == o.size &&
                       modified_ns == o.modified_ns && changed_ns == o.changed_ns);
}

FILE_STAMP StampOf(const std::string& path) {
    FILE_STAMP stamp;
    struct stat st {};
    if (stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return stamp;
    stamp.exists = true;
    stamp.device = st.st_dev;
    stamp.inode = st.st_ino;
    stamp.size = st.st_size;
    stamp.modified_ns =
        static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
    stamp.changed_ns =
        static_cast<long long>(st.st_ctim.tv_sec) * 1000000000LL + st.st_ctim.tv_nsec;
    return stamp;
}

KV_RUN_RESULT ImportCadModel(KV_DOCUMENT& doc, const std::string& cad_model,
                             const CAD_IMPORT_OPTIONS& options, KV_SHELL_HOST& host) {
    const CAD_IMPORT_FILES files = CadImportFiles(cad_model, options);
    if (!mv::WriteTextFileAtomic(kConverterResponseFile,
                                 CadResponseText(cad_model, options, files))) {
        host.ShowWarning(kResponseNotWrittenText);
        return KV_RUN_FAILED;
    }
    // The converter gives its files the extension of their type and a name
    // of at most 8 characters: the file to open is the one it writes, and
    // only when it did write it.
    const std::string written =
        options.target == kCadTargetLink
            ? ConverterOutputPath(files.link_file, kConverterLinkExtension)
            : ConverterOutputPath(files.model_file, kConverterModelExtension);
    const FILE_STAMP before = StampOf(written);

    KV_RUN_RESULT result = KV_RUN_FAILED;
    if (ProgramsInstalled(host, {kConverterProgram})) {
        KV_SPAWN_REQUEST run;
        run.program = kConverterProgram;
        run.flags = RUN_TEXT_SCREEN | RUN_PAUSE;
        run.args = {kConverterResponseFile};
        const KV_SPAWN_RESULT r = host.Spawn(run);
        if (r.status != 0) {
            host.ShowError(mv::StringPrintf("VEXOR returns errorcode %i", r.status));
        } else {
            const FILE_STAMP after = StampOf(written);
            if (!after.exists || after == before)
                host.ShowError(mv::StringPrintf(kNotConvertedText, written.c_str()));
            else if (doc.OpenModel(written, host))
                result = KV_RUN_DONE;
        }
    }
    RemoveTemporaryFile(host, kConverterResponseFile);
    return result;
}
