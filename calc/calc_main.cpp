#include "calc/calc_main.h"

#include <unistd.h>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <exception>
#include <memory>

#include "calc/geometry.h"
#include "calc/modules.h"
#include "calc/readin.h"
#include "calc/screen.h"
#include "calc/stop.h"
#include "calc/timeloop.h"

namespace mv::kelvo {

void INITCONST(ModelState& m) {
    m.UNIT_FACTOR_1 = 1.0f;
    m.UNIT_FACTOR_2 = 1.0f;
    m.PI = 4.0f * std::atan(1.0f);
    m.DEGRAD = m.PI / 180.0f;
    m.SEED = 123456;
    m.N_RAYS = 2000;
    m.PASS_NUMBER = 0;
    m.LINK_RUN = 0;
    m.FF_DONE = 0;
}

namespace {

// An interrupted run on a terminal gives the cursor back before it ends.
extern "C" void RestoreCursorAndDie(int sig) {
    static const char kShow[] = "\x1b[?25h";
    ssize_t ignored = write(STDOUT_FILENO, kShow, sizeof kShow - 1);
    (void)ignored;
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}

}  // namespace

int CalcMain(const std::vector<std::string>& args) {
    if (args.size() != 2 && args.size() != 3) {
        std::printf("\nUsage: %s [-c] inputfile\n", args.empty() ? "kelvoqxa" : args[0].c_str());
        std::fflush(stdout);
        return kExitUsage;
    }
    auto state = std::make_unique<ModelState>();
    ModelState& m = *state;
    if (args.size() == 2) {
        m.TRANSFORM = 0;
        m.input_name = args[1];
    } else {
        m.TRANSFORM = 1;
        m.QUIET = 1;
        m.input_name = args[2];
        std::printf("\nTransforming model...Please wait.\n");
        std::fflush(stdout);
    }
    int saved_cursor = 0;
    if (!m.QUIET) {
        m.screen.ClearTextScreen();
        saved_cursor = m.screen.GetCursorShape();
        m.screen.SetCursorShape(kHiddenCursor);
        if (m.screen.ansi()) {
            std::signal(SIGINT, RestoreCursorAndDie);
            std::signal(SIGTERM, RestoreCursorAndDie);
        }
    }
    try {
        INITCONST(m);
        while (m.PASS_NUMBER < 3) {
            READIN(m);
            SHOWBANNER(m);
            GEOMETRY(m);
            if (m.TRANSFORM) continue;
            TIMELOOP(m);
            if (m.LINK_RUN == 1) continue;
            RADOUT(m);
        }
        m.REPORT.Close();
        m.PLOT.Close();
    } catch (const StopRun& stop) {
        std::fflush(stdout);
        m.screen.RestoreCursor();
        std::printf("%s\r\n", stop.code.c_str());
        std::fflush(stdout);
        return kExitStop;
    } catch (const RunTimeError& err) {
        std::fflush(stdout);
        m.screen.RestoreCursor();
        std::fprintf(stderr, "kelvoqxa: %s\n", err.message.c_str());
        return kExitRunTime;
    } catch (const std::exception& err) {
        std::fflush(stdout);
        m.screen.RestoreCursor();
        std::fprintf(stderr, "kelvoqxa: %s\n", err.what());
        return kExitRunTime;
    }
    if (!m.QUIET) {
        m.screen.SetTextPosition(20, 1);
        m.screen.SetCursorShape(saved_cursor);
    }
    std::fflush(stdout);
    return kExitOk;
}

}  // namespace mv::kelvo
