// Fuzz harness of the plot file reader: the header, every step, and every
// work surface's block of each value type.
//
// fuzz-seeds: shell/daylight/testdata/*.plt calc/testdata/golden/*.plt
// fuzz-dict: testdata/fuzz/numbers.dict
#include <cstddef>
#include <cstdint>
#include <string>

#include "shell/daylight/plot_record.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    KV_PLOT_RECORD plot("fuzz.plt", std::string(reinterpret_cast<const char*>(data), size));
    for (int step = 0; step < 300 && plot.status == kPlotReady; ++step) {
        if (plot.ReadStep(1, 15, 1) != 1 && plot.status != kPlotSearching) break;
        for (int ws = 0; ws <= plot.n_work_surfaces + 1; ++ws) {
            for (int type = 1; type <= 7; ++type) {
                std::string out;
                plot.WriteWorkSurface(out, type, ws, false);
                plot.WriteWorkSurface(out, type, ws, true);
            }
        }
        if (plot.status == kPlotReady) break;  // weather types 1 and 3: one step
        plot.status = kPlotReady;
    }
    return 0;
}
