// Fuzz harness of the model file reader: each input is a model file, read by
// READIN as a normal run reads it (every pass of an energy-link model). A
// stop and a run-time error are normal outcomes of bad input.
//
// fuzz-seeds: testdata/rooms/*.in calc/testdata/*.in
// fuzz-dict: testdata/fuzz/numbers.dict
#include <cstdint>
#include <memory>
#include <string>

#include "calc/calc_main.h"
#include "calc/list_reader.h"
#include "calc/model_state.h"
#include "calc/readin.h"
#include "calc/run_context.h"
#include "calc/stop.h"
#include "common/fuzz_dir.h"
#include "common/textfile.h"

namespace {

using mv::kelvo::ListReader;

// True when the model names a report file outside the current directory:
// the head of READIN (title lines, control record, the three lines of a
// general model, the report line) read the same way.
bool ReportOutside(const std::string& text) {
    ListReader in;
    in.SetText("model.in", text);
    std::string line;
    int16_t type = 0, link = 0, weather = 0, iterations = 0, report = 0, plot = 0, rad = 0, u1 = 0,
            u2 = 0;
    float u3 = 0;
    if (in.ReadText(line, 80) != ListReader::Status::kOk ||
        in.ReadText(line, 30) != ListReader::Status::kOk ||
        in.Read(type, link, weather, iterations, report, plot, rad, u1, u2, u3) !=
            ListReader::Status::kOk)
        return false;
    if (link == 1 || report <= 0) return false;
    for (int i = 0; type != 1 && i < 3; ++i) in.ReadText(line, 80);
    if (in.ReadText(line, 80) != ListReader::Status::kOk) return false;
    return line.find_first_of("/\\") != std::string::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The reader writes its error, report and transform files into the
    // current directory: each model is read in a private one, beside the
    // photometric file that the seeds name.
    static const mv::FuzzDir dir("kelvo_readin");
    static std::string ies;
    if (ies.empty()) mv::ReadFileBytes(MV_SOURCE_DIR "/testdata/rooms/downlight.ies", ies);
    if (dir.PutInput("model.in", data, size).empty() || dir.Put("downlight.ies", ies).empty())
        return 0;
    // One state for every input: READIN clears the model, and the run's
    // state is set here as CALCMAIN sets it (a model state of that size takes
    // a while to make).
    static const auto m = std::make_unique<mv::kelvo::ModelState>();
    mv::kelvo::RunContext run;
    mv::kelvo::INITCONST(*m, run);
    run.input_name = "model.in";
    // A report named outside the directory is not created: such a model is
    // read as the transform-only run reads it.
    run.TRANSFORM = ReportOutside(std::string(reinterpret_cast<const char*>(data), size)) ? 1 : 0;
    run.QUIET = 1;
    run.screen.SetAnsi(false);
    dir.Enter();
    try {
        while (run.PASS_NUMBER < 3) mv::kelvo::READIN(*m, run);
    } catch (const mv::kelvo::StopRun&) {
    } catch (const mv::kelvo::RunTimeError&) {
    }
    run.REPORT.Close();
    dir.Leave();
    return 0;
}
