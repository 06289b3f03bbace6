// The CAD and DXF imports of the Radiance shell window: the window-free
// imports (rif_import.h) with the values of the window's option dialogs,
// its host and its transform offer.
#include "common/paths.h"
#include "shell/core/file_dialog.h"
#include "shell/radiance/rif_import.h"
#include "shell/radiance/rif_import_dialogs.h"
#include "shell/radiance/rif_main_window.h"
#include "shell/radiance/rif_runs.h"

namespace {

class WINDOW_IMPORT_STEPS : public RIF_IMPORT_STEPS {
public:
    explicit WINDOW_IMPORT_STEPS(RIF_MAIN_WINDOW& window) : window_(window) {}
    void ShowWarning(const std::string& text) override { window_.host->ShowWarning(text); }
    void ShowError(const std::string& text) override { window_.host->ShowError(text); }
    int Run(const std::string& program, const std::vector<std::string>& args,
            uint16_t flags) override {
        RIF_SPAWN_REQUEST request;
        request.program = program;
        request.flags = flags;
        request.args = args;
        // A program that is not installed is reported by the run; the exit
        // status of one that ran is the import's to report.
        const bool installed = !window_.host->FindProgram(program).empty();
        const RIF_SPAWN_RESULT result = RunReported(*window_.host, request, false);
        if (result.status == -1 && installed)
            window_.host->ShowError(RunErrorText(program, -1, result.output));
        return result.status;
    }
    bool OfferTransform(std::string& name) override {
        return window_.TransformScene(name, true) == 0;
    }
    void OpenControlFile(const std::string& path) override {
        window_.document.file_name = path;
        window_.OpenFile(path);
    }
    void AddScene(const std::string& name) override { window_.AddScene(name); }
    bool FileExists(const std::string& path) override { return mv::FileExists(path); }

private:
    RIF_MAIN_WINDOW& window_;
};

}  // namespace

int16_t RIF_MAIN_WINDOW::ImportCadModel(int16_t mode) {
    if (mode == kRifImportAddScene && !document.record) return 1;
    RIF_CAD_IMPORT_VALUES values;
    cad_options_dialog->GetOptions(values);
    WINDOW_IMPORT_STEPS steps(*this);
    return ::ImportCadModel(mode, cad_model_dialog->GetSelectedPath(), values, steps);
}

int16_t RIF_MAIN_WINDOW::ImportDxfModel() {
    if (!document.record) return 1;
    RIF_DXF_IMPORT_VALUES values;
    dxf_options_dialog->GetOptions(values);
    WINDOW_IMPORT_STEPS steps(*this);
    return ::ImportDxfModel(dxf_model_dialog->GetSelectedPath(), values, steps);
}
