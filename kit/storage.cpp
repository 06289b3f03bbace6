#include "kit/storage.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <set>

#include "common/textfile.h"
#include "kit/managers.h"

namespace {

struct CLASS_ENTRY {
    std::string name;
    UI_STORAGE::FACTORY factory;
};

std::map<int, CLASS_ENTRY>& Classes() {
    static std::map<int, CLASS_ENTRY> classes;
    return classes;
}

std::map<std::string, int>& ClassIds() {
    static std::map<std::string, int> ids;
    return ids;
}

// Registers a class (the kit's own and the program's).
void Add(int id, const std::string& name, UI_STORAGE::FACTORY factory) {
    Classes()[id] = {name, std::move(factory)};
    ClassIds()[name] = id;
}

std::map<std::string, USER_FUNCTION>& UserFunctions() {
    static std::map<std::string, USER_FUNCTION> functions;
    return functions;
}

UI_STORAGE*& DefaultStorage() {
    static UI_STORAGE* storage = nullptr;
    return storage;
}

// Names the resource file may write for numbers: the kit's own, then the
// program's (RegisterName).
std::map<std::string, int>& Names() {
    static std::map<std::string, int> names = {{"OF_NO_FLAGS", OF_NO_FLAGS},
                                               {"OF_VIEW_ONLY", OF_VIEW_ONLY},
                                               {"OF_NOT_SELECTABLE", OF_NOT_SELECTABLE},
                                               {"OS_NO_STATUS", OS_NO_STATUS},
                                               {"OS_SELECTED", OS_SELECTED},
                                               {"OS_MAXIMIZED", OS_MAXIMIZED},
                                               {"OS_MINIMIZED", OS_MINIMIZED},
                                               {"AF_NO_FLAGS", AF_NO_FLAGS},
                                               {"AF_KEEP_OBJECT", AF_KEEP_OBJECT},
                                               {"AF_NO_MINIMIZE", AF_NO_MINIMIZE},
                                               {"AF_MODAL", AF_MODAL},
                                               {"AF_MODAL_EXTRA", AF_MODAL_EXTRA},
                                               {"EVENT_CLOSE", EVENT_CLOSE},
                                               {"EVENT_EXIT", EVENT_EXIT},
                                               {"EVENT_HELP", EVENT_HELP},
                                               {"EVENT_REDISPLAY", EVENT_REDISPLAY},
                                               {"EVENT_SELECT", EVENT_SELECT},
                                               {"ANSWER_OK", ANSWER_OK},
                                               {"ANSWER_YES", ANSWER_YES},
                                               {"ANSWER_NO", ANSWER_NO},
                                               {"ANSWER_CANCEL", ANSWER_CANCEL}};
    return names;
}

// The parts of a text between separators (empty parts kept; one part for a text without any).
std::vector<std::string> SplitAt(const std::string& text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        size_t end = text.find(separator, start);
        parts.push_back(
            text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) return parts;
        start = end + 1;
    }
}

// A name (not a number): it begins with a letter or an underscore.
bool IsName(const std::string& text) {
    unsigned char c = text.empty() ? 0 : static_cast<unsigned char>(text[0]);
    return std::isalpha(c) || c == '_';
}

// A number, a name of Names(), or several joined by "|" (or-ed together).
// `unknown` (when given) receives a name that is not registered.
bool ParseNumber(const std::string& text, int* out, std::string* unknown = nullptr) {
    if (text.empty()) return false;
    int result = 0;
    for (const std::string& part : SplitAt(text, '|')) {
        if (part.empty()) return false;
        auto named = Names().find(part);
        if (named != Names().end()) {
            result |= named->second;
        } else if (IsName(part)) {
            if (unknown) *unknown = part;
            return false;
        } else {
            errno = 0;
            char* end = nullptr;
            // Decimal, or hexadecimal after "0x": a leading zero is no octal mark.
            const size_t digits = (part[0] == '-' || part[0] == '+') ? 1 : 0;
            const bool hex = part.size() > digits + 1 && part[digits] == '0' &&
                             (part[digits + 1] == 'x' || part[digits + 1] == 'X');
            long v = std::strtol(part.c_str(), &end, hex ? 16 : 10);
            if (*end != '\0' || errno == ERANGE || v < INT_MIN || v > INT_MAX) return false;
            result |= static_cast<int>(v);
        }
    }
    *out = result;
    return true;
}

// Numbers separated by commas.
bool ParseInts(const std::string& text, std::vector<int>* out) {
    out->clear();
    for (const std::string& part : SplitAt(text, ',')) {
        int v;
        if (!ParseNumber(part, &v)) return false;
        out->push_back(v);
    }
    return true;
}

struct TOKEN {
    std::string text;
    bool quoted = false;  // the value (after "=") or the whole token was quoted
};

// Splits a line into blank-separated tokens; double quotes group (with \" \\ \n \t).
bool Tokenize(const std::string& line, std::vector<TOKEN>* tokens, std::string* why) {
    tokens->clear();
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
        if (i >= line.size()) break;
        TOKEN t;
        while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) {
            if (line[i] == '"') {
                t.quoted = true;
                ++i;
                bool closed = false;
                while (i < line.size()) {
                    char c = line[i++];
                    if (c == '"') {
                        closed = true;
                        break;
                    }
                    if (c == '\\' && i < line.size()) {
                        char e = line[i++];
                        switch (e) {
                        case 'n':
                            t.text += '\n';
                            break;
                        case 't':
                            t.text += '\t';
                            break;
                        case '"':
                            t.text += '"';
                            break;
                        case '\\':
                            t.text += '\\';
                            break;
                        default:
                            *why = std::string("unknown escape \\") + e;
                            return false;
                        }
                        continue;
                    }
                    t.text += c;
                }
                if (!closed) {
                    *why = "text without its closing quote";
                    return false;
                }
                continue;
            }
            t.text += line[i++];
        }
        tokens->push_back(t);
    }
    return true;
}

const std::set<std::string>& NumberKeys() {
    static const std::set<std::string> keys = {"number",   "value",   "help",    "max",
                                               "decimals", "records", "width",   "height",
                                               "flags",    "status",  "advanced"};
    return keys;
}

const std::set<std::string>& TextKeys() {
    static const std::set<std::string> keys = {"text", "function", "image", "at", "size", "kind"};
    return keys;
}

int KeyNumber(const UI_RESOURCE_NODE& node, const std::string& key, int fallback) {
    auto it = node.keys.find(key);
    int v;
    if (it == node.keys.end() || !ParseNumber(it->second, &v)) return fallback;
    return v;
}

std::string KeyText(const UI_RESOURCE_NODE& node, const std::string& key) {
    auto it = node.keys.find(key);
    return it == node.keys.end() ? std::string() : it->second;
}

void RegisterKitClasses();

void EnsureKitClasses() {
    static bool done = false;
    if (done) return;
    done = true;
    RegisterKitClasses();
}

void ApplyCommon(UI_WINDOW_OBJECT* o, const UI_RESOURCE_NODE& node) {
    if (!node.name.empty()) o->string_id = node.name;
    o->number_id = KeyNumber(node, "number", o->number_id);
    o->flags |= KeyNumber(node, "flags", 0);
    o->status |= KeyNumber(node, "status", 0);
    o->advanced_flags |= KeyNumber(node, "advanced", 0);
    o->help_context = KeyNumber(node, "help", o->help_context);
    o->value = KeyNumber(node, "value", o->value);
    if (node.Has("function")) o->user_function_name = KeyText(node, "function");
    if (node.Has("image")) o->image = KeyText(node, "image");
    if (node.Has("text")) o->SetText(KeyText(node, "text"));
    if (node.Has("at")) {
        std::string at = KeyText(node, "at");
        if (at == "auto") {
            o->auto_place = true;
            o->relative = {0, 0, KeyNumber(node, "width", 0), KeyNumber(node, "height", 0)};
        } else {
            std::vector<int> v;
            ParseInts(at, &v);
            o->relative.left = v.size() > 0 ? v[0] : 0;
            o->relative.top = v.size() > 1 ? v[1] : 0;
            if (v.size() >= 4) {
                o->relative.width = v[2];
                o->relative.height = v[3];
            }
        }
    }
    if (node.Has("size")) {
        std::vector<int> v;
        ParseInts(KeyText(node, "size"), &v);
        o->relative.width = v[0];
        o->relative.height = v[1];
        o->relative.left = std::max(0, (UI_KIT::Columns() - v[0]) / 2);
        o->relative.top = std::max(0, (UI_KIT::Lines() - v[1]) / 2);
        o->centered = true;
    }
    if (auto* combo = dynamic_cast<UIW_COMBO_BOX*>(o)) {
        if (combo->relative.height > 1) combo->list_height = combo->relative.height;
        combo->relative.height = 1;
    }
}

void AddChildren(UI_WINDOW_OBJECT* o, const UI_RESOURCE_NODE& node) {
    if (!node.children.empty()) o->HandleRequest(REQUEST_DELETE_CHILDREN);
    for (const UI_RESOURCE_NODE& child_node : node.children) {
        UI_WINDOW_OBJECT* child = UI_STORAGE::CreateObject(child_node);
        if (!child) continue;
        if (!o->Add(child)) delete child;
    }
}

}  // namespace

bool UI_RESOURCE_NODE::HasWord(const std::string& word) const {
    for (const auto& w : words)
        if (w == word) return true;
    return false;
}

// ---------------------------------------------------------------------------

UI_STORAGE::UI_STORAGE(const std::string& path, int) : path_(path) {
    EnsureKitClasses();
    std::string text;
    if (!mv::ReadFileBytes(path, text)) {
        storage_error = 1;
        error_ = path + ": cannot be read";
        return;
    }
    Parse(text);
}

std::unique_ptr<UI_STORAGE> UI_STORAGE::FromText(const std::string& text, const std::string& name) {
    EnsureKitClasses();
    std::unique_ptr<UI_STORAGE> storage(new UI_STORAGE());
    storage->path_ = name;
    storage->Parse(text);
    return storage;
}

UI_STORAGE::~UI_STORAGE() {
    if (DefaultStorage() == this) DefaultStorage() = nullptr;
}

UI_STORAGE* UI_STORAGE::Default() { return DefaultStorage(); }
void UI_STORAGE::SetDefault(UI_STORAGE* storage) { DefaultStorage() = storage; }

bool UI_STORAGE::Fail(int line, const std::string& why) {
    if (storage_error == 0) {
        storage_error = 2;
        error_line_ = line;
        error_ = path_ + ":" + std::to_string(line) + ": " + why;
    }
    windows_.clear();
    window_order_.clear();
    help_.clear();
    return false;
}

void UI_STORAGE::Parse(const std::string& text) {
    std::vector<std::string> lines = mv::SplitLines(text);
    std::vector<UI_RESOURCE_NODE> stack;
    std::vector<TOKEN> tokens;
    for (size_t index = 0; index < lines.size(); ++index) {
        int line_no = static_cast<int>(index) + 1;
        const std::string& line = lines[index];
        size_t first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] == '#') continue;
        std::string why;
        if (!Tokenize(line, &tokens, &why)) {
            Fail(line_no, why);
            return;
        }
        if (tokens.size() == 1 && tokens[0].text == "}" && !tokens[0].quoted) {
            if (stack.empty()) {
                Fail(line_no, "\"}\" without a block to close");
                return;
            }
            UI_RESOURCE_NODE node = std::move(stack.back());
            stack.pop_back();
            if (!stack.empty()) {
                stack.back().children.push_back(std::move(node));
            } else {
                if (windows_.count(node.name)) {
                    Fail(node.line, "window " + node.name + " is defined twice");
                    return;
                }
                window_order_.push_back(node.name);
                windows_[node.name] = std::move(node);
            }
            continue;
        }
        bool opens = !tokens.empty() && tokens.back().text == "{" && !tokens.back().quoted;
        if (opens) tokens.pop_back();
        if (tokens.empty()) {
            Fail(line_no, "a block without a class");
            return;
        }
        const std::string& head = tokens[0].text;

        if (head == "help" && stack.empty()) {
            // help NUMBER NAME title="..." {  then text lines up to "}"
            UI_HELP_TOPIC topic;
            std::string unknown;
            if (tokens.size() < 3 || !ParseNumber(tokens[1].text, &topic.context, &unknown)) {
                Fail(line_no, "help needs a number and a name" +
                                  (unknown.empty() ? "" : " (unknown name '" + unknown + "')"));
                return;
            }
            topic.name = tokens[2].text;
            for (size_t k = 3; k < tokens.size(); ++k) {
                size_t eq = tokens[k].text.find('=');
                if (eq == std::string::npos || tokens[k].text.substr(0, eq) != "title") {
                    Fail(line_no, "unknown help attribute '" + tokens[k].text + "'");
                    return;
                }
                topic.title = tokens[k].text.substr(eq + 1);
            }
            if (!opens) {
                Fail(line_no, "help topic without \"{\"");
                return;
            }
            if (help_.count(topic.context)) {
                Fail(line_no, "help topic " + tokens[1].text + " is defined twice");
                return;
            }
            bool closed = false;
            std::string body;
            bool first_line = true;
            for (++index; index < lines.size(); ++index) {
                std::string l = lines[index];
                size_t s = l.find_first_not_of(" \t");
                l = s == std::string::npos ? std::string() : l.substr(s);
                std::string trimmed = l;
                while (!trimmed.empty() && (trimmed.back() == ' ' || trimmed.back() == '\t'))
                    trimmed.pop_back();
                if (trimmed == "}") {
                    closed = true;
                    break;
                }
                if (!l.empty() && l[0] == '|') l = l.substr(1);
                if (!first_line) body += '\n';
                body += l;
                first_line = false;
            }
            if (!closed) {
                Fail(line_no, "help topic " + topic.name + " is not closed with \"}\"");
                return;
            }
            topic.text = body;
            help_[topic.context] = topic;
            continue;
        }

        UI_RESOURCE_NODE node;
        node.line = line_no;
        node.class_name = head;
        node.class_id = ClassIdOf(head);
        bool top_window = head == "UIW_WINDOW" || head == "UI_DIALOG_SHELL";
        if (stack.empty()) {
            if (!top_window) {
                Fail(line_no, "expected a window or help block, found '" + head + "'");
                return;
            }
            if (!opens) {
                Fail(line_no, "window without \"{\"");
                return;
            }
        } else if (node.class_id == 0 && head != "UI_DIALOG_SHELL") {
            Fail(line_no, "unknown class '" + head + "'");
            return;
        }
        if (tokens.size() < 2 || tokens[1].quoted ||
            tokens[1].text.find('=') != std::string::npos) {
            Fail(line_no, "missing the string identifier (\"-\" for none) after " + head);
            return;
        }
        node.name = tokens[1].text == "-" ? std::string() : tokens[1].text;
        if (top_window && node.name.empty()) {
            Fail(line_no, "a window needs a name");
            return;
        }
        for (size_t k = 2; k < tokens.size(); ++k) {
            const std::string& t = tokens[k].text;
            size_t eq = t.find('=');
            if (eq == std::string::npos) {
                if (tokens[k].quoted) {
                    Fail(line_no, "text needs a key (text=\"...\")");
                    return;
                }
                if (t != "default" && t != "separator") {
                    Fail(line_no, "unknown word '" + t + "'");
                    return;
                }
                node.words.push_back(t);
                continue;
            }
            std::string key = t.substr(0, eq), value = t.substr(eq + 1);
            if (node.keys.count(key)) {
                Fail(line_no, "key '" + key + "' given twice");
                return;
            }
            if (NumberKeys().count(key)) {
                int v;
                std::string unknown;
                if (!ParseNumber(value, &v, &unknown)) {
                    Fail(line_no, unknown.empty() ? "'" + value + "' is not a number for " + key
                                                  : "unknown name '" + unknown + "' for " + key);
                    return;
                }
                if ((key == "max" || key == "records" || key == "width" || key == "height") &&
                    (v < 0 || v > 100000)) {
                    Fail(line_no, key + "= must be from 0 to 100000");
                    return;
                }
            } else if (key == "at") {
                std::vector<int> v;
                if (value != "auto" &&
                    (!ParseInts(value, &v) || (v.size() != 2 && v.size() != 4))) {
                    Fail(line_no, "at= needs COL,ROW or COL,ROW,WIDTH,HEIGHT or auto");
                    return;
                }
            } else if (key == "size") {
                std::vector<int> v;
                if (!ParseInts(value, &v) || v.size() != 2 || v[0] <= 0 || v[1] <= 0) {
                    Fail(line_no, "size= needs WIDTH,HEIGHT");
                    return;
                }
            } else if (key == "kind") {
                if (value != "check" && value != "radio") {
                    Fail(line_no, "kind= is check or radio");
                    return;
                }
            } else if (!TextKeys().count(key)) {
                Fail(line_no, "unknown key '" + key + "'");
                return;
            }
            node.keys[key] = value;
        }
        if (opens) {
            if (stack.size() >= 32) {
                Fail(line_no, "blocks nested more than 32 deep");
                return;
            }
            stack.push_back(std::move(node));
        } else {
            stack.back().children.push_back(std::move(node));
        }
    }
    if (!stack.empty()) {
        Fail(stack.back().line,
             "block of '" +
                 (stack.back().name.empty() ? stack.back().class_name : stack.back().name) +
                 "' is not closed with \"}\"");
    }
}

const UI_RESOURCE_NODE* UI_STORAGE::FindWindow(const std::string& name) const {
    auto it = windows_.find(name);
    return it == windows_.end() ? nullptr : &it->second;
}

std::vector<std::string> UI_STORAGE::WindowNames() const { return window_order_; }

bool UI_STORAGE::LoadInto(UIW_WINDOW* window, const std::string& name) const {
    const UI_RESOURCE_NODE* node = FindWindow(name);
    if (!node && std::find(missing_.begin(), missing_.end(), name) == missing_.end())
        missing_.push_back(name);
    if (!window || !node) return false;
    ApplyCommon(window, *node);
    window->string_id = name;
    AddChildren(window, *node);
    return true;
}

UI_WINDOW_OBJECT* UI_STORAGE::CreateObject(const UI_RESOURCE_NODE& node) {
    EnsureKitClasses();
    auto it = Classes().find(node.class_id);
    if (it == Classes().end() || !it->second.factory) return nullptr;
    UI_WINDOW_OBJECT* o = it->second.factory(node);
    if (!o) return nullptr;
    ApplyCommon(o, node);
    AddChildren(o, node);
    return o;
}

void UI_STORAGE::RegisterClass(int class_id, const std::string& class_name, FACTORY factory) {
    EnsureKitClasses();
    Add(class_id, class_name, std::move(factory));
}

int UI_STORAGE::ClassIdOf(const std::string& class_name) {
    EnsureKitClasses();
    auto it = ClassIds().find(class_name);
    return it == ClassIds().end() ? 0 : it->second;
}

bool UI_STORAGE::RegisterName(const std::string& name, int value) {
    if (!IsName(name) || name.find('|') != std::string::npos) return false;
    auto inserted = Names().emplace(name, value);
    return inserted.second || inserted.first->second == value;
}

bool UI_STORAGE::FindName(const std::string& name, int* value) {
    auto it = Names().find(name);
    if (it == Names().end()) return false;
    if (value) *value = it->second;
    return true;
}

void UI_STORAGE::RegisterUserFunction(const std::string& name, USER_FUNCTION function) {
    UserFunctions()[name] = std::move(function);
}

USER_FUNCTION UI_STORAGE::FindUserFunction(const std::string& name) {
    auto it = UserFunctions().find(name);
    return it == UserFunctions().end() ? USER_FUNCTION() : it->second;
}

namespace {

void RegisterKitClasses() {
    using N = const UI_RESOURCE_NODE&;
    Add(ID_BORDER, "UIW_BORDER", [](N) { return new UIW_BORDER; });
    Add(ID_TITLE, "UIW_TITLE", [](N) { return new UIW_TITLE; });
    Add(ID_SYSTEM_BUTTON, "UIW_SYSTEM_BUTTON",
        [](N n) { return new UIW_SYSTEM_BUTTON(n.children.empty()); });
    Add(ID_MAXIMIZE_BUTTON, "UIW_MAXIMIZE_BUTTON", [](N) { return new UIW_MAXIMIZE_BUTTON; });
    Add(ID_MINIMIZE_BUTTON, "UIW_MINIMIZE_BUTTON", [](N) { return new UIW_MINIMIZE_BUTTON; });
    Add(ID_PROMPT, "UIW_PROMPT", [](N) { return new UIW_PROMPT(0, 0, ""); });
    Add(ID_STRING, "UIW_STRING",
        [](N n) { return new UIW_STRING(0, 0, 0, "", KeyNumber(n, "max", 128)); });
    Add(ID_INTEGER, "UIW_INTEGER", [](N n) {
        auto* o = new UIW_INTEGER(0, 0, 0, 0);
        o->max_length = KeyNumber(n, "max", 11);
        return o;
    });
    Add(ID_BIGNUM, "UIW_BIGNUM", [](N n) {
        auto* o = new UIW_BIGNUM(0, 0, 0, 0.0, KeyNumber(n, "decimals", -1));
        o->max_length = KeyNumber(n, "max", 24);
        return o;
    });
    Add(ID_TEXT, "UIW_TEXT",
        [](N n) { return new UIW_TEXT(0, 0, 0, 0, "", KeyNumber(n, "max", 4096)); });
    Add(ID_BUTTON, "UIW_BUTTON", [](N n) {
        int kind = BTF_NO_FLAGS;
        std::string k = KeyText(n, "kind");
        if (k == "check") kind |= BTF_CHECK_BOX;
        if (k == "radio") kind |= BTF_RADIO_BUTTON;
        if (n.HasWord("default")) kind |= BTF_DEFAULT_BUTTON;
        return new UIW_BUTTON(0, 0, 0, "", kind);
    });
    Add(ID_GROUP, "UIW_GROUP", [](N) { return new UIW_GROUP(0, 0, 0, 0); });
    Add(ID_ICON, "UIW_ICON", [](N) { return new UIW_ICON; });
    Add(ID_VT_LIST, "UIW_VT_LIST", [](N) { return new UIW_VT_LIST(0, 0, 0, 0); });
    Add(ID_COMBO_BOX, "UIW_COMBO_BOX", [](N) { return new UIW_COMBO_BOX(0, 0, 0, 4); });
    Add(ID_SCROLL_BAR, "UIW_SCROLL_BAR", [](N) { return new UIW_SCROLL_BAR; });
    Add(ID_PULL_DOWN_MENU, "UIW_PULL_DOWN_MENU", [](N) { return new UIW_PULL_DOWN_MENU; });
    Add(ID_PULL_DOWN_ITEM, "UIW_PULL_DOWN_ITEM", [](N) { return new UIW_PULL_DOWN_ITEM; });
    Add(ID_POP_UP_MENU, "UIW_POP_UP_MENU", [](N) { return new UIW_POP_UP_MENU; });
    Add(ID_POP_UP_ITEM, "UIW_POP_UP_ITEM", [](N n) {
        return new UIW_POP_UP_ITEM("", 0, n.HasWord("separator") ? MNIF_SEPARATOR : 0);
    });
    Add(ID_TABLE, "UIW_TABLE",
        [](N n) { return new UIW_TABLE(0, 0, 0, 0, KeyNumber(n, "records", 0)); });
    Add(ID_TABLE_RECORD, "UIW_TABLE_RECORD", [](N) { return new UIW_TABLE_RECORD; });
    Add(ID_TABLE_HEADER, "UIW_TABLE_HEADER", [](N) { return new UIW_TABLE_HEADER; });
    Add(ID_TOOL_BAR, "UIW_TOOL_BAR", [](N) { return new UIW_TOOL_BAR; });
    Add(ID_STATUS_BAR, "UIW_STATUS_BAR", [](N) { return new UIW_STATUS_BAR; });
    Add(ID_NOTEBOOK, "UIW_NOTEBOOK", [](N) { return new UIW_NOTEBOOK; });
    Add(ID_GEOMETRY_MANAGER, "UI_GEOMETRY_MANAGER", [](N) { return new UI_GEOMETRY_MANAGER; });
    Add(ID_WINDOW, "UIW_WINDOW", [](N) { return new UIW_WINDOW(0, 0, 0, 0); });
}

}  // namespace
