#include "common/radiance_programs.h"

namespace mv {

std::string RadianceProgramName(const std::string& name) {
    static const struct {
        const char* given;
        const char* installed;
    } kNames[] = {{"rview", "rvu"}, {"falsecol", "falsecolor"}, {"vgaimage", "ximage"}};
    for (const auto& n : kNames)
        if (name == n.given) return n.installed;
    return name;
}

}  // namespace mv
