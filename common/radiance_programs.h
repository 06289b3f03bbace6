// The Radiance programs by the names the shells use, as they are installed here.
#pragma once
#include <string>

namespace mv {

// "rview" is "rvu", "falsecol" is "falsecolor", "vgaimage" is "ximage";
// every other name stays as it is.
std::string RadianceProgramName(const std::string& name);

}  // namespace mv
