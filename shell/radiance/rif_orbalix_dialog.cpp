#include "shell/radiance/rif_orbalix_dialog.h"

#include <new>

#include "common/paths.h"
#include "common/textfile.h"
#include "shell/core/file_dialog.h"
#include "shell/core/message_boxes.h"
#include "shell/radiance/rif_dialog_util.h"

namespace {

const char* const GRP_WHICH = "GRP_OXK_RAD_WHICH_WS";
const char* const ID_NUMBER = "ID_RIF_OXK_WSNUMBER";
const char* const ID_SUMMARY = "ID_OXL_OUTPUT_FILE";
const std::vector<std::string> kWhichTexts = {"all work surfaces", "selected work surface"};
const FILE_FILTER_RECORD kSummaryFilters[] = {{"Energy Summary Files (*.sum)", "*.sum"}, {"", ""}};
constexpr int kSummaryHelp = 53;

struct CHECK_FIELD {
    const char* id;
    int16_t DLG_RIF_ORBALIX_OPTIONS::*field;
    const char* word;
};
const CHECK_FIELD kChecks[] = {
    {"ID_OXK_OPERATE_SILENTLY", &DLG_RIF_ORBALIX_OPTIONS::ox_silent, "-s "},
    {"ID_OXK_TAKE_NO_ACTION", &DLG_RIF_ORBALIX_OPTIONS::ox_no_action, "-n "},
    {"ID_OXK_OPERATE_FORCERUN", &DLG_RIF_ORBALIX_OPTIONS::ox_force, "-f "},
    {"ID_OXK_EXPLICATE_VARIABLES", &DLG_RIF_ORBALIX_OPTIONS::ox_explicate, "-e "},
    {"ID_OXK_RAD_NO_WARN", &DLG_RIF_ORBALIX_OPTIONS::ox_no_warn, "-w "},
    {"ID_OXK_RAD_DO_POSTPROC", &DLG_RIF_ORBALIX_OPTIONS::ox_postprocess, "-2 "}};

}  // namespace

std::string SummaryBaseName(const std::string& path) { return mv::StripExtension(path); }

DLG_RIF_ORBALIX_OPTIONS::DLG_RIF_ORBALIX_OPTIONS(UI_WINDOW_OBJECT* owner_window)
    : MV_DIALOG(owner_window, "DLG_RIF_ORBALIX_OPTIONS", kDialogFlags) {
    summary_dialog_ = new (std::nothrow)
        DIRECTORY_SERVICE(this, kSummaryFilters, "Select Summary Output File", FILE_NO_WILDCARDS);
    if (!summary_dialog_) {
        ShowErrorBox(kRifDialogMemoryText);
        return;
    }
    summary_dialog_->help_context = kSummaryHelp;
    WriteControls();
}

DLG_RIF_ORBALIX_OPTIONS::~DLG_RIF_ORBALIX_OPTIONS() { DeleteKeptDialog(summary_dialog_); }

bool DLG_RIF_ORBALIX_OPTIONS::CheckFields() {
    const uint16_t which = GetRadioByText(this, ox_work_surface ? 1 : 0, GRP_WHICH, kWhichTexts);
    if (which == 1 && !CheckFieldRanges(this, {{ID_NUMBER, "Work surface", 1, 999}})) return false;
    const std::string summary = TrimBlanks(GetTextField(this, ox_summary_file, ID_SUMMARY));
    if (summary.find_first_of(" \t") != std::string::npos)
        return RefuseField(this, ID_SUMMARY, "Summary file must be a name without blanks.");
    return true;
}

int DLG_RIF_ORBALIX_OPTIONS::HandleEvent(const UI_EVENT& event) {
    switch (event.type) {
    case DIALOG_OK:
        if (!CheckFields()) return event.type;
        ReadControls();
        return SendCompletionEvent();
    case DIALOG_CANCEL:
        UI_KIT::Post(EVENT_CLOSE);
        return event.type;
    case RIF_ORBALIX_SUMMARY_FILE:
        if (BrowseForPath(summary_dialog_, event.type, this, ID_SUMMARY))
            ox_summary_file = GetTextField(this, ox_summary_file, ID_SUMMARY);
        return event.type;
    case EVENT_CREATE: {
        const int result = MV_DIALOG::HandleEvent(event);
        WriteControls();
        return result;
    }
    default:
        return MV_DIALOG::HandleEvent(event);
    }
}

void DLG_RIF_ORBALIX_OPTIONS::ReadControls() {
    for (const CHECK_FIELD& c : kChecks)
        this->*c.field = static_cast<int16_t>(IsCheckBoxSelected(this, c.id));
    const uint16_t which = GetRadioByText(this, ox_work_surface ? 1 : 0, GRP_WHICH, kWhichTexts);
    ox_work_surface = which == 1 ? GetIntegerField(this, ox_work_surface, ID_NUMBER) : 0;
    ox_summary_file = TrimBlanks(GetTextField(this, ox_summary_file, ID_SUMMARY));
}

void DLG_RIF_ORBALIX_OPTIONS::WriteControls() {
    SetRadioByText(this, ox_work_surface != 0 ? 1 : 0, GRP_WHICH, kWhichTexts);
    for (const CHECK_FIELD& c : kChecks)
        SetCheckBox(this, static_cast<uint16_t>(this->*c.field), c.id);
    if (ox_work_surface != 0) SetIntegerField(this, ox_work_surface, ID_NUMBER);
    SetTextField(this, ox_summary_file, ID_SUMMARY);
}

void DLG_RIF_ORBALIX_OPTIONS::GetSwitches(std::string& text) {
    text = " ";
    for (const CHECK_FIELD& c : kChecks)
        if (this->*c.field) text += c.word;
    if (ox_work_surface != 0) text += mv::StringPrintf("-ws %d ", ox_work_surface);
    if (!ox_summary_file.empty()) text += " -o " + SummaryBaseName(ox_summary_file);
}
