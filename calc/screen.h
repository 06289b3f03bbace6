// The calculation's text screen: 80 columns, rows and columns from 1. ANSI
// sequences go to standard output only when it is a terminal; otherwise
// nothing is shown, so a redirected run prints only its console messages.
#pragma once
#include <cstddef>
#include <cstdio>
#include <string>

namespace mv::kelvo {

struct RunContext;

class TextScreen {
public:
    TextScreen();  // ANSI when standard output is a terminal
    void SetAnsi(bool on) { ansi_ = on; }
    bool ansi() const { return ansi_; }
    // Where the sequences go (standard output unless a test sets another).
    void SetOutput(std::FILE* f) { out_ = f; }

    void ClearTextScreen();
    int GetCursorShape() const { return shape_; }
    // 0x2000 hides the cursor; gives the previous shape.
    int SetCursorShape(int shape);
    void SetTextPosition(int row, int column);
    void OutputText(const std::string& text);
    // Shows the cursor again when it is hidden (a stop ends the run).
    void RestoreCursor();

private:
    bool ansi_;
    std::FILE* out_ = stdout;
    int shape_ = 0x0607;
};

constexpr int kHiddenCursor = 0x2000;

// The lines that wipe the previous module line: 49 blanks, and 39 before the
// work-surface line.
extern const char kBlankModuleLine[];
extern const char kBlankWorkLine[];

// Screen routines; each is silent when QUIET is set or when its kind of run
// does not show it. Every text is centred: column = (80 - length) / 2.
void SHOWMODULE(RunContext& run, const std::string& text);  // row 14, not in energy-link runs
void SHOWPROGRESS(RunContext& run, int hour, int minute, int second, float percent);  // row 19
void SHOWSKYMODEL(RunContext& run, int sky_model);                                    // row 16
void SHOWMODELTITLE(RunContext& run, const std::string& title);                       // row 14
void SHOWBANNER(RunContext& run);
// Row 22: the form factors beyond the memory budget are read back from the
// scratch file in every step (megabytes held and read back).
void SHOWSTREAMED(RunContext& run, size_t held_mb, size_t streamed_mb);

}  // namespace mv::kelvo
