#include "shell/daylight/model_input.h"

#include <cctype>

#include "common/textfile.h"

namespace {

bool IsBlank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

}  // namespace

ModelInput::ModelInput(const std::string& text) : lines_(mv::SplitLines(text)) {}

bool ModelInput::Open(const std::string& path) {
    line_ = 0;
    col_ = 0;
    return mv::ReadTextLines(path, lines_);
}

bool ModelInput::NextLine(std::string& line) {
    if (line_ >= lines_.size()) return false;
    line = lines_[line_].substr(col_);
    ++line_;
    col_ = 0;
    return true;
}

bool ModelInput::NextWord(std::string& word) {
    while (line_ < lines_.size()) {
        const std::string& l = lines_[line_];
        while (col_ < l.size() && IsBlank(l[col_])) ++col_;
        if (col_ < l.size()) {
            size_t start = col_;
            while (col_ < l.size() && !IsBlank(l[col_])) ++col_;
            word = l.substr(start, col_ - start);
            return true;
        }
        ++line_;
        col_ = 0;
    }
    return false;
}

void ModelInput::SkipRestOfLine() {
    if (col_ > 0 && line_ < lines_.size()) {
        ++line_;
        col_ = 0;
    }
}

bool ModelInput::AtEnd() const { return line_ >= lines_.size(); }

std::string FirstWord(const std::string& text) {
    size_t i = 0;
    while (i < text.size() && IsBlank(text[i])) ++i;
    size_t start = i;
    while (i < text.size() && !IsBlank(text[i])) ++i;
    return text.substr(start, i - start);
}
