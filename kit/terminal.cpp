// The ncurses backend: the only file that includes curses.h.
#include "kit/backend.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {
// The kit's raw codes, taken before curses.h defines macros of the same names.
constexpr int kRawUp = KEY_UP, kRawDown = KEY_DOWN, kRawLeft = KEY_LEFT, kRawRight = KEY_RIGHT;
constexpr int kRawHome = KEY_HOME, kRawEnd = KEY_END, kRawPgUp = KEY_PGUP, kRawPgDn = KEY_PGDN;
constexpr int kRawInsert = KEY_INSERT, kRawDelete = KEY_DELETE, kRawEnter = KEY_ENTER;
constexpr int kRawBackspace = KEY_BACKSPACE, kRawTab = KEY_TAB, kRawShiftTab = KEY_SHIFT_TAB;
constexpr int kRawEsc = KEY_ESC;
}  // namespace

#include <curses.h>
#include <term.h>

namespace {

SCREEN* g_screen = nullptr;  // the terminal while it is taken
bool g_released = false;     // given back for a child program
bool g_guards_installed = false;

void SignalRestore(int sig) {
    RestoreTerminalNow();
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}

void InstallGuards() {
    if (g_guards_installed) return;
    g_guards_installed = true;
    std::atexit(RestoreTerminalNow);
    for (int sig : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGSEGV, SIGABRT, SIGBUS, SIGFPE})
        std::signal(sig, SignalRestore);
}

chtype CellChar(const UI_CELL& cell) {
    chtype ch;
    switch (cell.ch) {
    case BOX_H:
        ch = ACS_HLINE;
        break;
    case BOX_V:
        ch = ACS_VLINE;
        break;
    case BOX_TL:
        ch = ACS_ULCORNER;
        break;
    case BOX_TR:
        ch = ACS_URCORNER;
        break;
    case BOX_BL:
        ch = ACS_LLCORNER;
        break;
    case BOX_BR:
        ch = ACS_LRCORNER;
        break;
    default:
        // Cells hold single bytes: a byte of a multi-byte character shows as "?".
        ch = static_cast<unsigned char>(cell.ch) < 0x80 ? static_cast<unsigned char>(cell.ch) : '?';
        break;
    }
    if (cell.attr & ATTR_REVERSE) ch |= A_REVERSE;
    if (cell.attr & ATTR_BOLD) ch |= A_BOLD;
    if (cell.attr & ATTR_DIM) ch |= A_DIM;
    return ch;
}

class TERMINAL_BACKEND;

class TERMINAL_DISPLAY : public UI_DISPLAY {
public:
    TERMINAL_DISPLAY(TERMINAL_BACKEND* owner, int mode) : UI_DISPLAY(mode), owner_(owner) {}
    int Columns() const override;
    int Lines() const override;
    void WriteCells(int col, int row, const UI_CELL* cells, int count) override;
    void SetCursor(int col, int row) override;
    void Flush() override;
    void ReleaseTerminal() override;
    void RestoreTerminal() override;
    bool IsReleased() const override { return g_released; }
    bool IsTerminal() const override { return true; }
    void Beep() override {
        ++beeps;
        if (g_screen && !g_released) beep();
    }
    void MarkFull() { full_repaint_ = true; }

private:
    TERMINAL_BACKEND* owner_;
};

class TERMINAL_INPUT : public UI_INPUT_SOURCE {
public:
    explicit TERMINAL_INPUT(TERMINAL_BACKEND* owner) : owner_(owner) {}
    bool Poll(UI_EVENT& event, int timeout_ms) override;
    bool Ended() const override;
    void EnableMouse(bool on) override;

private:
    TERMINAL_BACKEND* owner_;
    std::chrono::steady_clock::time_point last_press_{};
    int last_x_ = -1, last_y_ = -1;
};

class TERMINAL_BACKEND : public UI_TERMINAL {
public:
    explicit TERMINAL_BACKEND(int mode) : display_(this, mode), input_(this) {}
    ~TERMINAL_BACKEND() override { RestoreTerminalNow(); }
    UI_DISPLAY* Display() override { return &display_; }
    UI_INPUT_SOURCE* Input() override { return &input_; }
    bool Taken() const override { return g_screen != nullptr; }

    // Takes the terminal on first use; false when there is none to take.
    bool Take() {
        if (g_screen) return true;
        if (failed_) return false;
        if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO))
            return Fail("standard input and output must be a terminal.");
        const char* term = std::getenv("TERM");
        if (!term || !*term) return Fail("the terminal type is not known (TERM is not set).");
        const std::string shown = Printable(term);
        // Asked of the description before the screen is touched.
        int error = 0;
        if (setupterm(term, STDOUT_FILENO, &error) != OK)
            return Fail("the terminal type \"" + shown + "\" is not known.");
        const char* cup = tigetstr("cup");
        const bool places_cursor = cup && cup != reinterpret_cast<char*>(-1);
        del_curterm(cur_term);
        if (!places_cursor) return Fail("the terminal \"" + shown + "\" cannot place the cursor.");
        InstallGuards();
        g_screen = newterm(term, stdout, stdin);
        if (!g_screen) return Fail("the terminal type \"" + shown + "\" is not known.");
        set_term(g_screen);
        raw();
        noecho();
        nonl();
        keypad(stdscr, TRUE);
        meta(stdscr, TRUE);
        set_escdelay(25);
        curs_set(0);
        mouseinterval(0);
        ApplyMouse();
        display_.MarkFull();
        return true;
    }
    bool Failed() const { return failed_; }
    std::string Problem() const override { return problem_; }
    void ApplyMouse() {
        const mmask_t mask = BUTTON1_PRESSED | BUTTON1_RELEASED | BUTTON1_CLICKED |
                             BUTTON1_DOUBLE_CLICKED | BUTTON1_TRIPLE_CLICKED;
        if (g_screen) mousemask(input_.MouseEnabled() ? mask : 0, nullptr);
    }

private:
    bool Fail(const std::string& why) {
        failed_ = true;
        problem_ = why;
        return false;
    }
    // TERM as it may be shown on the terminal: control characters as "?".
    static std::string Printable(const char* text) {
        std::string out;
        for (const char* p = text; *p && out.size() < 64; ++p) {
            unsigned char c = static_cast<unsigned char>(*p);
            out += (c < 0x20 || c >= 0x7F) ? '?' : static_cast<char>(c);
        }
        return out;
    }

    TERMINAL_DISPLAY display_;
    TERMINAL_INPUT input_;
    bool failed_ = false;
    std::string problem_;
};

int TERMINAL_DISPLAY::Columns() const {
    if (g_screen && !g_released) return COLS;
    winsize ws{};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &ws) == 0 && ws.ws_col > 0) return ws.ws_col;
    return 80;
}

int TERMINAL_DISPLAY::Lines() const {
    if (g_screen && !g_released) return LINES;
    winsize ws{};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &ws) == 0 && ws.ws_row > 0) return ws.ws_row;
    return 25;
}

void TERMINAL_DISPLAY::WriteCells(int col, int row, const UI_CELL* cells, int count) {
    if (g_released || !owner_->Take()) return;
    for (int i = 0; i < count; ++i) mvaddch(row, col + i, CellChar(cells[i]));
}

void TERMINAL_DISPLAY::SetCursor(int col, int row) {
    if (g_released || !owner_->Take()) return;
    if (col < 0) {
        curs_set(0);
    } else {
        move(row, col);
        curs_set(1);
    }
}

void TERMINAL_DISPLAY::Flush() {
    if (g_released || !owner_->Take()) return;
    refresh();
}

void TERMINAL_DISPLAY::ReleaseTerminal() {
    if (!g_screen || g_released) return;
    def_prog_mode();
    endwin();
    g_released = true;
}

void TERMINAL_DISPLAY::RestoreTerminal() {
    if (!g_screen) return;
    if (g_released) {
        reset_prog_mode();
        g_released = false;
    }
    clearok(curscr, TRUE);
    clear();
    refresh();
    owner_->ApplyMouse();
    full_repaint_ = true;
}

bool TERMINAL_INPUT::Ended() const { return owner_->Failed(); }

void TERMINAL_INPUT::EnableMouse(bool on) {
    UI_INPUT_SOURCE::EnableMouse(on);
    owner_->ApplyMouse();
}

int FunctionKey(int n) {
    if (n >= 1 && n <= 10) return (0x3A + n) << 8;  // F1 0x3B00 .. F10 0x4400
    if (n == 11) return 0x8500;
    if (n == 12) return 0x8600;
    // Alt+F1 0x6800 .. Alt+F10 0x7100 (terminfo's F49 to F58)
    if (n >= 49 && n <= 58) return (0x68 + (n - 49)) << 8;
    return 0;
}

bool TERMINAL_INPUT::Poll(UI_EVENT& event, int timeout_ms) {
    if (g_released) {
        // Waiting for the kit's input while the terminal is given away would
        // wait for ever: take it back (the next frame is painted whole).
        if (timeout_ms == 0) return false;
        owner_->Display()->RestoreTerminal();
    }
    if (!owner_->Take()) return false;
    timeout(timeout_ms);
    int c = getch();
    if (c == ERR) return false;
    int raw = 0;
    switch (c) {
    case KEY_UP:
        raw = kRawUp;
        break;
    case KEY_DOWN:
        raw = kRawDown;
        break;
    case KEY_LEFT:
        raw = kRawLeft;
        break;
    case KEY_RIGHT:
        raw = kRawRight;
        break;
    case KEY_HOME:
        raw = kRawHome;
        break;
    case KEY_END:
        raw = kRawEnd;
        break;
    case KEY_PPAGE:
        raw = kRawPgUp;
        break;
    case KEY_NPAGE:
        raw = kRawPgDn;
        break;
    case KEY_IC:
        raw = kRawInsert;
        break;
    case KEY_DC:
        raw = kRawDelete;
        break;
    case KEY_BTAB:
        raw = kRawShiftTab;
        break;
    case KEY_ENTER:
    case '\r':
    case '\n':
        raw = kRawEnter;
        break;
    case KEY_BACKSPACE:
    case 127:
    case 8:
        raw = kRawBackspace;
        break;
    case '\t':
        raw = kRawTab;
        break;
    case KEY_RESIZE:
        event = UI_EVENT(EVENT_RESIZE);
        owner_->Display()->Flush();
        static_cast<TERMINAL_DISPLAY*>(owner_->Display())->MarkFull();
        return true;
    case KEY_MOUSE: {
        MEVENT m;
        // A press, or a press and release that came together (a click).
        const mmask_t clicks =
            BUTTON1_PRESSED | BUTTON1_CLICKED | BUTTON1_DOUBLE_CLICKED | BUTTON1_TRIPLE_CLICKED;
        if (getmouse(&m) != OK || !(m.bstate & clicks)) return false;
        auto now = std::chrono::steady_clock::now();
        bool twice = (m.bstate & (BUTTON1_DOUBLE_CLICKED | BUTTON1_TRIPLE_CLICKED)) ||
                     (m.x == last_x_ && m.y == last_y_ &&
                      now - last_press_ < std::chrono::milliseconds(400));
        last_press_ = now;
        last_x_ = m.x;
        last_y_ = m.y;
        event = UI_EVENT(EVENT_MOUSE);
        event.x = m.x;
        event.y = m.y;
        event.mouse_clicks = twice ? 2 : 1;
        if (twice) last_x_ = -1;
        return true;
    }
    case 27: {
        // Alt arrives as an Esc prefix.
        timeout(30);
        int n = getch();
        if (n == ERR) {
            raw = kRawEsc;
            break;
        }
        int alt = (n >= 0 && n < 256) ? AltKey(static_cast<char>(n)) : 0;
        if (alt) {
            raw = alt;
            break;
        }
        if (n >= KEY_F(1) && n <= KEY_F(10)) {
            raw = FunctionKey(48 + n - KEY_F(0));
            break;
        }
        if (n == 27) {
            raw = kRawEsc;
            break;
        }
        if (n == '[') {
            // A sequence the terminal description does not know: drop it whole.
            timeout(10);
            for (int k = 0; k < 16; ++k) {
                int b = getch();
                if (b == ERR || (b >= 0x40 && b <= 0x7E)) break;
            }
        }
        return false;
    }
    default:
        if (c >= KEY_F(1) && c <= KEY_F(63)) {
            raw = FunctionKey(c - KEY_F(0));
            if (!raw) return false;
        } else if (c >= 0xE1 && c <= 0xFA) {
            raw = AltKey(static_cast<char>(c - 0x80));  // meta bit
        } else if (c >= 0 && c < 256) {
            raw = RawKeyForChar(static_cast<unsigned char>(c));
        } else {
            return false;
        }
    }
    event = UI_EVENT::Key(raw);
    return true;
}

}  // namespace

void RestoreTerminalNow() {
    if (g_screen && !g_released) endwin();
    g_released = false;
    if (g_screen) {
        // The SCREEN itself is left for the process's end: freeing it from a
        // signal handler or atexit is not safe.
        g_screen = nullptr;
    }
}

std::unique_ptr<UI_TERMINAL> CreateTerminal(int video_mode) {
    return std::make_unique<TERMINAL_BACKEND>(video_mode);
}
