// Empty bodies of the modules that are not written yet.
#include "calc/modules.h"

namespace mv::kelvo {


}  // namespace mv::kelvo
