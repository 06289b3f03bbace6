#include "shell/daylight/document.h"

#include "common/paths.h"
#include "kit/constants.h"
#include "shell/core/globals.h"
#include "shell/daylight/model_file.h"
#include "shell/daylight/shell_host.h"

namespace {

// The names a save changes, kept to be put back when it fails.
struct SAVED_NAMES {
    std::string in_path, out_path, plt_path, rad_path, lum_name, lumdata_path;
    std::string link_path, link_in_path;

    explicit SAVED_NAMES(const KV_DOCUMENT& d) {
        const KV_MODEL_RECORD& m = *d.model;
        in_path = m.in_path;
        out_path = m.out_path;
        plt_path = m.plt_path;
        rad_path = m.rad_path;
        lum_name = m.lum_name;
        lumdata_path = m.lumdata_path;
        if (d.link) {
            link_path = d.link->link_path;
            link_in_path = d.link->in_path;
        }
    }
    void Restore(KV_DOCUMENT& d) const {
        KV_MODEL_RECORD& m = *d.model;
        m.in_path = in_path;
        m.out_path = out_path;
        m.plt_path = plt_path;
        m.rad_path = rad_path;
        m.lum_name = lum_name;
        m.lumdata_path = lumdata_path;
        if (d.link) {
            d.link->link_path = link_path;
            d.link->in_path = link_in_path;
        }
    }
};

void ShowModelStatus(KV_SHELL_HOST& host, int16_t status, const char* text) {
    if (status == kStatusBadFormat) host.ShowWarning(kWrongFormatText);
    host.ShowFileError(status, text);
}

}  // namespace

std::string KV_DOCUMENT::Caption() const {
    return model_open ? std::string(kShellTitle) + " - " + file_path : std::string(kShellTitle);
}

void KV_DOCUMENT::NewSimpleModel() {
    model = std::make_unique<KV_MODEL_RECORD>(1);
    link.reset();
    file_path = kNewFileName;
    model_kind = 1;
    file_kind = 1;
    model_open = 1;
    modified = 0;
    input_changed = 1;
}

bool KV_DOCUMENT::OpenModel(const std::string& path, KV_SHELL_HOST& host) {
    const int16_t kind = mv::Extension(path) == ".in" ? 1 : 2;
    std::unique_ptr<TMBRX_RECORD> new_link;
    std::string model_path = path;
    if (kind == 2) {
        new_link = std::make_unique<TMBRX_RECORD>();
        new_link->ReadLinkFile(path);
        if (new_link->status != kStatusOk) {
            host.ShowFileError(new_link->status, kLinkOpeningText);
            return false;
        }
        model_path = new_link->in_path;
    }
    auto new_model = std::make_unique<KV_MODEL_RECORD>(1);
    new_model->ReadModelFile(model_path);
    if (new_model->status != kStatusOk) {
        ShowModelStatus(host, new_model->status, kModelOpeningText);
        return false;
    }
    model = std::move(new_model);
    link = std::move(new_link);
    file_path = path;
    file_kind = kind;
    model_kind = model->model_kind;
    modified = 0;
    model_open = 1;
    input_changed = 1;
    return true;
}

int KV_DOCUMENT::SaveModel(KV_SHELL_HOST& host) {
    if (!model_open || !model) return 1;
    const SAVED_NAMES saved(*this);
    KV_MODEL_RECORD& m = *model;
    if (file_kind == 2) {
        if (!link) return 0;
        // The model is saved beside its link file, and the link file names it.
        m.in_path = LinkedModelPath();
        link->in_path = m.in_path;
    }
    const std::string stem = mv::StripExtension(m.in_path);
    m.out_path = stem + ".out";
    m.plt_path = stem + ".plt";
    m.rad_path = stem + ".rad";
    m.lum_name = mv::BaseName(stem) + ".lum";
    m.lumdata_path = mv::JoinPath(mv::JoinPath(root_dir, "lumdata"), m.lum_name);

    // The model first: a link file never names a model that was not written.
    m.WriteModelFile();
    if (m.status != kStatusOk) {
        if (m.status == kStatusNoLuminaire) host.ShowError(kNoLuminaireText);
        host.ShowFileError(m.status, kSavingText);
        saved.Restore(*this);
        return 0;
    }
    if (file_kind == 2) {
        link->WriteLinkFile();
        if (link->status != kStatusOk) {
            host.ShowFileError(link->status, kSavingText);
            saved.Restore(*this);
            return 0;
        }
    }
    modified = 0;
    input_changed = 1;
    return 1;
}

std::string KV_DOCUMENT::LinkedModelPath() const {
    return link ? mv::StripExtension(link->link_path) + ".in" : "";
}

int KV_DOCUMENT::SaveModelAs(const std::string& path, KV_SHELL_HOST& host) {
    if (!model_open || !model) return 0;
    if (file_kind == 2 && mv::Extension(path) == ".in") {
        host.ShowError(kLinkAsModelText);
        return 0;
    }
    const SAVED_NAMES saved(*this);
    if (file_kind == 2 && link)
        link->link_path = path;
    else
        model->in_path = path;
    if (!SaveModel(host)) {
        saved.Restore(*this);
        return 0;
    }
    file_path = path;
    return 1;
}

int KV_DOCUMENT::ConfirmClose(KV_SHELL_HOST& host) {
    if (!model_open || !modified) return 1;
    switch (host.AskSaveChanges()) {
    case ANSWER_YES:
        if (Unnamed()) return 0;
        return SaveModel(host);
    case ANSWER_NO:
        return 1;
    default:
        return 0;
    }
}

int KV_DOCUMENT::CloseModel(KV_SHELL_HOST& host) {
    if (!ConfirmClose(host)) return 0;
    Close();
    return 1;
}

void KV_DOCUMENT::Close() {
    model.reset();
    link.reset();
    model_open = 0;
    modified = 0;
}

std::map<std::string, bool> KV_DOCUMENT::MenuItemStates() const {
    static const char* const kSimpleItems[] = {"KV_OPT_EDIT_LUMINAIRES", "KV_OPT_EDIT_GEOMETRY",
                                               "KV_OPT_EDIT_MATERIALS"};
    static const char* const kLinkItems[] = {"KV_OPT_RUN_TMBRX", "KV_OPT_EDIT_LIGHTING_SYS",
                                             "KV_OPT_EDIT_OCCUPANCY"};
    static const char* const kNonLinkItems[] = {"KV_OPT_RUN_KELVO", "KV_RUN_KELVO_BUTTON",
                                                "KV_OPT_VISUALIZATION", "KV_OPT_VIEW_OUTPUT",
                                                "KV_OPT_VIEW_OUTPUT_OPTIONS"};
    static const char* const kOpenItems[] = {"KV_OPT_CLOSE_MODEL",
                                             "KV_OPT_SAVE_MODEL",
                                             "KV_OPT_SAVE_MODEL_AS",
                                             "KV_OPT_LOAD_PARAMETERS",
                                             "KV_OPT_SAVE_PARAMETERS_AS",
                                             "KV_OPT_EDIT",
                                             "KV_OPT_VIEW",
                                             "KV_SAVE_FILE_BUTTON",
                                             "KV_INPUT_PLOT_BUTTON",
                                             "KV_RUN_KELVO_BUTTON",
                                             "KV_OUTPUT_PLOT_BUTTON",
                                             "KV_OPT_CALCULATE"};
    std::map<std::string, bool> states;
    if (!model_open || !model) {
        for (const char* name : kOpenItems) states[name] = false;
        return states;
    }
    for (const char* name : kSimpleItems) states[name] = model_kind == 1;
    states["KV_OPT_VIEW_OUTPUT"] = model->pelnor != 0;
    states["KV_OPT_VIEW_OUTPUT_OPTIONS"] = model->pelnor != 0;
    states["KV_OPT_VISUALIZATION"] = model->ivisu != 0;
    for (const char* name : kLinkItems) states[name] = file_kind == 2;
    // A plain model after an energy-link file gets its calculation back.
    if (file_kind == 2) {
        for (const char* name : kNonLinkItems) states[name] = false;
    } else {
        states["KV_OPT_RUN_KELVO"] = true;
    }
    for (const char* name : kOpenItems) states[name] = true;
    return states;
}
