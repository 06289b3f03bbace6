// Fuzzing the CAD model reader and the plane linking of what it reads: the
// indexed search must give the plain search's links, and every chain walk
// must end.
//
// fuzz-seeds: converter/testdata/*.mod
// fuzz-dict: testdata/fuzz/numbers.dict
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "converter/cad_model.h"
#include "converter/plane_linking.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    vexor::CadModel model;
    mv::TextFileError error;
    const auto status = vexor::ParseCadModel(
        std::string_view(reinterpret_cast<const char*>(data), size), model, &error);
    if (status == vexor::ModelStatus::kReadError && (error.line <= 0 || error.reason.empty()))
        std::abort();
    if (status != vexor::ModelStatus::kOk) return 0;
    vexor::CadModel plain = model;
    vexor::LinkPlanes(model);
    if (plain.count() <= 2000) {
        vexor::LinkPlanes(plain, vexor::LinkSearch::kPlain);
        for (int i = 0; i < model.count(); ++i)
            if (model.line[i].linkpt != plain.line[i].linkpt ||
                model.line[i].cc != plain.line[i].cc)
                std::abort();
    }
    for (int i = 0; i < model.count(); ++i) {
        const int head = vexor::ChainHead(model, i);
        if (!vexor::ChainLines(model, i).empty() && head < 0) std::abort();
    }
    return 0;
}
