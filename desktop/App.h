#pragma once
// The desktop host's entry point: parses the options and runs the main loop, in a window or
// headless with scripted input.
namespace desktop {

int runApp(int argc, char** argv);

}  // namespace desktop
