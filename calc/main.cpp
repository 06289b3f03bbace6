// kelvoqxa [-c] inputfile: the daylighting calculation.
#include <string>
#include <vector>

#include "calc/calc_main.h"

int main(int argc, char** argv) {
    return mv::kelvo::CalcMain(std::vector<std::string>(argv, argv + argc));
}
