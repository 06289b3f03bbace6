#include "shell/daylight/general_parameters_dialog.h"

#include "kit/storage.h"
#include "shell/daylight/model_dialog_limits.h"

namespace {

const std::vector<std::string> kAccuracyButtons = {"ACC_LOW", "ACC_MEDIUM", "ACC_HIGH",
                                                   "ACC_USER_DEFINED"};
const std::vector<std::string> kAccuracyFields = {"ACC_NODE_DIST", "ACC_NUM_NODES", "ACC_NUM_ITER"};
constexpr size_t kTitleLimit = 127;  // title holds 127 characters
constexpr int kPresetRows = 4;

bool IsPreset(int row) { return row >= 0 && row < kPresetRows; }

}  // namespace

const std::vector<std::string>& DLG_KV_GENERAL_PARAMETERS::ReportTexts() {
    static const std::vector<std::string> texts = {"No Report", "Only work surfaces",
                                                   "All surfaces"};
    return texts;
}

const std::vector<std::string>& DLG_KV_GENERAL_PARAMETERS::AccuracyTexts() {
    static const std::vector<std::string> texts = {"Low", "Medium", "High", "User defined:"};
    return texts;
}

const std::vector<FIELD_RANGE>& DLG_KV_GENERAL_PARAMETERS::Ranges() {
    using namespace kv_limits;
    static const std::vector<FIELD_RANGE> ranges = {
        {"ACC_NUM_NODES", "Number of nodes", 1, kMaxNodes},
        {"ACC_NUM_ITER", "Number of iterations", 1, kMaxIterations},
        {"ACC_NODE_DIST", "Node spacing", kMinLength, kMaxLength},
        {"ID_KV_MODEL_NAME", "Model name", 0, kTitleLimit}};
    return ranges;
}

DLG_KV_GENERAL_PARAMETERS::DLG_KV_GENERAL_PARAMETERS(UI_WINDOW_OBJECT* owner)
    : MV_DIALOG(owner, "DLG_KV_GENERAL_PARAMETERS", kDialogFlags) {
    // The target group is not used: never shown, never read.
    if (auto* target = Get<UIW_GROUP>("GRP_KV_TARGET")) {
        Subtract(target);
        delete target;
    }
    UI_STORAGE::RegisterUserFunction("AccuracyAutomatic", PostsProgramEvent(KV_ACCURACY_PRESET));
    UI_STORAGE::RegisterUserFunction("AccuracyUserDefined",
                                     PostsProgramEvent(KV_ACCURACY_USER_DEFINED));
}

DLG_KV_GENERAL_PARAMETERS::~DLG_KV_GENERAL_PARAMETERS() = default;

int DLG_KV_GENERAL_PARAMETERS::HandleEvent(const UI_EVENT& event) {
    switch (event.type) {
    case DIALOG_OK:
        if (!CheckFieldRanges(this, Ranges())) return event.type;  // stays open
        return SendCompletionEvent();
    case DIALOG_CANCEL:
        UI_KIT::Post(EVENT_CLOSE);
        return event.type;
    case KV_ACCURACY_PRESET:
    case KV_ACCURACY_USER_DEFINED:
        ShowPreset();
        SetControlsEnabled(this, kAccuracyFields, event.type == KV_ACCURACY_USER_DEFINED);
        return event.type;
    case EVENT_CREATE: {
        int result = MV_DIALOG::HandleEvent(event);
        SelectAccuracy();
        return result;
    }
    default:
        return MV_DIALOG::HandleEvent(event);
    }
}

void DLG_KV_GENERAL_PARAMETERS::FillFromModel(const KV_MODEL_RECORD& model) {
    m_.link_run = static_cast<uint16_t>(model.link_run);
    m_.spacing = model.nodes_density;
    m_.plot = static_cast<uint16_t>(model.pelnor);
    m_.visualization = static_cast<uint16_t>(model.ivisu);
    m_.accuracy = model.iaccuracy;
    m_.report = model.iwrite;
    if (m_.accuracy == 3) accuracy_presets[3] = {model.max_nodes, model.numit, model.nodes_density};
    if (IsPreset(m_.accuracy)) {
        const ACCURACY_PRESET& row = accuracy_presets[m_.accuracy];
        m_.nodes = row.nodes;
        m_.iterations = row.iterations;
        m_.spacing = row.spacing;
    } else {
        // An accuracy with no row: the model's own values, kept unless changed.
        m_.nodes = model.max_nodes;
        m_.iterations = model.numit;
    }
    m_.title = model.title;
    WriteControls();
}

void DLG_KV_GENERAL_PARAMETERS::StoreIntoModel(KV_MODEL_RECORD& model) {
    ReadControls();
    model.link_run = static_cast<int16_t>(m_.link_run);
    model.nodes_density = m_.spacing;
    model.pelnor = static_cast<int16_t>(m_.plot);
    model.ivisu = static_cast<int16_t>(m_.visualization);
    model.iaccuracy = static_cast<int16_t>(m_.accuracy);
    model.iwrite = static_cast<int16_t>(m_.report);
    model.numit = m_.iterations;
    model.max_nodes = m_.nodes;
    if (m_.accuracy == 3) accuracy_presets[3] = {m_.nodes, m_.iterations, m_.spacing};
    model.title = m_.title;
}

void DLG_KV_GENERAL_PARAMETERS::ShowPreset() {
    const int row = GetRadioIndex(this, 0xFFFF, kAccuracyButtons);
    if (!IsPreset(row)) return;
    const ACCURACY_PRESET& preset = accuracy_presets[row];
    SetRealField(this, preset.spacing, "ACC_NODE_DIST");
    SetIntegerField(this, preset.nodes, "ACC_NUM_NODES");
    SetIntegerField(this, preset.iterations, "ACC_NUM_ITER");
}

void DLG_KV_GENERAL_PARAMETERS::SelectAccuracy() {
    UIW_BUTTON* button =
        SetRadioByTextOrNone(this, m_.accuracy, "GRP_KV_ACCURACY", AccuracyTexts());
    if (button) {
        button->HandleEvent(UI_EVENT(EVENT_SELECT));  // its user function: values and enabling
        return;
    }
    // No button: the model's own values, open to change.
    SetControlsEnabled(this, kAccuracyFields, true);
}

void DLG_KV_GENERAL_PARAMETERS::ReadControls() {
    // A group without a selected button that matches keeps the member.
    const int none = 0xFFFF;
    const int report = GetRadioByText(this, none, "GRP_KV_REPORT", ReportTexts());
    if (report != none) m_.report = report;
    const int accuracy = GetRadioByText(this, none, "GRP_KV_ACCURACY", AccuracyTexts());
    if (accuracy != none) m_.accuracy = accuracy;
    m_.spacing = GetRealField(this, m_.spacing, "ACC_NODE_DIST");
    m_.nodes = GetIntegerField(this, m_.nodes, "ACC_NUM_NODES");
    m_.iterations = GetIntegerField(this, m_.iterations, "ACC_NUM_ITER");
    if (Get<UIW_BUTTON>("KV_DO_ISOGRAPHICS"))
        m_.plot = static_cast<uint16_t>(IsCheckBoxSelected(this, "KV_DO_ISOGRAPHICS"));
    if (Get<UIW_BUTTON>("KV_DO_VISUALIZATION"))
        m_.visualization = static_cast<uint16_t>(IsCheckBoxSelected(this, "KV_DO_VISUALIZATION"));
    m_.title = GetTextField(this, m_.title, "ID_KV_MODEL_NAME").substr(0, kTitleLimit);
}

void DLG_KV_GENERAL_PARAMETERS::WriteControls() {
    if (UIW_BUTTON* report = SetRadioByTextOrNone(this, m_.report, "GRP_KV_REPORT", ReportTexts()))
        report->HandleEvent(UI_EVENT(EVENT_SELECT));
    SetRadioByTextOrNone(this, m_.accuracy, "GRP_KV_ACCURACY", AccuracyTexts());
    SetRealField(this, m_.spacing, "ACC_NODE_DIST");
    SetIntegerField(this, m_.nodes, "ACC_NUM_NODES");
    SetIntegerField(this, m_.iterations, "ACC_NUM_ITER");
    SetCheckBox(this, m_.plot, "KV_DO_ISOGRAPHICS");
    SetCheckBox(this, m_.visualization, "KV_DO_VISUALIZATION");
    SetTextField(this, m_.title, "ID_KV_MODEL_NAME");
}
