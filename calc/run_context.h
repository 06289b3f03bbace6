// The run around the model state: what CALCMAIN knows of the command line
// and the passes, the text screen, the output files and the caches of the
// daylight modules. Nothing here is the model or a result of the
// calculation: the writers (report, plot file, transform-only output) take
// the model state as const and write into the files of this context.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "calc/screen.h"
#include "calc/text_unit.h"

namespace mv::kelvo {

struct DaylightGeometryCache;  // calc/daylight_cache.h
struct FormFactorCache;        // calc/daylight_cache.h
struct ModelState;             // calc/model_state.h

struct RunContext {
    // Drops what belonged to the reading before (READIN): its report and plot
    // file handles, the transform-only output, and the geometry cache unless
    // the model file holds the same bytes as at that reading (the passes of
    // an energy-link run: their geometry is the same).
    void NewReading(const std::string& model_bytes) {
        REPORT = TextUnit();
        PLOT = TextUnit();
        INPUTPLT.clear();
        if (model_bytes != DAYLIGHT_CACHE_MODEL || model_bytes.empty()) DAYLIGHT_CACHE.reset();
        DAYLIGHT_CACHE_MODEL = model_bytes;
    }

    // --- run state (CALCMAIN; READIN sets LINK_RUN and PASS_NUMBER) ---
    int TRANSFORM = 0;
    int QUIET = 0;
    std::string input_name;  // model file named on the command line (80 characters)
    int LINK_RUN = 0;
    int PASS_NUMBER = 0;
    TextScreen screen;
    // Set for a time step computed apart from the others: its module lines
    // are collected here, to be shown in order with the step's output.
    std::vector<std::string>* module_lines = nullptr;

    // --- output files ---
    TextUnit REPORT;       // unit 8, opened by READIN when REPORT_FLAG > 0
    TextUnit PLOT;         // unit 9, opened by PLOTOUT
    std::string INPUTPLT;  // transform-only output, written whole by GEOMETRY
    float UNIT_FACTOR_1 = 1.0f, UNIT_FACTOR_2 = 1.0f;  // INITCONST; PLOTOUT sets its own

    // --- caches: step-independent data worked out from the model once ---
    // Node pairs of the direct component and the work-surface factors of this
    // reading's geometry (DIRECTCOMP, WORKSURF); READIN drops them.
    std::shared_ptr<DaylightGeometryCache> DAYLIGHT_CACHE;
    std::string DAYLIGHT_CACHE_MODEL;  // the model file's bytes at its reading
    // 1 once REFLECTCOMP has written the scratch file (INITCONST 0); until
    // then ELECTRIC also writes the photometric report.
    int FF_DONE = 0;
    // Node-to-node form factors of REFLECTCOMP, computed in its first call
    // and held for the rest of the run (the scratch file is written once).
    std::shared_ptr<FormFactorCache> FORM_FACTORS;
    // The workers' copies of the model state while the time steps run, kept
    // from one pass to the next so that their tables are not made anew.
    std::vector<std::shared_ptr<ModelState>> STEP_STATES;
};

}  // namespace mv::kelvo
