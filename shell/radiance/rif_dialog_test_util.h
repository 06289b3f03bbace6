// The fixture of the Radiance shell's dialog tests: the resource file the
// build lays out, an owner that toggles the dialog as the window does, and
// typing into a field as a user does.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/testing.h"
#include "shell/core/startup.h"
#include "shell/core/testing.h"

namespace rif_test {

class RIF_DIALOG_TEST : public ::testing::Test {
protected:
    RIF_DIALOG_TEST() : kit(ShellResources()) {
        ResetShellGlobals();
        owner = new TEST_OWNER;
        kit.screen->InsertChild(owner);
        kit.Pump();
    }
    ~RIF_DIALOG_TEST() override {
        // The dialogs are kept: their owner's to delete, here the test's.
        for (UIW_WINDOW* d : kept_) {
            if (kit.screen->IndexOfNode(d) >= 0) kit.screen->RemoveChild(d);
            delete d;
        }
        ResetShellGlobals();
    }

    // A dialog toggled by `event`, deleted with the test.
    template <class D>
    D* Make(int event) {
        auto* d = new D(owner);
        kept_.push_back(d);
        owner->dialog = d;
        owner->event = event;
        return d;
    }
    template <class D>
    D* Keep(D* window) {
        kept_.push_back(window);
        return window;
    }
    // The owner's toggle shows it (and fills it).
    void Show() {
        ASSERT_EQ(owner->Toggle(), DIALOG_TOGGLE::SHOWN);
        kit.Pump();
    }
    // A field's text replaced by keys.
    void TypeInto(UI_WINDOW_OBJECT* window, const std::string& id, const std::string& text) {
        UI_WINDOW_OBJECT* field = kit.Find(id, window);
        ASSERT_NE(field, nullptr) << id;
        kit.ClickOn(field);
        kit.Key(KEY_END);
        for (size_t i = kit.GetText(id, window).size(); i > 0; --i) kit.Key(KEY_BACKSPACE);
        kit.Type(text);
        kit.Pump();
    }
    // Presses a button or box by its identifier.
    void Press(UI_WINDOW_OBJECT* window, const std::string& id) {
        UI_WINDOW_OBJECT* object = kit.Find(id, window);
        ASSERT_NE(object, nullptr) << id;
        kit.ClickOn(object);
        kit.Pump();
    }
    // Clicks the radio button or button of a window with this text.
    void PressText(UIW_WINDOW* window, const std::string& text) {
        UI_WINDOW_OBJECT* found = FindByLabel(window, text);
        ASSERT_NE(found, nullptr) << text;
        kit.ClickOn(found);
        kit.Pump();
    }
    static UI_WINDOW_OBJECT* FindByLabel(UI_WINDOW_OBJECT* object, const std::string& text) {
        auto* container = dynamic_cast<UI_CONTAINER*>(object);
        if (!container) return nullptr;
        for (int i = 0; i < container->ChildCount(); ++i) {
            UI_WINDOW_OBJECT* child = container->Child(i);
            if (dynamic_cast<UIW_BUTTON*>(child) && child->Label() == text) return child;
            if (UI_WINDOW_OBJECT* inner = FindByLabel(child, text)) return inner;
        }
        return nullptr;
    }
    bool Disabled(UI_WINDOW_OBJECT* window, const std::string& id) {
        UI_WINDOW_OBJECT* object = kit.Find(id, window);
        return object && object->IsDisabled();
    }
    std::string LastMessage() { return kit.Messages().empty() ? "" : kit.Messages().back().text; }

    UI_TEST_KIT kit;
    TEST_OWNER* owner = nullptr;

private:
    std::vector<UIW_WINDOW*> kept_;
};

}  // namespace rif_test
