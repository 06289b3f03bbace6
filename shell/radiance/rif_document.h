// The open control file of the Radiance shell and its file commands, free of
// windows: the shell window holds one, passes the paths its file dialogs
// give and the values of its quality boxes and description, and shows what
// the host is asked to show.
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "shell/radiance/rif_record.h"

class RIF_SHELL_HOST;

constexpr const char* kRifShellTitle = "RADIANCE/ORBALIX";
// The name of a new control file that has not been saved yet.
constexpr const char* kRifNewFileName = "New File";

// The question before a changed file is closed or run.
constexpr const char* kRifSaveQuestionTitle = "Save File?";
constexpr const char* kRifSaveQuestionText =
    "Current file has been changed.\nDo you want to save it?";
constexpr const char* kRifReadErrorFormat = "Error reading file %s";

// What the close question decided.
enum RIF_CLOSE_ANSWER {
    RIF_CLOSE_GO,             // nothing open, unchanged, saved on Yes, or No
    RIF_CLOSE_STAY,           // Cancel, or Yes and the save failed
    RIF_CLOSE_SAVE_AS_FIRST,  // Yes on a file never named: Save As it; it stays open
};

class RIF_DOCUMENT {
public:
    std::string file_name = kRifNewFileName;  // path of the open file
    int16_t file_open = 0;
    int16_t modified = 0;
    int16_t energy_link = 0;  // the record's, for the enabling
    std::unique_ptr<RIF_RECORD> record;

    // "RADIANCE/ORBALIX - <file_name>" with a file open, else the plain title.
    std::string Caption() const;
    bool Unnamed() const { return file_name == kRifNewFileName; }

    // An empty record named "New File", modified (the open one is dropped).
    void New(RIF_SHELL_HOST& host);
    // Reads the file into a new record. On failure "Error reading file %s"
    // is shown and nothing is open (the record that was open is dropped
    // either way). True when opened.
    bool Open(const std::string& path, RIF_SHELL_HOST& host);
    // Writes the open file; modified is cleared when it was written and
    // stays set when the write failed (reported by the record). True when
    // written or when nothing is open.
    bool Save(RIF_SHELL_HOST& host);
    // Save under `path`; the names change only when it was written.
    bool SaveAs(const std::string& path, RIF_SHELL_HOST& host);
    // The save question on a changed file; a named file is saved on Yes.
    RIF_CLOSE_ANSWER ConfirmClose(RIF_SHELL_HOST& host);
    // Drops the open file without asking.
    void Close();

    // The values of the window's quality, variability and detail boxes and
    // its description field go into the record; a value that differs marks
    // the file modified. Nothing without an open file.
    void TakeEdits(uint16_t quality, uint16_t variability, uint16_t detail,
                   const std::string& description);
    // A change through a dialog or a list command.
    void MarkModified() {
        if (file_open) modified = 1;
    }

    // The window's menu items and controls by identifier, enabled or not.
    std::map<std::string, bool> MenuItemStates() const;
};
