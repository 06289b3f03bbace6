// Empty bodies of the modules that are not written yet.
#include "calc/modules.h"

namespace mv::kelvo {

void AVAIL(ModelState&) {}
void DIRECTCOMP(ModelState&) {}
void REFLECTCOMP(ModelState&) {}
void WORKSURF(ModelState&) {}
void LUMINPUT(ModelState&, ListReader&) {}
void ELECTRIC(ModelState&) {}
Mat3 ROTATE(float, float, float, float) { return Mat3{}; }
Vec3 LUMCENTRE(const ModelState&, int, int) { return Vec3{}; }
void IESREAD(ModelState&, ListReader&, int, int) {}
void WRITEREPORT(ModelState&) {}
void ECHOINPUT(ModelState&, EchoBlock, int, int) {}
void RADOUT(ModelState&) {}
float SURFPOINT(const ModelState&, int, float, float, int) { return 0.0f; }

}  // namespace mv::kelvo
