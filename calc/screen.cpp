#include "calc/screen.h"

#include <unistd.h>

#include "calc/model_state.h"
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

void Centred(ModelState& m, int row, const std::string& text) {
    int len = static_cast<int>(text.size());
    int col = (80 - len) / 2;
    if (col < 1) col = 1;
    m.screen.SetTextPosition(row, col);
    m.screen.OutputText(text);
}

}  // namespace

void SHOWMODULE(ModelState& m, const std::string& text) {
    if (m.QUIET || m.LINK_RUN == 1) return;
    Centred(m, 14, text);
}

void SHOWPROGRESS(ModelState& m, int hour, int minute, int second, float percent) {
    if (m.QUIET || m.LINK_RUN != 1) return;
    Centred(m, 19,
            StringPrintf("RUN STARTS AT %2i:%2i:%2i                   %5.1f %% COMPLETED", hour,
                         minute, second, static_cast<double>(percent)));
}

void SHOWSKYMODEL(ModelState& m, int sky_model) {
    if (m.QUIET || m.LINK_RUN != 1) return;
    Centred(m, 16, StringPrintf(">>>>>>>> SKY MODEL %2i <<<<<<<<", sky_model));
}

void SHOWMODELTITLE(ModelState& m, const std::string& title) {
    if (m.QUIET || m.LINK_RUN != 1) return;
    Centred(m, 14, "MODEL : " + title);
}

void SHOWBANNER(ModelState& m) {
    if (m.QUIET) return;
    const std::string title = "K E L V O R A N T   Q X A   2.00.1";
    if (m.LINK_RUN == 1) {
        Centred(m, 3, title);
        Centred(m, 6, "T A M B R E X O L   VERSION");
        Centred(m, 9, "Daylight and electric light over the year for the energy link");
    } else {
        Centred(m, 5, title);
        Centred(m, 8, "Daylighting calculation for rooms");
        Centred(m, 9, "Sky models, direct sun, inter-reflection and electric light");
        Centred(m, 10, "Results in the report and the plot file");
    }
}

}  // namespace mv::kelvo
