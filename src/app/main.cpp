/*
 * Hands the command line to RunProgram, with PlayInWindow as what to run.
 */
#include "app/window_loop.hpp"

int main(int argc, char** argv) {
    using namespace dizava;
    return RunProgram(argc, argv, {"Zidada Tarvisa Dizava, a crossword word game."},
                      [](const CommandLine& line) { return PlayInWindow(line); });
}
