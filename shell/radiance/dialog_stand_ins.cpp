#include "shell/radiance/dialog_stand_ins.h"

#include "shell/radiance/rif_main_window.h"

namespace {

void Centre(UIW_WINDOW* window) {
    if (UI_KIT::screen_manager) UI_KIT::screen_manager->CenterWindow(window);
}

// The options of a start-program dialog, and its output file.
void AddProgramFields(UIW_WINDOW* window, bool output) {
    window->Add(new UIW_PROMPT(2, 0, "&Options:"));
    auto* options = new UIW_STRING(14, 0, 40, "", 127);
    options->string_id = "ID_START_PRG_OPTIONS";
    window->Add(options);
    if (!output) return;
    window->Add(new UIW_PROMPT(2, 2, "O&utput file:"));
    auto* file = new UIW_STRING(14, 2, 40, "", 127);
    file->string_id = "ID_START_PRG_OUTPUT_NAME";
    window->Add(file);
}

void AddAnswerButtons(UIW_WINDOW* window) {
    window->Add(
        new UIW_BUTTON(12, 4, 10, "&OK", BTF_DEFAULT_BUTTON, OF_NO_FLAGS, nullptr, ANSWER_OK));
    window->Add(
        new UIW_BUTTON(32, 4, 10, "&Cancel", BTF_NO_FLAGS, OF_NO_FLAGS, nullptr, DIALOG_CANCEL));
}

std::string FieldText(UIW_WINDOW* window, const char* id) {
    auto* field = window->Get<UIW_STRING>(id);
    return field ? field->Text() : "";
}

}  // namespace

RIF_STAND_IN_DIALOG::RIF_STAND_IN_DIALOG(UI_WINDOW_OBJECT* owner, const std::string& title,
                                         bool ok_closes)
    : MV_STAND_IN_DIALOG(owner, title, kDialogFlags, ok_closes) {}

DLG_RIF_EDIT_VIEW::DLG_RIF_EDIT_VIEW(UI_WINDOW_OBJECT* owner)
    : RIF_STAND_IN_DIALOG(owner, "Edit View") {}
void DLG_RIF_EDIT_VIEW::FillFromView(const RIF_VIEW_ITEM&) {}
void DLG_RIF_EDIT_VIEW::StoreIntoView(RIF_VIEW_ITEM&) {}

DLG_RIF_USED_FILES::DLG_RIF_USED_FILES(UI_WINDOW_OBJECT* owner)
    : RIF_STAND_IN_DIALOG(owner, "Used Files") {}
void DLG_RIF_USED_FILES::FillFromRecord(RIF_RECORD&) {}
void DLG_RIF_USED_FILES::StoreIntoRecord(RIF_RECORD&) {}
void DLG_RIF_USED_FILES::ShowMaterials() {}
void DLG_RIF_USED_FILES::ShowIllums() {}
void DLG_RIF_USED_FILES::ShowObjects() {}

DLG_RIF_PICTURE_OPTIONS::DLG_RIF_PICTURE_OPTIONS(UI_WINDOW_OBJECT* owner)
    : RIF_STAND_IN_DIALOG(owner, "Picture Options") {}
void DLG_RIF_PICTURE_OPTIONS::FillFromRecord(const RIF_RECORD&) {}
void DLG_RIF_PICTURE_OPTIONS::StoreIntoRecord(RIF_RECORD&) {}

DLG_RIF_SIMULATION_OPTIONS::DLG_RIF_SIMULATION_OPTIONS(UI_WINDOW_OBJECT* owner)
    : RIF_STAND_IN_DIALOG(owner, "rad Options") {}
void DLG_RIF_SIMULATION_OPTIONS::GetSwitches(std::string& text) { text = " -o vga "; }

DLG_RIF_DISPLAY_OPTIONS::DLG_RIF_DISPLAY_OPTIONS(UI_WINDOW_OBJECT* owner)
    : RIF_STAND_IN_DIALOG(owner, "Display Options") {}
void DLG_RIF_DISPLAY_OPTIONS::SetMode(int16_t new_mode) { mode = new_mode; }
uint16_t DLG_RIF_DISPLAY_OPTIONS::GetOptions(std::string& text) {
    text = " ";
    return mode == RIF_EXPORT_OPTIONS ? 10 : 0;
}

DLG_RIF_ADDITIONAL_OPTIONS::DLG_RIF_ADDITIONAL_OPTIONS(UI_WINDOW_OBJECT* owner)
    : RIF_STAND_IN_DIALOG(owner, "Additional Options") {}
void DLG_RIF_ADDITIONAL_OPTIONS::FillFromRecord(RIF_RECORD*) {}
void DLG_RIF_ADDITIONAL_OPTIONS::StoreIntoRecord(RIF_RECORD*) {}

DLG_RIF_CAD_OPTIONS::DLG_RIF_CAD_OPTIONS(UI_WINDOW_OBJECT* owner)
    : RIF_STAND_IN_DIALOG(owner, "CAD Import Options", true) {}
void DLG_RIF_CAD_OPTIONS::GetOptions(RIF_CAD_IMPORT_VALUES& values) {
    values = RIF_CAD_IMPORT_VALUES();
}
void DLG_RIF_CAD_OPTIONS::ShowValues() {}
void DLG_RIF_CAD_OPTIONS::ReadValues() {}

DLG_RIF_DXF_OPTIONS::DLG_RIF_DXF_OPTIONS(UI_WINDOW_OBJECT* owner)
    : RIF_STAND_IN_DIALOG(owner, "DXF Import Options", true) {}
void DLG_RIF_DXF_OPTIONS::GetOptions(RIF_DXF_IMPORT_VALUES& values) {
    values = RIF_DXF_IMPORT_VALUES();
}
void DLG_RIF_DXF_OPTIONS::ShowValues() {}
void DLG_RIF_DXF_OPTIONS::ReadValues() {}

DLG_RIF_SKY::DLG_RIF_SKY(UI_WINDOW_OBJECT* owner) : RIF_STAND_IN_DIALOG(owner, "Sky") {}
void DLG_RIF_SKY::GetArguments(std::string& arguments, std::string& output_file) {
    arguments = "1 15 12.0 -o -6.0 -a 46.5 -m -15.0 -g 0.30 -c ";
    output_file = sky_file;
}

DLG_RIF_SITE::DLG_RIF_SITE(UI_WINDOW_OBJECT* owner) : RIF_STAND_IN_DIALOG(owner, "Site") {}
void DLG_RIF_SITE::FillFromRecord(const RIF_RECORD&) {}
void DLG_RIF_SITE::StoreIntoRecord(RIF_RECORD&) {}

DLG_RIF_ORBALIX_OPTIONS::DLG_RIF_ORBALIX_OPTIONS(UI_WINDOW_OBJECT* owner)
    : RIF_STAND_IN_DIALOG(owner, "Orbalix Options") {}
void DLG_RIF_ORBALIX_OPTIONS::GetSwitches(std::string& text) { text = " "; }

DLG_START_PRG_OPTIONS::DLG_START_PRG_OPTIONS(int16_t mode) : UI_DIALOG_SHELL(0, 0, 58, 8) {
    Add(new UIW_BORDER());
    Add(new UIW_TITLE(mode == 0 ? "Transform Options" : "Falsecolor Options"));
    AddProgramFields(this, true);
    AddAnswerButtons(this);
    Centre(this);
}

int DLG_START_PRG_OPTIONS::HandleEvent(const UI_EVENT& event) {
    if (event.type != DIALOG_CANCEL) return UI_DIALOG_SHELL::HandleEvent(event);
    UI_KIT::Post(EVENT_CLOSE);
    return event.type;
}

void DLG_START_PRG_OPTIONS::GetTexts(int16_t& code, std::string& options, std::string& output) {
    code = program_code;
    options = FieldText(this, "ID_START_PRG_OPTIONS");
    output = FieldText(this, "ID_START_PRG_OUTPUT_NAME");
}

DLG_START_PRG_OPTIONS2::DLG_START_PRG_OPTIONS2() : UI_DIALOG_SHELL(0, 0, 58, 8) {
    Add(new UIW_BORDER());
    Add(new UIW_TITLE("Program Options"));
    AddProgramFields(this, false);
    AddAnswerButtons(this);
    Centre(this);
}

int DLG_START_PRG_OPTIONS2::HandleEvent(const UI_EVENT& event) {
    if (event.type != DIALOG_CANCEL) return UI_DIALOG_SHELL::HandleEvent(event);
    UI_KIT::Post(EVENT_CLOSE);
    return event.type;
}

void DLG_START_PRG_OPTIONS2::GetTexts(int16_t& code, std::string& options) {
    code = program_code;
    options = FieldText(this, "ID_START_PRG_OPTIONS");
}

// The CAD and DXF imports from the Radiance shell.
int16_t RIF_MAIN_WINDOW::ImportCadModel(int16_t) { return 0; }
int16_t RIF_MAIN_WINDOW::ImportDxfModel() { return 0; }
