// An output text file of the calculation (report, plot file): created or
// emptied when opened, written line by line, kept open until closed or until
// the last copy of the handle goes.
#pragma once
#include <cstdio>
#include <memory>
#include <string>

namespace mv::kelvo {

class TextUnit {
public:
    // Creates the file or empties it. False when it cannot be opened.
    bool Create(const std::string& path);
    // Create, a failure thrown as RunTimeError.
    void CreateOrFail(const std::string& path);
    // Opens a text held in memory instead of a file (the output of one time
    // step computed apart from the others); TakeText hands it over.
    void OpenInMemory();
    std::string TakeText();
    bool IsOpen() const { return f_ != nullptr || in_memory_; }
    const std::string& path() const { return path_; }
    // Writes the bytes as they are (the line patterns end their lines with
    // CR LF). A failed write is thrown as RunTimeError.
    void Write(const std::string& bytes);
    // Writes a text and CR LF.
    void WriteLine(const std::string& text);
    void Flush();
    void Close();

private:
    std::shared_ptr<std::FILE> f_;
    std::string path_;
    bool in_memory_ = false;
    std::string text_;
};

}  // namespace mv::kelvo
