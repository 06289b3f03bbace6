// The model dialogs' limits against the calculation: every value a dialog's
// OK lets through at either end of a field's range, stored into a model,
// written by the shell's writer and read by this build's calculation
// (transform-only run), passes the calculation's validation.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "calc/calc_main.h"
#include "calc/model_run_test_util.h"
#include "common/paths.h"
#include "common/test_dir.h"
#include "shell/daylight/daylight_test_util.h"
#include "shell/daylight/general_parameters_dialog.h"
#include "shell/daylight/materials_dialogs.h"
#include "shell/daylight/model_dialog_testing.h"
#include "shell/daylight/simple_model_dialog.h"
#include "shell/daylight/site_dialog.h"
#include "shell/daylight/window_dialogs.h"

namespace {

using mv::kelvo::testing::ModelRunDir;

// The shortest decimals of a limit, as a user types it.
std::string NumberText(double value) {
    char buf[64];
    for (int digits = 1; digits <= 17; ++digits) {
        std::snprintf(buf, sizeof buf, "%.*g", digits, value);
        if (std::strtod(buf, nullptr) == value) break;
    }
    std::string text = buf;
    if (text.find('e') == std::string::npos) return text;
    std::snprintf(buf, sizeof buf, "%.9f", value);  // 400, not 4e+02
    text = buf;
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    return text;
}

// The model written into a fresh folder and read there by the calculation:
// "" when it passes, else what the calculation said.
std::string CalculationRefusal(KV_MODEL_RECORD model) {
    ModelRunDir run("dialog-limits", {daylight_test::Room("downlight.ies")});
    model.in_path = run.Path("m.in");
    model.out_path = "m.out";
    model.plt_path = "m.plt";
    model.rad_path = "m.rad";
    model.lum_name = "m.lum";
    model.lumdata_path = "lumdata/m.lum";
    model.WriteModelFile();
    if (model.status != 0) return "written with status " + std::to_string(model.status);
    mv::ChangeDir here(run.dir());
    const int status = mv::kelvo::CalcMain({"kelvoqxa", "-c", "m.in"});
    if (status == 0) return "";
    return "status " + std::to_string(status) + ": " + run.Read("KVRUNQ12.ERR");
}

template <class DIALOG>
class LimitWalk : public ModelDialogTest<DIALOG> {
protected:
    explicit LimitWalk(int event, int16_t kind = 1) : ModelDialogTest<DIALOG>(event, kind) {}

    // For every range of `ranges` (asked with the dialog filled from
    // `start`) and each of its ends: the dialog filled from `start`, the end
    // typed into its field, OK taken, and the stored model calculated.
    // `before_show` runs before every showing (the window count). Fields
    // that are disabled for `start` are not walked.
    void Walk(
        const std::string& what, const KV_MODEL_RECORD& start,
        const std::function<std::vector<FIELD_RANGE>()>& ranges,
        const std::function<void()>& before_show = [] {}) {
        SCOPED_TRACE(what);
        *this->model = start;
        before_show();
        this->Show();
        const std::vector<FIELD_RANGE> walked = ranges();
        this->Cancel();
        ASSERT_FALSE(walked.empty());
        int fields = 0;
        for (const FIELD_RANGE& range : walked) {
            for (double end : {range.minimum, range.maximum}) {
                *this->model = start;
                before_show();
                this->Show();
                UI_WINDOW_OBJECT* field = this->dialog->Find(range.identifier);
                ASSERT_NE(field, nullptr) << range.identifier;
                if (!this->Enabled(range.identifier)) {
                    this->Cancel();
                    continue;
                }
                const bool number = dynamic_cast<UIW_INTEGER*>(field) != nullptr ||
                                    dynamic_cast<UIW_BIGNUM*>(field) != nullptr;
                const std::string text =
                    number ? NumberText(end) : std::string(static_cast<size_t>(end), 'x');
                const std::string shown = range.identifier + " = \"" + text + "\"";
                this->kit.SetText(range.identifier, text, this->dialog);
                this->kit.ClearMessages();
                this->Ok();
                ASSERT_FALSE(IsOnScreen(this->dialog)) << shown << ": " << this->Refusal();
                EXPECT_EQ(CalculationRefusal(*this->model), "") << shown;
                ++fields;
            }
        }
        EXPECT_GT(fields, 0);
    }
};

class SimpleModelLimits : public LimitWalk<DLG_KV_SIMPLE_MODEL> {
protected:
    SimpleModelLimits() : LimitWalk(KV_EDIT_GEOMETRY) {}
};

TEST_F(SimpleModelLimits, EveryEndOfTheGeometryRangesCalculates) {
    KV_MODEL_RECORD start(1);
    start.obstruction_mode = 1;  // the obstruction fields enabled
    Walk("room with an obstruction", start, [this] { return dialog->Ranges(); });
}

// The window dialog, with the ranges of the window it shows.
template <class WINDOW_DIALOG>
class WALKED_WINDOW_DIALOG : public WINDOW_DIALOG {
public:
    using WINDOW_DIALOG::WINDOW_DIALOG;
    std::vector<FIELD_RANGE> ShownRanges() {
        this->ReadControls();
        return this->Ranges(this->windows_[static_cast<size_t>(this->current_)], true);
    }
};

class SimpleWindowLimits : public LimitWalk<WALKED_WINDOW_DIALOG<DLG_KV_SIMPLE_WINDOW>> {
protected:
    SimpleWindowLimits() : LimitWalk(KV_WINDOWS) {}
};

TEST_F(SimpleWindowLimits, EveryEndOfTheWindowRangesCalculatesOnAWallAndInTheCeiling) {
    for (int16_t wall : {1, 2, 3}) {
        KV_MODEL_RECORD start(1);
        start.window_wall = wall;
        // Centred on its wall, so that the window may take the wall's
        // whole width and height.
        start.win_parapet[0] = (wall == 2 ? start.room_depth : start.room_height) / 2;
        start.windows[0].glazing_type = 2;  // the curtain field enabled
        start.windows[0].curtain_trans = 0.4f;
        start.windows[0].ioh = 1;  // the overhang fields enabled
        Walk(
            "window wall " + std::to_string(wall), start, [this] { return dialog->ShownRanges(); },
            [this] { dialog->SetWindowCount(static_cast<uint16_t>(model->n_windows)); });
    }
}

class WindowDataLimits : public LimitWalk<WALKED_WINDOW_DIALOG<DLG_KV_EDIT_WINDOW_DATA>> {
protected:
    WindowDataLimits() : LimitWalk(KV_WINDOWS, 2) {}
};

TEST_F(WindowDataLimits, EveryEndOfTheWindowRangesOfAComprehensiveModelCalculates) {
    KV_MODEL_RECORD start(2);
    start.ReadModelFile(daylight_test::Fixture("comprehensive.in"));
    ASSERT_EQ(start.status, 0);
    ASSERT_GT(start.n_windows, 0);
    start.window_array[0].glazing_type = 2;
    start.window_array[0].curtain_trans = 0.4f;
    start.window_array[0].ioh = 1;
    Walk(
        "comprehensive model", start, [this] { return dialog->ShownRanges(); },
        [this] { dialog->SetWindowCount(static_cast<uint16_t>(model->n_windows)); });
}

class GeneralParametersLimits : public LimitWalk<DLG_KV_GENERAL_PARAMETERS> {
protected:
    GeneralParametersLimits() : LimitWalk(KV_GENERAL_PARAMETERS), saved_(accuracy_presets[3]) {}
    // The user-defined row of the program-wide presets, as other tests expect it.
    ~GeneralParametersLimits() override { accuracy_presets[3] = saved_; }
    ACCURACY_PRESET saved_;
};

TEST_F(GeneralParametersLimits, EveryEndOfTheAccuracyRangesCalculates) {
    KV_MODEL_RECORD start(1);
    start.iaccuracy = 3;  // the user-defined fields enabled
    Walk("user-defined accuracy", start, [] { return DLG_KV_GENERAL_PARAMETERS::Ranges(); });
}

class SiteLimits : public LimitWalk<DLG_KV_SITE> {
protected:
    SiteLimits() : LimitWalk(KV_SITE) {}
};

TEST_F(SiteLimits, EveryEndOfTheSiteRangesCalculatesInEveryMode) {
    for (int16_t weather : {1, 2, 3}) {
        KV_MODEL_RECORD start(1);
        start.weather = weather;
        // The loop's ends at the year's and the day's last, so that its
        // starts may take every value.
        start.mlast = 12;
        start.tlast = 24;
        Walk("weather " + std::to_string(weather), start, [this] { return dialog->Ranges(); });
    }
}

class MaterialsLimits : public LimitWalk<DLG_KV_SIMPLE_MATERIALS> {
protected:
    MaterialsLimits() : LimitWalk(KV_MATERIALS) {}
};

TEST_F(MaterialsLimits, EveryEndOfTheReflectancesCalculates) {
    Walk("surfaces", KV_MODEL_RECORD(1), [] { return DLG_KV_SIMPLE_MATERIALS::Ranges(); });
}

class LuminaireLimits : public LimitWalk<DLG_KV_SIMPLE_LUMINAIRE> {
protected:
    LuminaireLimits() : LimitWalk(KV_LUMINAIRES) {}
};

TEST_F(LuminaireLimits, EveryEndOfTheLuminaireGroupRangesCalculates) {
    KV_MODEL_RECORD start(1);
    start.n_lum_groups = 1;
    start.lum_count1 = start.lum_count2 = 1;  // either count may go to 1000
    start.lum_files[0] = "downlight.ies";
    // The file name's length is not walked: the calculation reads the file.
    Walk("luminaire group", start, [this] {
        std::vector<FIELD_RANGE> ranges;
        for (const FIELD_RANGE& range : dialog->Ranges())
            if (range.identifier != "ID_KV_SIMPLE_LUM_FILE") ranges.push_back(range);
        return ranges;
    });
}

}  // namespace
