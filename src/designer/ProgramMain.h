#pragma once
// The program's entry: start-up, the windows, the message loop.
int ProgramMain(int argc, char** argv);
