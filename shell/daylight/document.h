// The open model of the daylight-model shell and its file commands, free of
// windows: the shell window holds one, passes the paths its file dialogs
// give, and shows what the host is asked to show.
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "shell/daylight/link_file.h"
#include "shell/daylight/model_record.h"

class KV_SHELL_HOST;

// The name of a new model that has not been saved yet.
constexpr const char* kNewFileName = "New File";
constexpr const char* kShellTitle = "KELVORANT/TAMBREXOL";

// The question before a changed model is closed or calculated.
constexpr const char* kSaveQuestionTitle = "Save File?";
constexpr const char* kSaveQuestionText = "Current file has been changed.\nDo you want to save it?";

class KV_DOCUMENT {
public:
    std::string file_path;   // as the user named it; "New File" for an unsaved new model
    int16_t model_kind = 1;  // 1 simple, 2 comprehensive
    int16_t file_kind = 1;   // 1 plain model file, 2 energy-link file
    int16_t model_open = 0;
    int16_t modified = 0;       // changed by a dialog since it was saved
    int16_t input_changed = 1;  // (re)written or opened since the last input-plot transform
    std::unique_ptr<KV_MODEL_RECORD> model;
    std::unique_ptr<TMBRX_RECORD> link;

    // "KELVORANT/TAMBREXOL - <file_path>" with a model open, else the plain title.
    std::string Caption() const;
    bool Unnamed() const { return file_path == kNewFileName; }

    // A new simple model named "New File" (after the open one was closed).
    void NewSimpleModel();

    // Opens a model file, or (any extension but ".in", compared exactly) a
    // link file and the model it names, into new records. On success they
    // replace the open model; on failure the host shows why and the open
    // model stays as it was. True when opened.
    bool OpenModel(const std::string& path, KV_SHELL_HOST& host);

    // Writes the open model (and the link file of an energy-link file); the
    // report, plot and Radiance names follow the model file's name. 1 when
    // saved or when no model is open, 0 on a failure (shown by the host;
    // the record keeps its names).
    int SaveModel(KV_SHELL_HOST& host);
    // The model file that SaveModel writes for an energy-link file: the
    // link file's name with the extension ".in", beside it.
    std::string LinkedModelPath() const;

    // Save As: the link file (energy-link file) or the model file becomes
    // `path`, then SaveModel; file_path becomes `path` when it saved. A link
    // file is not saved under a name ending in ".in" (its model is saved as
    // <name>.in beside it). 1 when saved; on 0 the record keeps its names.
    int SaveModelAs(const std::string& path, KV_SHELL_HOST& host);

    // The close question: 1 when the model may go (none open, unchanged,
    // saved on Yes, or No), 0 when it stays (Cancel, a failed save, or Yes
    // on a model that was never named, which stays open unsaved).
    int ConfirmClose(KV_SHELL_HOST& host);
    // ConfirmClose, then Close when it said 1.
    int CloseModel(KV_SHELL_HOST& host);
    // Drops the open model without asking.
    void Close();

    // The menu items and buttons by identifier, enabled or not, for the
    // open model (or none).
    std::map<std::string, bool> MenuItemStates() const;
};

// Texts of the file commands.
constexpr const char* kLinkOpeningText = "Tambrexol model opening Status is:";
constexpr const char* kModelOpeningText = "Kelvorant model opening Status is:";
constexpr const char* kSavingText = "Saving Status for TAMBREXOL file: ";
constexpr const char* kLinkAsModelText =
    "A TAMBREXOL file cannot be saved under a name ending in .in:\nits model is saved under that "
    "name.";
