// Fuzz harness for the utility's readers: fenrud.tmp, the link file and the
// month-by-hour table, given as one input split at its first two NUL bytes
// (a missing part is empty). Every run either ends with a FenrudError or
// gives .lpl lines of finite numbers.
//
// fuzz-seeds: energy/testdata/fuzz/lighting_energy/*
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "energy/lighting_energy.h"

namespace {

std::string Part(const std::string& all, size_t& pos) {
    if (pos > all.size()) return "";
    size_t end = all.find('\0', pos);
    if (end == std::string::npos) end = all.size();
    std::string part = all.substr(pos, end - pos);
    pos = end + 1;
    return part;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string all(reinterpret_cast<const char*>(data), size);
    size_t pos = 0;
    const std::string tmp = Part(all, pos);
    const std::string link = Part(all, pos);
    const std::string table = Part(all, pos);
    try {
        mv::fenrud::EnergySettings s = mv::fenrud::ReadFenrudTmp("fenrud.tmp", tmp);
        if (s.mode == 0) mv::fenrud::ReadLinkSettings("office.scr", link, s);
        mv::fenrud::FinishSettings(s);
        const std::string lpl = mv::fenrud::HourlyLightingTable(s, "office1.tmp", table);
        if (lpl.find_first_of("in") != std::string::npos) std::abort();  // "inf" or "nan"
    } catch (const mv::fenrud::FenrudError& e) {
        if (e.status == 0 || e.message.empty()) std::abort();
    }
    return 0;
}
