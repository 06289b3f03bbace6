// A run terminal that records the operations of a run (tests).
#pragma once
#include <string>
#include <vector>

#include "shell/core/runners.h"

class RECORDING_RUN_TERMINAL : public RUN_TERMINAL {
public:
    std::vector<std::string> log;
    bool mouse = true;
    int pending_keys = 0;

    bool MouseInstalled() override { return mouse; }
    void RemoveMouse() override {
        log.push_back("remove mouse");
        mouse = false;
    }
    void AddMouse() override {
        log.push_back("add mouse");
        mouse = true;
    }
    bool IsGraphicsDisplay() override { return true; }
    void SetVideoMode(int32_t mode) override { log.push_back("mode " + std::to_string(mode)); }
    void ClearScreen() override { log.push_back("clear"); }
    void Pause() override { log.push_back("pause"); }
    bool KeyPending() override { return pending_keys > 0; }
    void ReadKey() override {
        log.push_back("read key");
        --pending_keys;
    }
    void FillBackground() override { log.push_back("fill"); }
    void Redisplay() override { log.push_back("redisplay"); }
    void SetMouseArrow() override { log.push_back("arrow"); }
};

// Installs a recording terminal for the life of the object.
class SCOPED_RECORDING_TERMINAL {
public:
    SCOPED_RECORDING_TERMINAL() { SetRunTerminal(&terminal); }
    ~SCOPED_RECORDING_TERMINAL() { SetRunTerminal(nullptr); }
    RECORDING_RUN_TERMINAL terminal;
};
