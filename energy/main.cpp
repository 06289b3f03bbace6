// fenrud2: the lighting-energy utility (reads fenrud.tmp of the current directory).
#include "energy/lighting_energy.h"

int main() { return mv::fenrud::FenrudMain(); }
