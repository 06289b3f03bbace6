// The options of the picture display program and of the picture converters
// (one dialog, in display or export mode), and the additional option texts
// of the open control file (oconv, mkillum, render, pfilt). Layouts:
// rif_display_dialogs.res.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "shell/core/dialog.h"

class RIF_RECORD;

class DLG_RIF_DISPLAY_OPTIONS : public MV_DIALOG {
public:
    // Loads "DLG_RIF_DISPLAY_OPTIONS", centred, modal, kept; keeps the
    // controls that the two modes take in and out.
    explicit DLG_RIF_DISPLAY_OPTIONS(UI_WINDOW_OBJECT* owner);
    // Deletes the kept controls that are out of the dialog.
    ~DLG_RIF_DISPLAY_OPTIONS() override;

    // DIALOG_OK: when gamma and exposure are in their ranges, the controls
    // into the fields and the completion event to the owner. DIALOG_CANCEL:
    // closes. RIF_DISPLAY_SET_GAMMA / _EXPOSURE: the value field follows its
    // check box. EVENT_CREATE (each showing): the controls from the fields.
    int HandleEvent(const UI_EVENT& event) override;

    // RIF_DISPLAY_OPTIONS: the display options in, the format, colour depth
    // and colour count out; RIF_EXPORT_OPTIONS the other way round.
    void SetMode(int16_t mode);

    // The option text of the display program or of the converter (" " and
    // each switch with a blank after it) and the export format: the format
    // list's position, or 10 for Targa with 8-bit colour.
    uint16_t GetOptions(std::string& text);

    static const std::vector<FIELD_RANGE>& Ranges();

    int16_t dithering = 1;
    int16_t greyscale = 0;
    int16_t monochrome = 0;
    int16_t set_gamma = 0;
    int16_t set_exposure = 0;
    uint16_t picture_format = 0;
    uint16_t color_count = 256;
    uint16_t color_depth = 0;  // 0 8 bit, 1 16 bit, 2 24 bit
    float gamma = 2.2f;
    float exposure_value = 1.0f;
    int16_t mode = RIF_DISPLAY_OPTIONS;

private:
    void ReadControls();
    void WriteControls();
    void FollowCheckBoxes();

    // PICTURE_FORMAT_LIST, PROMPT_PICTURE_FORMAT, GRP_COLOR_DEPTH,
    // GRP_VGAIMAGE_OPTIONS, ID_NUM_COLORS, PROMPT_NUM_COLORS.
    static constexpr int kKept = 6;
    UI_WINDOW_OBJECT* kept_[kKept] = {};
    bool in_[kKept] = {true, true, true, true, true, true};
};

class DLG_RIF_ADDITIONAL_OPTIONS : public MV_DIALOG {
public:
    // Loads "DLG_RIF_ADDITIONAL_OPTIONS", centred, modal, kept.
    explicit DLG_RIF_ADDITIONAL_OPTIONS(UI_WINDOW_OBJECT* owner);
    ~DLG_RIF_ADDITIONAL_OPTIONS() override;

    // DIALOG_OK: the completion event to the owner, which stores the texts.
    // DIALOG_CANCEL: closes.
    int HandleEvent(const UI_EVENT& event) override;

    // The four texts; nothing without a record.
    void FillFromRecord(RIF_RECORD* record);
    void StoreIntoRecord(RIF_RECORD* record);
};
