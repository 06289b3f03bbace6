// The CAD and DXF imports of the Radiance shell, free of windows: the
// converter's response file vexor.cfg and the DXF converter's arguments from
// the values of the import option dialogs, the runs, and what the shell
// then opens or adds. The window hands in the chosen file and the values
// and does the showing through RIF_IMPORT_STEPS.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// A scene or material file named after the imported model.
constexpr const char* kRifDefaultFile = "(default)";
constexpr const char* kVexorResponseFile = "vexor.cfg";
constexpr const char* kVexorProgram = "vexor25";
constexpr const char* kDxfProgram = "pravik";
constexpr const char* kResponseFileFailedText = "Cannot write response file for VEXOR conversion.";

// The values of the CAD import options dialog.
struct RIF_CAD_IMPORT_VALUES {
    int16_t cad_target = 0;  // 0 Radiance control file, 1 with energy-link lines
    int16_t cad_quiet = 0;
    int16_t cad_autoconvert = 1;
    std::string cad_scene_file = kRifDefaultFile;
    std::string cad_mapping_file;
    std::string cad_parameters_file;
};

// The values of the DXF import options dialog.
struct RIF_DXF_IMPORT_VALUES {
    std::string dxf_scene_file = kRifDefaultFile;
    std::string dxf_material_file = kRifDefaultFile;
    uint16_t dxf_arc_resolution = 32;
};

// The CAD import's modes.
constexpr int16_t kRifImportNewFile = 0;   // a new control file
constexpr int16_t kRifImportAddScene = 1;  // the scene into the open file

// The scene the converter writes: the scene file of the values, or for
// "(default)" the model's path with the extension "rad".
std::string CadSceneFile(const std::string& model, const RIF_CAD_IMPORT_VALUES& values);
// The control file the converter writes beside a scene: its extension "rif".
std::string CadControlFile(const std::string& scene);

// Why a path cannot be one line of the response file (a line break or
// another control character in it, blanks at its ends, which the converter
// drops, or nothing at all); "" when it can. `what` names it in the text.
std::string ResponsePathProblem(const std::string& what, const std::string& path);

// The text of vexor.cfg ("\n" line ends) for an import in `mode`: false
// with the reason in `problem` when a path cannot stand on its line.
bool CadResponseText(int16_t mode, const std::string& model, const RIF_CAD_IMPORT_VALUES& values,
                     std::string& text, std::string& problem);

// The files the DXF converter writes: "(default)" names them after the
// drawing, with the extensions "rad" and "mat".
struct RIF_DXF_FILES {
    std::string scene;
    std::string material;
};
RIF_DXF_FILES DxfFiles(const std::string& dxf, const RIF_DXF_IMPORT_VALUES& values);
// Its arguments: -i drawing -o scene -l material -r resolution, every path
// one argument.
std::vector<std::string> DxfArguments(const std::string& dxf, const RIF_DXF_IMPORT_VALUES& values);

// What an import asks of the shell window.
class RIF_IMPORT_STEPS {
public:
    virtual ~RIF_IMPORT_STEPS() = default;
    virtual void ShowWarning(const std::string& text) = 0;
    virtual void ShowError(const std::string& text) = 0;
    // Runs a program with its arguments (RUN_TEXT_SCREEN ... flags) and gives
    // its exit status; -1 when it could not be started, which the step has
    // reported.
    virtual int Run(const std::string& program, const std::vector<std::string>& args,
                    uint16_t flags) = 0;
    // The transform offer of a scene ("Transform Scene File?"): true when
    // `name`, or the transformed file that has replaced it, is to be added.
    virtual bool OfferTransform(std::string& name) = 0;
    // Opens a control file in place of the open one, without asking.
    virtual void OpenControlFile(const std::string& path) = 0;
    // Adds a scene to the open file, shows it and marks the file changed.
    virtual void AddScene(const std::string& name) = 0;
    // Whether a file is there.
    virtual bool FileExists(const std::string& path) = 0;
};

// Writes vexor.cfg in the current directory, runs the converter on it and
// opens the control file it wrote (new-file mode) or offers the transform
// of its scene and adds it (add-scene mode). Gives the converter's exit
// status, or 1 when the response file could not be written.
int16_t ImportCadModel(int16_t mode, const std::string& model, const RIF_CAD_IMPORT_VALUES& values,
                       RIF_IMPORT_STEPS& steps);

// Runs the DXF converter on the drawing; after a clean run adds the material
// file, then offers the transform of the scene and adds it. Gives the
// converter's exit status.
int16_t ImportDxfModel(const std::string& dxf, const RIF_DXF_IMPORT_VALUES& values,
                       RIF_IMPORT_STEPS& steps);
