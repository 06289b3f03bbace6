// A stand-in host for the daylight-shell logic tests: records what is shown
// and asked, and runs stand-in programs that record what they get.
#pragma once
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "common/textfile.h"
#include "kit/constants.h"
#include "shell/daylight/shell_host.h"

namespace daylight_test {

class STUB_HOST : public KV_SHELL_HOST {
public:
    // What a stand-in program saw: its request and the temporary files in
    // the current directory at its start.
    struct RUN {
        KV_SPAWN_REQUEST request;
        std::map<std::string, std::string> files;
    };

    std::vector<std::string> shown;  // "Error: ...", "Warning: ...", "File Error: ..."
    std::vector<int> answers;        // answers to the save question, in turn (then Cancel)
    int asked = 0;
    // Other questions: "title: text" of each, and the answers in turn (then Cancel).
    std::vector<std::string> questions;
    std::vector<int> question_answers;
    std::vector<int> question_defaults;              // the default button of each
    std::set<std::string> missing;                   // programs not installed
    std::map<std::string, KV_SPAWN_RESULT> results;  // by program; default exit 0
    std::map<std::string, std::function<void(const KV_SPAWN_REQUEST&)>> actions;
    std::vector<std::string> watched = {"pelnor.cfg", "druvik.tmp", "fenrud.tmp", "tholm.tmp",
                                        "quastel.tmp"};
    std::vector<RUN> runs;
    int restored = 0;
    int wait_pointer = 0;
    bool delete_temp = false;

    void ShowError(const std::string& text) override { shown.push_back("Error: " + text); }
    void ShowWarning(const std::string& text) override { shown.push_back("Warning: " + text); }
    void ShowFileError(int16_t status, const std::string& text) override {
        shown.push_back("File Error: " + text + " (no. " + std::to_string(status) + ")");
    }
    int AskSaveChanges() override {
        return asked < static_cast<int>(answers.size()) ? answers[asked++]
                                                        : (++asked, ANSWER_CANCEL);
    }
    int AskYesNoCancel(const std::string& title, const std::string& text,
                       int default_button) override {
        const size_t n = questions.size();
        questions.push_back(title + ": " + text);
        question_defaults.push_back(default_button);
        return n < question_answers.size() ? question_answers[n] : ANSWER_CANCEL;
    }
    std::string FindProgram(const std::string& name) override {
        return missing.count(name) ? "" : "/stand-in/" + name;
    }
    KV_SPAWN_RESULT Spawn(const KV_SPAWN_REQUEST& request) override {
        RUN run{request, {}};
        for (const std::string& f : watched) {
            std::string bytes;
            if (mv::ReadFileBytes(f, bytes)) run.files[f] = bytes;
        }
        runs.push_back(run);
        auto a = actions.find(request.program);
        if (a != actions.end()) a->second(request);
        auto r = results.find(request.program);
        if (r != results.end()) return r->second;
        KV_SPAWN_RESULT ok;
        ok.status = 0;
        return ok;
    }
    void RestoreScreen() override { ++restored; }
    void ShowWaitPointer() override { ++wait_pointer; }
    bool DeleteTempFiles() override { return delete_temp; }
};

}  // namespace daylight_test
