// The fixture of the model dialogs' tests (include in tests only): the
// headless kit on mvres.res, an owner that plays the shell window's toggle
// with the dialog's fill and store, and a simple model record.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "common/paths.h"
#include "kit/testing.h"
#include "shell/core/globals.h"
#include "shell/core/startup.h"
#include "shell/core/testing.h"
#include "shell/daylight/model_record.h"

// The dialogs' fill and store take the record, the sky dialog's a pointer.
template <class DIALOG>
auto Fill(DIALOG* d, KV_MODEL_RECORD& m) -> decltype(d->FillFromModel(m)) {
    d->FillFromModel(m);
}
template <class DIALOG>
auto Fill(DIALOG* d, KV_MODEL_RECORD& m) -> decltype(d->FillFromModel(&m)) {
    d->FillFromModel(&m);
}
template <class DIALOG>
auto Store(DIALOG* d, KV_MODEL_RECORD& m) -> decltype(d->StoreIntoModel(m)) {
    d->StoreIntoModel(m);
}
template <class DIALOG>
auto Store(DIALOG* d, KV_MODEL_RECORD& m) -> decltype(d->StoreIntoModel(&m)) {
    d->StoreIntoModel(&m);
}

template <class DIALOG>
class ModelDialogTest : public ::testing::Test {
protected:
    explicit ModelDialogTest(int event, int16_t kind = 1) : kit(ShellResources()) {
        ResetShellGlobals();
        default_def_path = mv::JoinPath(MV_SOURCE_DIR, "install/data/default.def");
        model = std::make_unique<KV_MODEL_RECORD>(kind);
        owner = new TEST_OWNER;
        kit.screen->InsertChild(owner);
        dialog = new DIALOG(owner);
        owner->dialog = dialog;
        owner->event = event;
        owner->fill = [this] { Fill(dialog, *model); };
        owner->store = [this] { Store(dialog, *model); };
        kit.Pump();
    }
    ~ModelDialogTest() override {
        if (IsOnScreen(dialog)) kit.screen->RemoveChild(dialog);
        delete dialog;
        ResetShellGlobals();
    }

    // The owner's toggle: shown and filled.
    void Show() {
        ASSERT_EQ(owner->Toggle(), DIALOG_TOGGLE::SHOWN);
        kit.Pump();
    }
    void Ok() {
        dialog->HandleEvent(UI_EVENT(DIALOG_OK));
        kit.Pump();
    }
    void Cancel() {
        dialog->HandleEvent(UI_EVENT(DIALOG_CANCEL));
        kit.Pump();
    }
    std::string Shown(const std::string& id) { return kit.GetText(id, dialog); }
    // Types a value into a field as a user does: a click into it, the text
    // cleared with the keys, the new text typed.
    void Enter(const std::string& id, const std::string& text) {
        UI_WINDOW_OBJECT* field = dialog->Find(id);
        ASSERT_NE(field, nullptr) << id;
        kit.ClickOn(field);
        kit.Key(KEY_END);
        for (size_t i = field->Text().size(); i > 0; --i) kit.Key(KEY_BACKSPACE);
        kit.Type(text);
        kit.Pump();
        ASSERT_EQ(Shown(id), text) << id;
    }
    bool Enabled(const std::string& id) {
        UI_WINDOW_OBJECT* control = dialog->Find(id);
        return control && !control->IsDisabled();
    }
    // Picks the item of a combo box (opened by a click, chosen by a click).
    void Pick(const std::string& id, int index) {
        auto* combo = dynamic_cast<UIW_COMBO_BOX*>(dialog->Find(id));
        ASSERT_NE(combo, nullptr) << id;
        kit.ClickOn(combo);
        kit.Pump();
        ASSERT_TRUE(combo->IsOpen()) << id << "\n" << kit.Screen();
        ASSERT_LT(index, combo->Count()) << id;
        const int from = std::max(0, combo->CurrentIndex());
        for (int i = from; i < index; ++i) kit.Key(KEY_DOWN);
        for (int i = from; i > index; --i) kit.Key(KEY_UP);
        kit.Key(KEY_ENTER);
        kit.Pump();
        ASSERT_EQ(combo->CurrentIndex(), index) << id;
    }
    // The error box of the last OK, "" for none.
    std::string Refusal() {
        return kit.Messages().empty() ? std::string() : kit.Messages().back().text;
    }

    UI_TEST_KIT kit;
    TEST_OWNER* owner = nullptr;
    DIALOG* dialog = nullptr;
    std::unique_ptr<KV_MODEL_RECORD> model;
};
