#include "shell/core/startup.h"

#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cstring>
#include <iostream>

#include "common/paths.h"
#include "common/process.h"
#include "common/textfile.h"
#include "kit/kit.h"
#include "shell/core/events.h"
#include "shell/core/main_window.h"
#include "shell/core/screen_manager.h"

void ResetShellGlobals() {
    root_dir.clear();
    model_dir.clear();
    bin_dir.clear();
    resource_path.clear();
    ini_path.clear();
    default_tex_path.clear();
    default_def_path.clear();
    start_dir.clear();
    daylight_shell_enabled = 1;
    radiance_shell_enabled = 1;
    delete_temp_files = 0;
    preferences = PREFERENCES_RECORD();
}

// ---------------------------------------------------------------- preferences

std::string EncodePreferences(const PREFERENCES_RECORD& record) {
    std::string bytes(kPreferencesFileSize, '\0');
    uint16_t reserved = static_cast<uint16_t>(record.reserved);
    bytes[0] = static_cast<char>(reserved & 0xFF);
    bytes[1] = static_cast<char>(reserved >> 8);
    // The field as it stands, bytes after the command's NUL included (the
    // record goes back as it was read); a field without a NUL gets one.
    std::memcpy(&bytes[2], record.editor_command, kEditorCommandSize);
    if (strnlen(record.editor_command, kEditorCommandSize) == kEditorCommandSize)
        bytes[kPreferencesFileSize - 1] = '\0';
    return bytes;
}

void DecodePreferences(const std::string& bytes, PREFERENCES_RECORD& record) {
    size_t n = std::min(bytes.size(), static_cast<size_t>(kPreferencesFileSize));
    uint16_t reserved = static_cast<uint16_t>(record.reserved);
    if (n > 0)
        reserved = static_cast<uint16_t>((reserved & 0xFF00) | static_cast<uint8_t>(bytes[0]));
    if (n > 1)
        reserved =
            static_cast<uint16_t>((reserved & 0x00FF) | (static_cast<uint8_t>(bytes[1]) << 8));
    record.reserved = static_cast<int16_t>(reserved);
    if (n > 2) std::memcpy(record.editor_command, bytes.data() + 2, n - 2);
    // The command is used as a C string: a field without a NUL gets one at its end.
    if (strnlen(record.editor_command, kEditorCommandSize) == kEditorCommandSize)
        record.editor_command[kEditorCommandSize - 1] = '\0';
}

int LoadPreferences(PREFERENCES_RECORD& record) {
    std::string bytes;
    if (!mv::ReadFileBytes(ini_path, bytes)) return -1;
    DecodePreferences(bytes, record);
    return 0;
}

int SavePreferences(const PREFERENCES_RECORD& record) {
    return mv::WriteFileAtomic(ini_path, EncodePreferences(record)) ? 0 : -1;
}

// ------------------------------------------------------- options and paths

int ScanOptions(int argc, const char* const* argv, std::ostream& err) {
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        if (arg == nullptr || arg[0] != '-') break;
        if (arg[1] == 'r') {
            daylight_shell_enabled = 0;
        } else if (arg[1] == 's') {
            radiance_shell_enabled = 0;
        } else {
            err << mv::StringPrintf("Usage: %s [-s|-r]\n",
                                    argc > 0 && argv[0] ? argv[0] : "mvshell")
                << "\nwhere: -s : support KELVORANT/LINK only"
                << "\n       -r : support RADIANCE/ORBALIX only\n";
            err.flush();
            return 1;
        }
    }
    return 0;
}

int SetUpPaths(const char* mirtova, std::ostream& err) {
    if (mirtova == nullptr) {
        err << "\nMIRTOVA is not properly installed."
            << "\nEnvironment variable MIRTOVA is unset.\n";
        err.flush();
        return 1;
    }
    start_dir = mv::CurrentDirectory();
    root_dir = mirtova;
    // The shell moves the current directory while it runs (file dialogs, the
    // modeller), so a relative root is taken from where the program started.
    if (!root_dir.empty() && root_dir[0] != '/' && !start_dir.empty())
        root_dir = mv::JoinPath(start_dir, root_dir);
    model_dir = root_dir + "/mod";
    bin_dir = root_dir + "/bin";
    resource_path = bin_dir + "/mvres.res";
    ini_path = bin_dir + "/mirtova2.ini";
    default_tex_path = root_dir + "/data/default.tex";
    default_def_path = root_dir + "/data/default.def";
    return 0;
}

int CheckResourceFile(std::ostream& err) {
    if (mv::IsRegularFile(resource_path)) return 0;
    err << "\nResource file for MIRTOVA user interface not found."
        << "\nPlease make sure that the MIRTOVA environment variable"
        << "\nis set correctly.\n";
    err.flush();
    return 1;
}

// ------------------------------------------------------------------ splash

void DiscardPendingKey(int fd) {
    if (!isatty(fd)) return;
    termios saved;
    if (tcgetattr(fd, &saved) != 0) return;
    termios raw = saved;
    raw.c_lflag &= ~(ICANON | ECHO);
    raw.c_cc[VMIN] = 0;
    raw.c_cc[VTIME] = 0;
    if (tcsetattr(fd, TCSANOW, &raw) != 0) return;
    pollfd p{fd, POLLIN, 0};
    if (poll(&p, 1, 0) == 1 && (p.revents & POLLIN)) {
        unsigned char c = 0;
        if (read(fd, &c, 1) == 1 && c == 0x1B) {
            // An escape sequence is one key: take the bytes that came with it.
            unsigned char rest[16];
            if (poll(&p, 1, 0) == 1 && (p.revents & POLLIN)) (void)!read(fd, rest, sizeof rest);
        }
    }
    tcsetattr(fd, TCSANOW, &saved);
}

void ShowSplash() {
    std::string splash = mv::FindProgram("mvlo2", bin_dir);
    if (!splash.empty()) mv::RunProgram(splash, "mvlo2", {"/KEY", "/W3"});
    DiscardPendingKey(STDIN_FILENO);
}

// ------------------------------------------------------------- the program

namespace {

// The kit objects of a run, deleted in the order of the shutdown: the screen
// manager (with its windows), the help and error systems, the event manager
// (with its devices), the storage, and last the terminal, which is given
// back on every way out.
struct SHELL_KIT {
    std::unique_ptr<UI_TERMINAL> terminal;
    std::unique_ptr<UI_STORAGE> storage;
    UI_STORAGE* previous_storage = nullptr;
    std::unique_ptr<UI_INPUT_MANAGER> events;
    MV_SCREEN_MANAGER* screen = nullptr;
    std::unique_ptr<UI_ERROR_SYSTEM> errors;
    std::unique_ptr<UI_HELP_SYSTEM> help;

    ~SHELL_KIT() {
        help_display = nullptr;
        help.reset();
        delete screen;
        errors.reset();
        events.reset();
        if (storage && UI_STORAGE::Default() == storage.get())
            UI_STORAGE::SetDefault(previous_storage);
        storage.reset();
        terminal.reset();
    }
};

}  // namespace

std::string StorageProblem(const UI_STORAGE& storage) {
    if (!storage.Ok()) return storage.ErrorMessage();
    const std::vector<std::string>& missing = storage.MissingWindows();
    if (missing.empty()) return "";
    std::string names;
    for (const std::string& name : missing) names += (names.empty() ? "" : ", ") + name;
    return storage.Path() + ": no window " + names;
}

int RunShell(int argc, const char* const* argv, const SHELL_RUN_OPTIONS& options) {
    std::ostream& err = options.err ? *options.err : std::cerr;
    ResetShellGlobals();
    if (ScanOptions(argc, argv, err) != 0) return 1;
    if (SetUpPaths(std::getenv("MIRTOVA"), err) != 0) return 1;
    LoadPreferences(preferences);
    ShowSplash();
    if (CheckResourceFile(err) != 0) return 1;

    std::string storage_problem;
    std::string terminal_problem;
    int status = 0;
    {
        SHELL_KIT kit;
        UI_DISPLAY* display = options.display;
        UI_INPUT_SOURCE* input = options.input;
        if (!display || !input) {
            kit.terminal = CreateTerminal(4);
            display = kit.terminal->Display();
            input = kit.terminal->Input();
        }
        SetDefaultLanguage("US");
        RegisterShellEvents();  // the resource file names the events
        kit.storage = std::make_unique<UI_STORAGE>(resource_path, UIS_READ);
        kit.previous_storage = UI_STORAGE::Default();
        UI_STORAGE::SetDefault(kit.storage.get());
        kit.events = std::make_unique<UI_INPUT_MANAGER>(input, 100);
        auto* cursor = new UI_CURSOR(DEVICE_OFF, -1100);
        auto* mouse = new UI_MOUSE(DEVICE_ON, MOUSE_IMAGE_WAIT);
        auto* keyboard = new UI_KEYBOARD(DEVICE_ON);
        kit.events->Add(keyboard);
        kit.events->Add(mouse);
        kit.events->Add(cursor);
        RegisterMainWindowFunctions();
        kit.screen = new MV_SCREEN_MANAGER(display, kit.events.get());
        kit.errors = std::make_unique<UI_ERROR_SYSTEM>();

        // A file that does not parse, or that lacks a window the start-up
        // loaded (the main window, ...), is a damaged storage.
        storage_problem = StorageProblem(*kit.storage);
        if (!storage_problem.empty()) {
            kit.errors->ReportWithCaption(
                shell_screen_manager, "",
                mv::StringPrintf("Data storage file \n'%s'\n not found or not correct.",
                                 resource_path.c_str()));
            status = 1;
        } else {
            kit.help = std::make_unique<UI_HELP_SYSTEM>(resource_path, kit.screen);
            help_display = kit.help.get();
            if (options.before_loop) options.before_loop();

            UI_EVENT event;
            for (;;) {
                if (kit.events->GetEvent(event) == EVENT_INPUT_ENDED) {
                    status = kShellInputEnded;
                    break;
                }
                int code = kit.screen->HandleEvent(event);
                if (code == EVENT_EXIT || code == EVENT_SCREEN_EMPTY) break;
            }
            if (status == 0) SavePreferences(preferences);
        }
        // A terminal's input only ends when there was none to take.
        if (kit.terminal) terminal_problem = kit.terminal->Problem();
    }
    if (!terminal_problem.empty()) {
        err << "mvshell: " << terminal_problem << "\n";
        err.flush();
        return 1;
    }
    // The terminal is back: what the report box said goes to stderr too,
    // with the place where the file went wrong.
    if (!storage_problem.empty()) {
        err << storage_problem << "\n";
        err.flush();
    }
    return status;
}
