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

void INITCONST(ModelState& m, RunContext& run) {
    run.UNIT_FACTOR_1 = 1.0f;
    run.UNIT_FACTOR_2 = 1.0f;
    m.PI = 4.0f * std::atan(1.0f);
    m.DEGRAD = m.PI / 180.0f;
    m.SEED = 123456;
    m.N_RAYS = 2000;
    run.PASS_NUMBER = 0;
    run.LINK_RUN = 0;
    run.FF_DONE = 0;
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
    RunContext run;
    if (args.size() == 2) {
        run.TRANSFORM = 0;
        run.input_name = args[1];
    } else {
        run.TRANSFORM = 1;
        run.QUIET = 1;
        run.input_name = args[2];
        std::printf("\nTransforming model...Please wait.\n");
        std::fflush(stdout);
    }
    int saved_cursor = 0;
    if (!run.QUIET) {
        run.screen.ClearTextScreen();
        saved_cursor = run.screen.GetCursorShape();
        run.screen.SetCursorShape(kHiddenCursor);
        if (run.screen.ansi()) {
            std::signal(SIGINT, RestoreCursorAndDie);
            std::signal(SIGTERM, RestoreCursorAndDie);
        }
    }
    try {
        INITCONST(m, run);
        while (run.PASS_NUMBER < 3) {
            READIN(m, run);
            SHOWBANNER(run);
            GEOMETRY(m, run);
            if (run.TRANSFORM) continue;
            TIMELOOP(m, run);
            if (run.LINK_RUN == 1) continue;
            RADOUT(m);
        }
        run.REPORT.Close();
        run.PLOT.Close();
    } catch (const StopRun& stop) {
        std::fflush(stdout);
        run.screen.RestoreCursor();
        std::printf("%s\r\n", stop.code.c_str());
        std::fflush(stdout);
        return kExitStop;
    } catch (const RunTimeError& err) {
        std::fflush(stdout);
        run.screen.RestoreCursor();
        std::fprintf(stderr, "kelvoqxa: %s\n", err.message.c_str());
        return kExitRunTime;
    } catch (const std::exception& err) {
        std::fflush(stdout);
        run.screen.RestoreCursor();
        std::fprintf(stderr, "kelvoqxa: %s\n", err.what());
        return kExitRunTime;
    }
    if (!run.QUIET) {
        run.screen.SetTextPosition(20, 1);
        run.screen.SetCursorShape(saved_cursor);
    }
    std::fflush(stdout);
    return kExitOk;
}

}  // namespace mv::kelvo
