#include "shell/radiance/rif_import.h"

#include "common/paths.h"
#include "common/textfile.h"
#include "shell/core/runners.h"

namespace {

std::string WithExtension(const std::string& path, const char* extension) {
    return mv::StripExtension(path) + "." + extension;
}

std::string OrDefault(const std::string& value, const std::string& path, const char* extension) {
    return value == kRifDefaultFile ? WithExtension(path, extension) : value;
}

}  // namespace

std::string CadSceneFile(const std::string& model, const RIF_CAD_IMPORT_VALUES& values) {
    return OrDefault(values.cad_scene_file, model, "rad");
}

std::string CadControlFile(const std::string& scene) { return WithExtension(scene, "rif"); }

std::string ResponsePathProblem(const std::string& what, const std::string& path) {
    if (path.find_first_not_of(" \t") == std::string::npos) return "The " + what + " is not given.";
    for (char c : path)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            return "The name of the " + what + " holds a line break or a control character.";
    if (path.front() == ' ' || path.front() == '\t' || path.back() == ' ' || path.back() == '\t')
        return "The name of the " + what + " begins or ends with a blank: \"" + path + "\".";
    return "";
}

bool CadResponseText(int16_t mode, const std::string& model, const RIF_CAD_IMPORT_VALUES& values,
                     std::string& text, std::string& problem) {
    const std::string scene = CadSceneFile(model, values);
    const bool new_file = mode != kRifImportAddScene;
    const bool energy_link = new_file && values.cad_target == 1;
    struct PATH {
        const char* what;
        const std::string& path;
        bool used;
    };
    const PATH paths[] = {{"CAD model", model, true},
                          {"material mapping file", values.cad_mapping_file, true},
                          {"target scene file", scene, true},
                          {"parameters file", values.cad_parameters_file, energy_link}};
    for (const PATH& p : paths) {
        if (!p.used) continue;
        problem = ResponsePathProblem(p.what, p.path);
        if (!problem.empty()) return false;
    }
    text = "target= 0\n";
    text += mv::StringPrintf("quiet= %d\n", values.cad_quiet);
    text += mv::StringPrintf("autoconvert= %d\n", values.cad_autoconvert);
    text += "mod= " + model + "\n";
    text += "tex= " + values.cad_mapping_file + "\n";
    text += "rad= " + scene + "\n";
    text += mv::StringPrintf("create_rif= %i\n", new_file ? values.cad_target + 1 : 0);
    if (new_file) text += "rif= " + scene + "\n";
    if (energy_link) text += "def= " + values.cad_parameters_file + "\n";
    return true;
}

RIF_DXF_FILES DxfFiles(const std::string& dxf, const RIF_DXF_IMPORT_VALUES& values) {
    return {OrDefault(values.dxf_scene_file, dxf, "rad"),
            OrDefault(values.dxf_material_file, dxf, "mat")};
}

std::vector<std::string> DxfArguments(const std::string& dxf, const RIF_DXF_IMPORT_VALUES& values) {
    const RIF_DXF_FILES files = DxfFiles(dxf, values);
    return {"-i", dxf,
            "-o", files.scene,
            "-l", files.material,
            "-r", std::to_string(values.dxf_arc_resolution)};
}

int16_t ImportCadModel(int16_t mode, const std::string& model, const RIF_CAD_IMPORT_VALUES& values,
                       RIF_IMPORT_STEPS& steps) {
    std::string text, problem, error;
    if (!CadResponseText(mode, model, values, text, problem)) {
        steps.ShowWarning(std::string(kResponseFileFailedText) + "\n" + problem);
        return 1;
    }
    if (!mv::WriteTextFileAtomic(kVexorResponseFile, text, &error)) {
        steps.ShowWarning(std::string(kResponseFileFailedText) + "\n" + error);
        return 1;
    }
    const int status = steps.Run(kVexorProgram, {kVexorResponseFile}, RUN_TEXT_SCREEN | RUN_PAUSE);
    if (status != 0) {
        if (status != -1) steps.ShowError(mv::StringPrintf("VEXOR returns errorcode %i", status));
        return static_cast<int16_t>(status);
    }
    std::string scene = CadSceneFile(model, values);
    if (mode != kRifImportAddScene) {
        steps.OpenControlFile(CadControlFile(scene));
        return 0;
    }
    // The converter ends with 0 also when it found errors and wrote nothing.
    if (!steps.FileExists(scene)) {
        steps.ShowError(mv::StringPrintf("VEXOR did not write %s.", scene.c_str()));
        return 0;
    }
    if (steps.OfferTransform(scene)) steps.AddScene(scene);
    return 0;
}

int16_t ImportDxfModel(const std::string& dxf, const RIF_DXF_IMPORT_VALUES& values,
                       RIF_IMPORT_STEPS& steps) {
    const int status = steps.Run(kDxfProgram, DxfArguments(dxf, values), RUN_TEXT_SCREEN);
    if (status != 0) {
        if (status != -1)
            steps.ShowError(mv::StringPrintf("%s returns errorcode %i", kDxfProgram, status));
        return static_cast<int16_t>(status);
    }
    RIF_DXF_FILES files = DxfFiles(dxf, values);
    if (!steps.FileExists(files.scene)) {
        steps.ShowError(mv::StringPrintf("%s did not write %s.", kDxfProgram, files.scene.c_str()));
        return 0;
    }
    steps.AddScene(files.material);
    if (steps.OfferTransform(files.scene)) steps.AddScene(files.scene);
    return 0;
}
