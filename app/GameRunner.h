#pragma once
// Runs the game for a parsed command line: platform choice, scenes, the frame loop.

#include "app/CommandLine.h"

namespace app {

// The process exit code: 0 after a normal run, 1 when another copy of the game holds the data
// folder, no window could be opened for an open-ended run or the screenshot couldn't be written,
// 2 for a test scene this build doesn't have yet.
int RunGame(const AppOptions& options);

}  // namespace app
