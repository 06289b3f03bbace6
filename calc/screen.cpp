#include "calc/screen.h"

#include <unistd.h>

#include "calc/run_context.h"
#include "common/textfile.h"

namespace mv::kelvo {

const char kBlankModuleLine[] = "                                                 ";
const char kBlankWorkLine[] = "                                       ";

TextScreen::TextScreen() : ansi_(isatty(STDOUT_FILENO) == 1) {}

void TextScreen::ClearTextScreen() {
    if (!ansi_) return;
    std::fputs("\x1b[2J\x1b[H", out_);
    std::fflush(out_);
}

int TextScreen::SetCursorShape(int shape) {
    int old = shape_;
    shape_ = shape;
    if (ansi_) {
        std::fputs(shape == kHiddenCursor ? "\x1b[?25l" : "\x1b[?25h", out_);
        std::fflush(out_);
    }
    return old;
}

void TextScreen::SetTextPosition(int row, int column) {
    if (!ansi_) return;
    std::fprintf(out_, "\x1b[%d;%dH", row, column);
}

void TextScreen::OutputText(const std::string& text) {
    if (!ansi_) return;
    std::fputs(text.c_str(), out_);
    std::fflush(out_);
}

void TextScreen::RestoreCursor() {
    if (shape_ == kHiddenCursor) SetCursorShape(0x0607);
}

namespace {

void Centred(RunContext& run, int row, const std::string& text) {
    int len = static_cast<int>(text.size());
    int col = (80 - len) / 2;
    if (col < 1) col = 1;
    run.screen.SetTextPosition(row, col);
    run.screen.OutputText(text);
}

}  // namespace

void SHOWMODULE(RunContext& run, const std::string& text) {
    if (run.QUIET || run.LINK_RUN == 1) return;
    if (run.module_lines != nullptr) {
        run.module_lines->push_back(text);
        return;
    }
    Centred(run, 14, text);
}

void SHOWPROGRESS(RunContext& run, int hour, int minute, int second, float percent) {
    if (run.QUIET || run.LINK_RUN != 1) return;
    Centred(run, 19,
            StringPrintf("RUN STARTS AT %2i:%2i:%2i                   %5.1f %% COMPLETED", hour,
                         minute, second, static_cast<double>(percent)));
}

void SHOWSKYMODEL(RunContext& run, int sky_model) {
    if (run.QUIET || run.LINK_RUN != 1) return;
    Centred(run, 16, StringPrintf(">>>>>>>> SKY MODEL %2i <<<<<<<<", sky_model));
}

void SHOWMODELTITLE(RunContext& run, const std::string& title) {
    if (run.QUIET || run.LINK_RUN != 1) return;
    Centred(run, 14, "MODEL : " + title);
}

void SHOWSTREAMED(RunContext& run, size_t held_mb, size_t streamed_mb) {
    if (run.QUIET) return;
    Centred(run, 22,
            StringPrintf("FORM FACTORS: %zu MB IN MEMORY, %zu MB READ FROM KVRUNQ12.TMP", held_mb,
                         streamed_mb));
}

void SHOWBANNER(RunContext& run) {
    if (run.QUIET) return;
    const std::string title = "K E L V O R A N T   Q X A   2.00.1";
    if (run.LINK_RUN == 1) {
        Centred(run, 3, title);
        Centred(run, 6, "T A M B R E X O L   VERSION");
        Centred(run, 9, "Daylight and electric light over the year for the energy link");
    } else {
        Centred(run, 5, title);
        Centred(run, 8, "Daylighting calculation for rooms");
        Centred(run, 9, "Sky models, direct sun, inter-reflection and electric light");
        Centred(run, 10, "Results in the report and the plot file");
    }
}

}  // namespace mv::kelvo
