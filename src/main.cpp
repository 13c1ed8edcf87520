/*
 * Passes the command line to ProgramMain and returns its exit code.
 */
#include "designer/ProgramMain.h"

int main(int argc, char** argv) { return ProgramMain(argc, argv); }
