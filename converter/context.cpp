#include "converter/context.h"

namespace vexor {

const char progname[] = "VEXOR version 2.50.08 (22.11.96)";

void ConverterContext::Print(const std::string& text) {
    console_text += text;
    if (console) {
        std::fwrite(text.data(), 1, text.size(), console);
        std::fflush(console);
    }
}

void ConverterContext::Emessage(const std::string& text) {
    if (!be_quiet) Print("Error: " + text + "\n");
}

void ConverterContext::Wmessage(const std::string& text) {
    if (!be_quiet) Print("Warning: " + text + "\n");
}

void ConverterContext::message(const std::string& text) {
    if (!be_quiet) Print(text + "\n");
}

}  // namespace vexor
