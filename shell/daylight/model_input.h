// Reading side of the model input file: whole lines (CR LF or LF) and words
// taken across line ends, as the model readers need them.
#pragma once
#include <string>
#include <vector>

class ModelInput {
public:
    ModelInput() = default;
    explicit ModelInput(const std::string& text);

    // Loads a file; false when it cannot be read.
    bool Open(const std::string& path);

    // The next whole line, or the rest of a line whose first words were
    // taken by NextWord. False at the end of the file.
    bool NextLine(std::string& line);

    // The next blank-separated word, across line ends. The rest of its line
    // stays for the next NextWord or NextLine. False at the end of the file.
    bool NextWord(std::string& word);

    // Drops what is left of a line partly taken by NextWord.
    void SkipRestOfLine();

    bool AtEnd() const;

private:
    std::vector<std::string> lines_;
    size_t line_ = 0;  // next line to read
    size_t col_ = 0;   // position in lines_[line_] when partly read
};

// First blank-separated word of a text ("" when there is none).
std::string FirstWord(const std::string& text);
