// vexor25 response_file: the model converter.
#include <cstdio>
#include <cstdlib>

#include "converter/context.h"
#include "converter/vexor_main.h"

int main(int argc, char** argv) {
    vexor::ConverterContext ctx;
    ctx.console = stdout;
    return vexor::VexorMain(ctx, std::vector<std::string>(argv, argv + argc),
                            std::getenv("MIRTOVA"));
}
