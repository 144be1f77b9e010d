/*
 * Passes the arguments on and exits with the run's code.
 */
#include "ListTool.h"

int main(int argc, char* argv[]) { return PelmorTool::run(argc, argv); }
