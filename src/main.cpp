/*
 * Hands the command line to plat::runMain; SDL.h is included because SDL replaces main on some
 * platforms.
 */
#include <SDL.h>

#include "platform/App.h"

int main(int argc, char** argv) { return plat::runMain(argc, argv); }
