// The resource storage: windows, menus and help topics read from a text file
// (format in kit/RESOURCES.md), class factories by class id and user
// functions by name.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "kit/messages.h"

// One line of the resource file (a window or a control) and what it holds.
struct UI_RESOURCE_NODE {
    int line = 0;  // line number in the file
    int class_id = 0;
    std::string class_name;
    std::string name;                         // string identifier ("" for "-")
    std::map<std::string, std::string> keys;  // key=value pairs (text unquoted)
    std::vector<std::string> words;           // bare words (default, ...)
    std::vector<UI_RESOURCE_NODE> children;
    bool Has(const std::string& key) const { return keys.count(key) != 0; }
    bool HasWord(const std::string& word) const;
};

constexpr int UIS_READ = 0x01;

class UI_STORAGE {
public:
    // Reads the file; a file that is missing or does not parse leaves
    // storage_error set and ErrorMessage() naming the file and line.
    explicit UI_STORAGE(const std::string& path, int mode = UIS_READ);
    // The same for text held in memory (tests); `name` stands for the file name.
    static std::unique_ptr<UI_STORAGE> FromText(const std::string& text,
                                                const std::string& name = "<text>");
    ~UI_STORAGE();

    int storage_error = 0;  // 0 when the storage is sound
    bool Ok() const { return storage_error == 0; }
    const std::string& ErrorMessage() const { return error_; }
    int ErrorLine() const { return error_line_; }
    const std::string& Path() const { return path_; }

    // The default storage (UIW_WINDOW(name) loads from it).
    static UI_STORAGE* Default();
    static void SetDefault(UI_STORAGE* storage);

    const UI_RESOURCE_NODE* FindWindow(const std::string& name) const;
    std::vector<std::string> WindowNames() const;
    const std::map<int, UI_HELP_TOPIC>& HelpTopics() const { return help_; }

    // Builds the named window's attributes and children into `window`;
    // false when there is no such window (its name is then kept in
    // MissingWindows()).
    bool LoadInto(UIW_WINDOW* window, const std::string& name) const;
    // The names of windows asked for and not found, in the order asked.
    const std::vector<std::string>& MissingWindows() const { return missing_; }
    // Creates one object (and its children) from a node; null for an unknown class.
    static UI_WINDOW_OBJECT* CreateObject(const UI_RESOURCE_NODE& node);

    // Class factories by class id; the kit's own classes are registered on
    // first use, further classes by the program at start-up.
    using FACTORY = std::function<UI_WINDOW_OBJECT*(const UI_RESOURCE_NODE& node)>;
    static void RegisterClass(int class_id, const std::string& class_name, FACTORY factory);
    static int ClassIdOf(const std::string& class_name);  // 0 when unknown

    // Names the resource file may write for numbers (value=DIALOG_OK,
    // flags=OF_VIEW_ONLY|OF_NOT_SELECTABLE). The kit's own (OF_*, OS_*, AF_*,
    // EVENT_CLOSE, EVENT_EXIT, EVENT_HELP, EVENT_REDISPLAY, EVENT_SELECT,
    // ANSWER_*) are there from the start; a program registers its own before
    // it opens a storage. A name begins with a letter or "_". False for a
    // name that is taken by another number (the first one stays) or is no name.
    static bool RegisterName(const std::string& name, int value);
    // The number of a name; false when it is not registered.
    static bool FindName(const std::string& name, int* value);

    // User functions by name (the program registers them at start-up).
    static void RegisterUserFunction(const std::string& name, USER_FUNCTION function);
    static USER_FUNCTION FindUserFunction(const std::string& name);

private:
    UI_STORAGE() = default;
    void Parse(const std::string& text);
    bool Fail(int line, const std::string& why);

    std::string path_;
    std::string error_;
    int error_line_ = 0;
    std::map<std::string, UI_RESOURCE_NODE> windows_;
    std::vector<std::string> window_order_;
    std::map<int, UI_HELP_TOPIC> help_;
    mutable std::vector<std::string> missing_;
};
