#include "calc/text_unit.h"

#include <cerrno>
#include <cstring>

#include "calc/stop.h"

namespace mv::kelvo {

void TextUnit::OpenInMemory() {
    Close();
    in_memory_ = true;
}

std::string TextUnit::TakeText() {
    std::string out;
    out.swap(text_);
    return out;
}

bool TextUnit::Create(const std::string& path) {
    Close();
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    f_ = std::shared_ptr<std::FILE>(f, [](std::FILE* p) { std::fclose(p); });
    path_ = path;
    return true;
}

void TextUnit::CreateOrFail(const std::string& path) {
    if (!Create(path)) RunTimeFailure("cannot open " + path + ": " + std::strerror(errno));
}

void TextUnit::Write(const std::string& bytes) {
    if (in_memory_) {
        text_ += bytes;
        return;
    }
    if (!f_) RunTimeFailure("write to a file that is not open");
    if (bytes.empty()) return;
    if (std::fwrite(bytes.data(), 1, bytes.size(), f_.get()) != bytes.size()) {
        RunTimeFailure("cannot write " + path_ + ": " + std::strerror(errno));
    }
}

void TextUnit::WriteLine(const std::string& text) { Write(text + "\r\n"); }

void TextUnit::Flush() {
    if (f_ && std::fflush(f_.get()) != 0) {
        RunTimeFailure("cannot write " + path_ + ": " + std::strerror(errno));
    }
}

void TextUnit::Close() {
    in_memory_ = false;
    text_.clear();
    if (f_) {
        std::FILE* f = f_.get();
        bool ok = std::fflush(f) == 0;
        f_.reset();
        if (!ok) RunTimeFailure("cannot write " + path_);
    }
    path_.clear();
}

}  // namespace mv::kelvo
