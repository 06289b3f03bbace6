#include "shell/daylight/materials_dialogs.h"

#include <algorithm>
#include <new>

#include "kit/storage.h"
#include "shell/core/message_boxes.h"
#include "shell/daylight/model_dialog_limits.h"

// ---------------------------------------------------------------- materials

namespace {

const char* const kReflectanceFields[6] = {"ID_RHO_FRONT_WALL", "ID_RHO_LEFT_WALL",
                                           "ID_RHO_REAR_WALL",  "ID_RHO_RIGHT_WALL",
                                           "ID_RHO_CEILING",    "ID_RHO_FLOOR"};

}  // namespace

DLG_KV_SIMPLE_MATERIALS::DLG_KV_SIMPLE_MATERIALS(UI_WINDOW_OBJECT* owner)
    : MV_DIALOG(owner, "DLG_KV_SIMPLE_MATERIALS", kDialogFlags) {}

DLG_KV_SIMPLE_MATERIALS::~DLG_KV_SIMPLE_MATERIALS() = default;

const std::vector<FIELD_RANGE>& DLG_KV_SIMPLE_MATERIALS::Ranges() {
    static const std::vector<FIELD_RANGE> ranges = {
        {"ID_RHO_FRONT_WALL", "Front wall reflectance", 0, kv_limits::kMaxPercent},
        {"ID_RHO_LEFT_WALL", "Left wall reflectance", 0, kv_limits::kMaxPercent},
        {"ID_RHO_REAR_WALL", "Rear wall reflectance", 0, kv_limits::kMaxPercent},
        {"ID_RHO_RIGHT_WALL", "Right wall reflectance", 0, kv_limits::kMaxPercent},
        {"ID_RHO_CEILING", "Ceiling reflectance", 0, kv_limits::kMaxPercent},
        {"ID_RHO_FLOOR", "Floor reflectance", 0, kv_limits::kMaxPercent}};
    return ranges;
}

int DLG_KV_SIMPLE_MATERIALS::HandleEvent(const UI_EVENT& event) {
    switch (event.type) {
    case DIALOG_OK:
        if (!CheckFieldRanges(this, Ranges())) return event.type;  // stays open
        ReadControls();
        return SendCompletionEvent();
    case DIALOG_CANCEL:
        WriteControls();
        UI_KIT::Post(EVENT_CLOSE);
        return event.type;
    default:
        return MV_DIALOG::HandleEvent(event);
    }
}

void DLG_KV_SIMPLE_MATERIALS::FillFromModel(const KV_MODEL_RECORD& model) {
    for (int i = 0; i < 6; ++i) reflectances_[i] = ToPercent(model.surfaces[i].reflectance);
    WriteControls();
}

void DLG_KV_SIMPLE_MATERIALS::StoreIntoModel(KV_MODEL_RECORD& model) {
    ReadControls();
    for (int i = 0; i < 6; ++i) model.surfaces[i].reflectance = FromPercent(reflectances_[i]);
}

void DLG_KV_SIMPLE_MATERIALS::ReadControls() {
    for (int i = 0; i < 6; ++i)
        reflectances_[i] = GetRealField(this, reflectances_[i], kReflectanceFields[i]);
}

void DLG_KV_SIMPLE_MATERIALS::WriteControls() {
    for (int i = 0; i < 6; ++i) SetRealField(this, reflectances_[i], kReflectanceFields[i]);
}

// ---------------------------------------------------------------- luminaire

namespace {

// In the order in which they are enabled and disabled together.
const std::vector<std::string>& GroupControls() {
    static const std::vector<std::string> ids = {
        "SIMPLE_LUMGRP_DISTANCE", "SIMPLE_LUMGRP_DEPTH",        "SIMPLE_LUMGRP_WIDTH",
        "SIMPLE_LUMGRP_HEIGHT",   "SIMPLE_LUMGRP_DISPLACEMENT", "SIMPLE_LUM_NUM1",
        "SIMPLE_LUM_NUM2",        "SIMPLE_LUM_SIZE1",           "SIMPLE_LUM_SIZE2",
        "ID_KV_LUM_MULT",         "ID_SIMPLE_SELECT_LUM"};
    return ids;
}

constexpr size_t kLumFileLimit = 127;  // lum_files entries hold 127 characters

}  // namespace

DLG_KV_SIMPLE_LUMINAIRE::DLG_KV_SIMPLE_LUMINAIRE(UI_WINDOW_OBJECT* owner)
    : MV_DIALOG(owner, "DLG_KV_SIMPLE_LUMINAIRE", kDialogFlags) {
    static const FILE_FILTER_RECORD filters[] = {{"IES data (*.ies)", "*.ies"}, {"", ""}};
    file_dialog = new (std::nothrow) DIRECTORY_SERVICE(this, filters, "Select Luminaire Data File",
                                                       FILE_NO_WILDCARDS | FILE_MUST_EXIST);
    if (!file_dialog) ShowErrorBox("Memory allocation for dialog box failed!");
}

DLG_KV_SIMPLE_LUMINAIRE::~DLG_KV_SIMPLE_LUMINAIRE() {
    if (!file_dialog) return;
    if (IsOnScreen(file_dialog)) ToggleDialog(file_dialog, KV_SELECT_LUMINAIRE_FILE);
    delete file_dialog;
}

std::vector<FIELD_RANGE> DLG_KV_SIMPLE_LUMINAIRE::Ranges() {
    using namespace kv_limits;
    const int count1 = std::max<int>(1, GetIntegerField(this, 1, "SIMPLE_LUM_NUM1"));
    return {
        {"ID_KV_SIMPLE_LUM_FILE", "Luminaire data file", 1, kLumFileLimit},
        {"SIMPLE_LUMGRP_DISTANCE", "Group distance", -kMaxLength, kMaxLength},
        {"SIMPLE_LUMGRP_DISPLACEMENT", "Group displacement", -kMaxLength, kMaxLength},
        {"SIMPLE_LUMGRP_HEIGHT", "Group height", -kMaxLength, kMaxLength},
        {"SIMPLE_LUMGRP_WIDTH", "Group width", 0, kMaxLength},
        {"SIMPLE_LUMGRP_DEPTH", "Group depth", 0, kMaxLength},
        {"SIMPLE_LUM_SIZE1", "Luminaire size 1", 0, kMaxLength},
        {"SIMPLE_LUM_SIZE2", "Luminaire size 2", 0, kMaxLength},
        {"ID_KV_LUM_MULT", "Luminaire multiplier", 0, kMaxMultiplier},
        {"SIMPLE_LUM_NUM1", "Number of luminaires 1", 1, kMaxLuminaires},
        {"SIMPLE_LUM_NUM2", "Number of luminaires 2", 1,
         static_cast<double>(kMaxLuminaires / count1)},
    };
}

int DLG_KV_SIMPLE_LUMINAIRE::HandleEvent(const UI_EVENT& event) {
    switch (event.type) {
    case DIALOG_OK:
        // Checked before the controls are read, so that Cancel still puts
        // back the last accepted values.
        if (GetTextField(this, m_.file, "ID_KV_SIMPLE_LUM_FILE").empty()) {
            ShowWarningBox("Luminaire data file is not defined!");
            return event.type;
        }
        if (!CheckFieldRanges(this, Ranges())) return event.type;  // stays open
        ReadControls();
        return SendCompletionEvent();
    case DIALOG_CANCEL:
        WriteControls();
        UI_KIT::Post(EVENT_CLOSE);
        return event.type;
    case KV_USE_LUMINAIRE_GROUP:
        SetControlsEnabled(this, GroupControls(), IsCheckBoxSelected(this, "ID_USE_LUMGROUP") != 0);
        return event.type;
    case KV_SELECT_LUMINAIRE_FILE:
        if (ToggleDialog(file_dialog, KV_SELECT_LUMINAIRE_FILE) == DIALOG_TOGGLE::TAKEN_OFF) {
            m_.file = file_dialog->GetSelectedPath();
            SetTextField(this, m_.file, "ID_KV_SIMPLE_LUM_FILE");
        }
        return event.type;
    case EVENT_CREATE: {
        int result = MV_DIALOG::HandleEvent(event);
        HandleEvent(UI_EVENT(KV_USE_LUMINAIRE_GROUP));
        return result;
    }
    default:
        return MV_DIALOG::HandleEvent(event);
    }
}

void DLG_KV_SIMPLE_LUMINAIRE::FillFromModel(const KV_MODEL_RECORD& model) {
    m_.distance = model.lumgrp_distance;
    m_.displacement = model.lumgrp_displacement;
    m_.height = model.lumgrp_height;
    m_.width = model.lumgrp_width;
    m_.depth = model.lumgrp_depth;
    m_.size1 = model.lum_size1;
    m_.size2 = model.lum_size2;
    m_.multiplier = model.lum_multiplier;
    m_.count1 = static_cast<uint16_t>(model.lum_count1);
    m_.count2 = static_cast<uint16_t>(model.lum_count2);
    m_.use_group = model.n_lum_groups != 0 ? 1 : 0;
    m_.file = model.lum_files[0];
    WriteControls();
}

void DLG_KV_SIMPLE_LUMINAIRE::StoreIntoModel(KV_MODEL_RECORD& model) {
    ReadControls();
    model.lumgrp_distance = m_.distance;
    model.lumgrp_displacement = m_.displacement;
    model.lumgrp_height = m_.height;
    model.lumgrp_width = m_.width;
    model.lumgrp_depth = m_.depth;
    model.lum_size1 = m_.size1;
    model.lum_size2 = m_.size2;
    model.lum_multiplier = m_.multiplier;
    model.lum_count1 = static_cast<int16_t>(m_.count1);
    model.lum_count2 = static_cast<int16_t>(m_.count2);
    model.n_lum_groups = m_.use_group ? 1 : 0;
    model.lum_files[0] = m_.file.substr(0, kLumFileLimit);
}

void DLG_KV_SIMPLE_LUMINAIRE::ReadControls() {
    m_.distance = GetRealField(this, m_.distance, "SIMPLE_LUMGRP_DISTANCE");
    m_.displacement = GetRealField(this, m_.displacement, "SIMPLE_LUMGRP_DISPLACEMENT");
    m_.height = GetRealField(this, m_.height, "SIMPLE_LUMGRP_HEIGHT");
    m_.width = GetRealField(this, m_.width, "SIMPLE_LUMGRP_WIDTH");
    m_.depth = GetRealField(this, m_.depth, "SIMPLE_LUMGRP_DEPTH");
    m_.size1 = GetRealField(this, m_.size1, "SIMPLE_LUM_SIZE1");
    m_.size2 = GetRealField(this, m_.size2, "SIMPLE_LUM_SIZE2");
    m_.multiplier = GetRealField(this, m_.multiplier, "ID_KV_LUM_MULT");
    m_.count1 = static_cast<uint16_t>(
        GetIntegerField(this, static_cast<int16_t>(m_.count1), "SIMPLE_LUM_NUM1"));
    m_.count2 = static_cast<uint16_t>(
        GetIntegerField(this, static_cast<int16_t>(m_.count2), "SIMPLE_LUM_NUM2"));
    if (Get<UIW_BUTTON>("ID_USE_LUMGROUP"))
        m_.use_group = static_cast<uint16_t>(IsCheckBoxSelected(this, "ID_USE_LUMGROUP"));
    m_.file = GetTextField(this, m_.file, "ID_KV_SIMPLE_LUM_FILE");
}

void DLG_KV_SIMPLE_LUMINAIRE::WriteControls() {
    SetRealField(this, m_.distance, "SIMPLE_LUMGRP_DISTANCE");
    SetRealField(this, m_.displacement, "SIMPLE_LUMGRP_DISPLACEMENT");
    SetRealField(this, m_.height, "SIMPLE_LUMGRP_HEIGHT");
    SetRealField(this, m_.width, "SIMPLE_LUMGRP_WIDTH");
    SetRealField(this, m_.depth, "SIMPLE_LUMGRP_DEPTH");
    SetRealField(this, m_.size1, "SIMPLE_LUM_SIZE1");
    SetRealField(this, m_.size2, "SIMPLE_LUM_SIZE2");
    SetRealField(this, m_.multiplier, "ID_KV_LUM_MULT");
    SetIntegerField(this, static_cast<int16_t>(m_.count1), "SIMPLE_LUM_NUM1");
    SetIntegerField(this, static_cast<int16_t>(m_.count2), "SIMPLE_LUM_NUM2");
    SetCheckBox(this, m_.use_group, "ID_USE_LUMGROUP");
    SetTextField(this, m_.file, "ID_KV_SIMPLE_LUM_FILE");
    HandleEvent(UI_EVENT(KV_USE_LUMINAIRE_GROUP));
}

// ---------------------------------------------------------------- sky

const std::vector<std::string>& DLG_KV_SKY::SkyTexts() {
    static const std::vector<std::string> texts = {"CIE Overcast Sky", "CIE Clear Sky with Sun",
                                                   "Uniform Sky", "CIE Clear Sky without Sun"};
    return texts;
}

DLG_KV_SKY::DLG_KV_SKY(UI_WINDOW_OBJECT* owner) : MV_DIALOG(owner, "DLG_KV_SKY", kDialogFlags) {}

DLG_KV_SKY::~DLG_KV_SKY() = default;

int DLG_KV_SKY::HandleEvent(const UI_EVENT& event) {
    switch (event.type) {
    case DIALOG_OK:
        // The three passes of an energy-link run compute the clear sky with sun.
        if (link_ && GetRadioByText(this, static_cast<uint16_t>(std::max(sky_, 0)), "GRP_SKY_TYPE",
                                    SkyTexts()) != 1) {
            ShowErrorBox("An energy-link model needs the sky \"" + SkyTexts()[1] + "\".");
            return event.type;
        }
        return SendCompletionEvent();
    case DIALOG_CANCEL:
        UI_KIT::Post(EVENT_CLOSE);
        return event.type;
    default:
        return MV_DIALOG::HandleEvent(event);
    }
}

void DLG_KV_SKY::FillFromModel(const KV_MODEL_RECORD* model) {
    if (model) {
        sky_ = model->icld - 1;
        link_ = model->link_run == 1;
    }
    WriteControls();
}

void DLG_KV_SKY::StoreIntoModel(KV_MODEL_RECORD* model) {
    ReadControls();
    if (model) model->icld = static_cast<int16_t>(sky_ + 1);
}

void DLG_KV_SKY::ReadControls() {
    // No selected button that matches keeps the position (a sky type that
    // has no button).
    const int selected = GetRadioByText(this, 0xFFFF, "GRP_SKY_TYPE", SkyTexts());
    if (selected != 0xFFFF) sky_ = selected;
}

void DLG_KV_SKY::WriteControls() { SetRadioByTextOrNone(this, sky_, "GRP_SKY_TYPE", SkyTexts()); }
