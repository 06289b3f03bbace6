#include "kit/testing.h"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <set>

UI_TEST_KIT::UI_TEST_KIT() { Build(Options()); }

UI_TEST_KIT::UI_TEST_KIT(const std::string& resource_text) {
    Options options;
    options.resource_text = resource_text;
    Build(options);
}

UI_TEST_KIT::UI_TEST_KIT(const Options& options) { Build(options); }

void UI_TEST_KIT::Build(const Options& options) {
    display.Resize(options.columns, options.lines);
    UI_KIT::display = &display;
    input_manager = std::make_unique<UI_INPUT_MANAGER>(&input, 100);
    input_manager->Add(new UI_KEYBOARD(DEVICE_ON));
    input_manager->Add(new UI_MOUSE(DEVICE_ON, MOUSE_IMAGE_WAIT));
    input_manager->Add(new UI_CURSOR(DEVICE_OFF, -1100));
    previous_default_ = UI_STORAGE::Default();
    if (!options.resource_text.empty()) {
        storage = UI_STORAGE::FromText(options.resource_text, "test.res");
        UI_STORAGE::SetDefault(storage.get());
        // Said at once: a test on a damaged storage only finds empty windows.
        if (!storage->Ok())
            std::fprintf(stderr, "UI_TEST_KIT: %s\n", storage->ErrorMessage().c_str());
    }
    if (options.screen_manager) screen = new UI_SCREEN_MANAGER(&display, input_manager.get());
    error_system = std::make_unique<UI_ERROR_SYSTEM>();
    if (options.help && storage) help = std::make_unique<UI_HELP_SYSTEM>(*storage, screen);
    UI_KIT::message_answerer = [this](const UI_MESSAGE_RECORD&, int* answer) {
        if (answers_.empty()) return false;
        *answer = answers_.front();
        answers_.pop_front();
        return true;
    };
    UI_KIT::message_observer = [this](const UI_MESSAGE_RECORD& record) {
        messages_.push_back(record);
    };
    UI_KIT::help_observer = [this](int context) { help_shown_.push_back(context); };
}

UI_TEST_KIT::~UI_TEST_KIT() {
    UI_KIT::message_answerer = nullptr;
    UI_KIT::message_observer = nullptr;
    UI_KIT::help_observer = nullptr;
    delete screen;
    screen = nullptr;
    help.reset();
    error_system.reset();
    if (UI_STORAGE::Default() == storage.get()) UI_STORAGE::SetDefault(previous_default_);
    storage.reset();
    input_manager.reset();
    if (UI_KIT::display == &display) UI_KIT::display = nullptr;
}

void UI_TEST_KIT::UseScreenManager(UI_SCREEN_MANAGER* screen_manager) {
    if (screen == screen_manager) return;
    delete screen;
    screen = screen_manager;
    if (screen) UI_KIT::screen_manager = screen;
    if (help) help = std::make_unique<UI_HELP_SYSTEM>(*storage, screen);
}

void UI_TEST_KIT::Key(int raw_code) { input.PushKey(raw_code); }

void UI_TEST_KIT::Keys(std::initializer_list<int> raw_codes) {
    for (int k : raw_codes) input.PushKey(k);
}

void UI_TEST_KIT::Type(const std::string& text) { input.PushText(text); }

void UI_TEST_KIT::Click(int col, int row, int clicks) { input.PushClick(col, row, clicks); }

void UI_TEST_KIT::Post(const UI_EVENT& event) { input_manager->PutEvent(event, Q_END); }

void UI_TEST_KIT::ClickOn(UI_WINDOW_OBJECT* object, int clicks) {
    if (!object) return;
    if (screen) screen->LayoutAll();
    const UI_REGION& r = object->true_region;
    Click(r.left + std::max(0, r.width - 1) / 2, r.top + std::max(0, r.height - 1) / 2, clicks);
}

int UI_TEST_KIT::Pump(int max_events) {
    results_.clear();
    int last = EVENT_NONE;
    for (int i = 0; i < max_events && screen; ++i) {
        UI_EVENT event;
        int type = input_manager->GetEvent(event, Q_NO_WAIT);
        if (type == EVENT_NONE || type == EVENT_INPUT_ENDED) break;
        last = screen->HandleEvent(event);
        results_.push_back(last);
        if (last == EVENT_EXIT || last == EVENT_SCREEN_EMPTY) break;
    }
    if (screen) screen->IdleWork();
    return last;
}

std::string UI_TEST_KIT::Screen() {
    if (screen) screen->Repaint();
    return display.Text();
}

std::string UI_TEST_KIT::ScreenLine(int row) {
    if (screen) screen->Repaint();
    return display.Grid().LineText(row);
}

void UI_TEST_KIT::AnswerNext(int answer, int count) {
    for (int i = 0; i < count; ++i) answers_.push_back(answer);
}

UI_WINDOW_OBJECT* UI_TEST_KIT::Find(const std::string& id, UI_WINDOW_OBJECT* window) {
    if (window) return window->Find(id);
    if (!screen) return nullptr;
    for (UI_ELEMENT* e = screen->WindowList().First(); e; e = e->Next())
        if (UI_WINDOW_OBJECT* found = static_cast<UI_WINDOW_OBJECT*>(e)->Find(id)) return found;
    return nullptr;
}

std::string UI_TEST_KIT::GetText(const std::string& id, UI_WINDOW_OBJECT* window) {
    UI_WINDOW_OBJECT* o = Find(id, window);
    if (!o) return std::string();
    if (auto* w = dynamic_cast<UIW_WINDOW*>(o)) return w->Title();
    return o->Text();
}

void UI_TEST_KIT::SetText(const std::string& id, const std::string& text,
                          UI_WINDOW_OBJECT* window) {
    if (UI_WINDOW_OBJECT* o = Find(id, window)) o->SetText(text);
}

bool UI_TEST_KIT::IsSelected(const std::string& id, UI_WINDOW_OBJECT* window) {
    UI_WINDOW_OBJECT* o = Find(id, window);
    return o && o->IsSelected();
}

int UI_TEST_KIT::ListIndex(const std::string& id, UI_WINDOW_OBJECT* window) {
    auto* list = dynamic_cast<UIW_VT_LIST*>(Find(id, window));
    return list ? list->CurrentIndex() : -1;
}

// ---------------------------------------------------------------------------
// UI_LOOKUP_WALK

namespace {

// A class name as the code writes it.
std::string ClassNameOf(const std::type_info& type) {
    int status = 0;
    char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string result = status == 0 && name ? name : type.name();
    std::free(name);
    return result;
}

// The name of the window searched (its resource name), for the messages.
std::string WindowName(UI_WINDOW_OBJECT* searched) {
    UI_WINDOW_OBJECT* window = searched ? searched->TopWindow() : nullptr;
    if (!window) window = searched;
    if (!window) return "no window";
    return window->string_id.empty() ? std::string("a window without a name") : window->string_id;
}

}  // namespace

UI_LOOKUP_WALK::UI_LOOKUP_WALK() {
    UI_KIT::lookup_observer = [this](const UI_LOOKUP& lookup) {
        std::string problem;
        if (!lookup.right_class) {
            std::string where = WindowName(lookup.searched);
            problem = lookup.found ? lookup.identifier + ": " + lookup.found->ClassName() + " in " +
                                         where + ", the code wants " + ClassNameOf(*lookup.wanted)
                                   : lookup.identifier + ": not in " + where;
        }
        seen_.push_back({lookup.identifier, problem});
    };
}

UI_LOOKUP_WALK::~UI_LOOKUP_WALK() { UI_KIT::lookup_observer = nullptr; }

std::vector<std::string> UI_LOOKUP_WALK::Problems() const {
    std::vector<std::string> problems;
    std::set<std::string> listed;
    for (const SEEN& s : seen_)
        if (!s.problem.empty() && listed.insert(s.problem).second) problems.push_back(s.problem);
    return problems;
}

std::vector<std::string> UI_LOOKUP_WALK::Identifiers() const {
    std::vector<std::string> ids;
    std::set<std::string> listed;
    for (const SEEN& s : seen_)
        if (listed.insert(s.identifier).second) ids.push_back(s.identifier);
    return ids;
}
