// A stand-in host for the Radiance shell's tests: records what is shown and
// asked, answers in turn, and runs stand-in programs that record what they
// get (and may write the output they were given).
#pragma once
#include <deque>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "common/textfile.h"
#include "kit/constants.h"
#include "shell/radiance/rif_host.h"

namespace rif_test {

class STUB_HOST : public RIF_SHELL_HOST {
public:
    std::vector<std::string> shown;  // "Error: ...", "Warning: ...", "Report: ..."
    // Questions as "title: text", and their answers in turn (then Cancel).
    std::vector<std::string> questions;
    std::deque<int> answers;
    // Start-program dialogs as they were asked, and their answers in turn
    // (then not answered with OK).
    std::vector<RIF_OPTIONS_DIALOG> dialogs;
    std::deque<RIF_PROGRAM_OPTIONS> options;
    // View names asked for: the views offered each time; the names given
    // in turn (then cancelled).
    std::vector<std::vector<std::string>> view_questions;
    std::deque<std::string> view_names;
    std::set<std::string> missing;                    // programs not installed
    std::map<std::string, RIF_SPAWN_RESULT> results;  // by program; default exit 0
    std::map<std::string, std::function<void(const RIF_SPAWN_REQUEST&)>> actions;
    std::vector<RIF_SPAWN_REQUEST> runs;
    std::vector<std::string> command_lines;
    int wait_pointer = 0;

    void Report(const std::string& text, int line) override {
        shown.push_back("Report: " + RifReportText(text, line));
    }
    void ShowError(const std::string& text) override { shown.push_back("Error: " + text); }
    void ShowWarning(const std::string& text) override { shown.push_back("Warning: " + text); }
    int AskYesNoCancel(const std::string& title, const std::string& text, int) override {
        questions.push_back(title + ": " + text);
        if (answers.empty()) return ANSWER_CANCEL;
        const int a = answers.front();
        answers.pop_front();
        return a;
    }
    bool AskProgramOptions(RIF_OPTIONS_DIALOG dialog, RIF_PROGRAM_OPTIONS& out) override {
        dialogs.push_back(dialog);
        if (options.empty()) return false;
        out = options.front();
        options.pop_front();
        return true;
    }
    bool AskViewName(const std::vector<std::string>& views, std::string& name) override {
        view_questions.push_back(views);
        if (view_names.empty()) return false;
        name = view_names.front();
        view_names.pop_front();
        return true;
    }
    std::string FindProgram(const std::string& name) override {
        return missing.count(name) ? "" : "/stand-in/" + name;
    }
    std::vector<std::string> ProgramSearchPath() override { return {"/opt/bin", "/usr/bin"}; }
    RIF_SPAWN_RESULT Spawn(const RIF_SPAWN_REQUEST& request) override {
        runs.push_back(request);
        auto a = actions.find(request.program);
        if (a != actions.end()) a->second(request);
        auto r = results.find(request.program);
        if (r != results.end()) return r->second;
        RIF_SPAWN_RESULT ok;
        ok.status = 0;
        return ok;
    }
    void RunCommandLine(const std::string& line, uint16_t flags) override {
        command_lines.push_back(line + " " + std::to_string(flags));
    }
    void ShowWaitPointer() override { ++wait_pointer; }

    // A stand-in program that writes `text` to the output it was given.
    void Writes(const std::string& program, const std::string& text) {
        actions[program] = [text](const RIF_SPAWN_REQUEST& r) {
            if (!r.stdout_path.empty()) mv::WriteFileAtomic(r.stdout_path, text);
        };
    }
    void Fails(const std::string& program, int16_t status, const std::string& output = "") {
        results[program].status = status;
        results[program].output = output;
    }
    std::vector<std::string> Programs() const {
        std::vector<std::string> p;
        for (const RIF_SPAWN_REQUEST& r : runs) p.push_back(r.program);
        return p;
    }
};

}  // namespace rif_test
