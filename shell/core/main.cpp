#include <exception>
#include <iostream>

#include "shell/core/startup.h"

int main(int argc, char** argv) {
    try {
        return RunShell(argc, argv);
    } catch (const std::exception& e) {
        std::cerr << "mvshell: " << e.what() << "\n";
        return 1;
    }
}
