// game77: the game on a simulated phone, driven by a script or at a prompt.
#include <unistd.h>

#include <iostream>

#include "app/RunnerMain.h"

int main(int argc, char** argv) {
    return app::RunnerMain::run(argc, argv, std::cin, isatty(STDIN_FILENO) != 0, std::cout,
                                std::cerr, "/dev/stdin");
}
