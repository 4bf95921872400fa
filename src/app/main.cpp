// The lifetrail program: plays the bundled content and offers the designer's and tester's tools.

#include "command_line.h"

int main(int argc, char** argv) { return lt::app::RunCommandLine(argc, argv); }
