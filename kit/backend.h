// The two narrow interfaces behind which the terminal sits (display and input
// source), the headless implementation of both, and the terminal factory.
#pragma once
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "kit/event.h"

// Cell attributes.
enum UI_ATTRIBUTE : unsigned char {
    ATTR_NORMAL = 0,
    ATTR_REVERSE = 1,  // focus, current item, open menu
    ATTR_BOLD = 2,     // hot-key letter, titles
    ATTR_DIM = 4,      // disabled
};

// Line-drawing characters held in cells (shown as ACS lines on a terminal,
// as "-", "|" and "+" in the headless text).
constexpr char BOX_H = 0x01;
constexpr char BOX_V = 0x02;
constexpr char BOX_TL = 0x03;
constexpr char BOX_TR = 0x04;
constexpr char BOX_BL = 0x05;
constexpr char BOX_BR = 0x06;

struct UI_CELL {
    char ch = ' ';
    unsigned char attr = ATTR_NORMAL;
    bool operator==(const UI_CELL& o) const { return ch == o.ch && attr == o.attr; }
    bool operator!=(const UI_CELL& o) const { return !(*this == o); }
};

// A grid of cells (the off-screen frame, and the headless screen).
class UI_CELL_GRID {
public:
    UI_CELL_GRID(int columns = 80, int lines = 25) { Resize(columns, lines); }
    void Resize(int columns, int lines);
    int Columns() const { return columns_; }
    int Lines() const { return lines_; }
    void Clear();
    // Clipped writes: nothing outside the grid is touched.
    void Put(int col, int row, char ch, unsigned char attr = ATTR_NORMAL);
    void PutText(int col, int row, const std::string& text, unsigned char attr = ATTR_NORMAL,
                 int max_width = -1);
    void Fill(int col, int row, int width, int height, char ch, unsigned char attr = ATTR_NORMAL);
    const UI_CELL& At(int col, int row) const;
    // Writes outside the clip region are dropped too (a window's children
    // stay inside its frame); ClearClip lifts it.
    void SetClip(const UI_REGION& region) {
        clip_ = region;
        clipped_ = true;
    }
    void ClearClip() { clipped_ = false; }
    // One line as text, trailing blanks removed.
    std::string LineText(int row) const;
    // All lines joined with "\n", trailing blanks of each line removed.
    std::string Text() const;

private:
    int columns_ = 0, lines_ = 0;
    std::vector<UI_CELL> cells_;
    UI_CELL outside_;
    UI_REGION clip_;
    bool clipped_ = false;
};

// Display: size, runs of cells, cursor, flush, and the terminal hand-off.
class UI_DISPLAY {
public:
    explicit UI_DISPLAY(int video_mode = 4) : video_mode(video_mode) {}
    virtual ~UI_DISPLAY() = default;
    virtual int Columns() const = 0;
    virtual int Lines() const = 0;
    virtual void WriteCells(int col, int row, const UI_CELL* cells, int count) = 0;
    // col < 0 hides the cursor.
    virtual void SetCursor(int col, int row) = 0;
    virtual void Flush() = 0;
    // Gives the terminal back completely (text screen for a child program).
    virtual void ReleaseTerminal() = 0;
    // Takes it again; the next frame is painted whole.
    virtual void RestoreTerminal() = 0;
    virtual bool IsReleased() const = 0;
    virtual bool IsTerminal() const { return false; }
    virtual void Beep() { ++beeps; }
    int beeps = 0;
    // True once after a restore or resize: the whole screen must be repainted.
    bool TakeFullRepaint() {
        bool r = full_repaint_;
        full_repaint_ = false;
        return r;
    }

    int video_mode;

protected:
    bool full_repaint_ = true;
};

// Input source: raw events (EVENT_KEY with DOS raw codes, EVENT_MOUSE, EVENT_RESIZE).
class UI_INPUT_SOURCE {
public:
    virtual ~UI_INPUT_SOURCE() = default;
    // Next raw event; waits up to timeout_ms (-1: until one comes). False when
    // none came (or the input has ended).
    virtual bool Poll(UI_EVENT& event, int timeout_ms) = 0;
    // A headless script that is used up; a terminal never ends.
    virtual bool Ended() const { return false; }
    // Reports mouse events only while enabled.
    virtual void EnableMouse(bool on) { mouse_enabled_ = on; }
    bool MouseEnabled() const { return mouse_enabled_; }

protected:
    bool mouse_enabled_ = true;
};

// Headless display: the grid in memory, hand-offs recorded.
class UI_HEADLESS_DISPLAY : public UI_DISPLAY {
public:
    explicit UI_HEADLESS_DISPLAY(int columns = 80, int lines = 25, int video_mode = 4);
    int Columns() const override { return grid_.Columns(); }
    int Lines() const override { return grid_.Lines(); }
    void WriteCells(int col, int row, const UI_CELL* cells, int count) override;
    void SetCursor(int col, int row) override {
        cursor_col_ = col;
        cursor_row_ = row;
    }
    void Flush() override { ++flushes_; }
    void ReleaseTerminal() override;
    void RestoreTerminal() override;
    bool IsReleased() const override { return released_; }

    void Resize(int columns, int lines);
    const UI_CELL_GRID& Grid() const { return grid_; }
    std::string Text() const { return grid_.Text(); }
    // "release" and "restore" in the order they happened.
    const std::vector<std::string>& HandOffLog() const { return hand_offs_; }
    int CursorColumn() const { return cursor_col_; }
    int CursorRow() const { return cursor_row_; }
    int Flushes() const { return flushes_; }
    // Cells written since the last call (to check that only changes are sent).
    int TakeCellsWritten() {
        int n = cells_written_;
        cells_written_ = 0;
        return n;
    }

private:
    UI_CELL_GRID grid_;
    std::vector<std::string> hand_offs_;
    bool released_ = false;
    int cursor_col_ = -1, cursor_row_ = -1, flushes_ = 0, cells_written_ = 0;
};

// Headless input: replays scripted events; Ended() once they are used up.
class UI_SCRIPT_INPUT : public UI_INPUT_SOURCE {
public:
    bool Poll(UI_EVENT& event, int timeout_ms) override;
    bool Ended() const override { return script_.empty(); }
    void PushKey(int raw_code);
    void PushText(const std::string& text);  // one key per character
    void PushClick(int x, int y, int clicks = 1);
    void Push(const UI_EVENT& event) { script_.push_back(event); }
    size_t Pending() const { return script_.size(); }
    void Clear() { script_.clear(); }

private:
    std::deque<UI_EVENT> script_;
};

// The ncurses terminal: one object that is display and input source. The
// terminal is taken lazily (first flush or poll), so everything before that
// runs without it. Every way out of the program after that gives it back
// (destructor, atexit, SIGINT/SIGTERM/SIGHUP/SIGSEGV/SIGABRT/SIGBUS/SIGFPE).
class UI_TERMINAL {
public:
    virtual ~UI_TERMINAL() = default;
    virtual UI_DISPLAY* Display() = 0;
    virtual UI_INPUT_SOURCE* Input() = 0;
    // True once the terminal has been taken.
    virtual bool Taken() const = 0;
    // Why the terminal could not be taken ("" while nothing went wrong):
    // input or output is no terminal, its type is not known, or it cannot
    // place the cursor.
    virtual std::string Problem() const { return ""; }
};
// Creates the terminal backend (does not take the terminal yet).
std::unique_ptr<UI_TERMINAL> CreateTerminal(int video_mode = 4);
// Gives the terminal back if some terminal backend has taken it (idempotent,
// safe in a signal handler's path).
void RestoreTerminalNow();
