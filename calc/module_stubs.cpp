// Empty bodies of the modules that are not written yet.
#include "calc/modules.h"

namespace mv::kelvo {

void RADOUT(ModelState&) {}
float SURFPOINT(const ModelState&, int, float, float, int) { return 0.0f; }

}  // namespace mv::kelvo
