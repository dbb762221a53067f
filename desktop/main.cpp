/*
 * Passes the command line to runApp, whose result becomes the exit code.
 */
#include "desktop/App.h"

int main(int argc, char** argv) { return desktop::runApp(argc, argv); }
