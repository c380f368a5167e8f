// volley: the game's executable. See UsageText() for the command line.

#include <iostream>
#include <string>

#include "app/CommandLine.h"
#include "app/GameRunner.h"

int main(int argc, char** argv) {
    app::AppOptions options;
    std::string error;
    if (!app::ParseCommandLine(argc, argv, options, error)) {
        std::cerr << "volley: " << error << "\n";
        // A command line that isn't understood exits with 2, the code RunGame also returns for a
        // missing test scene.
        return 2;
    }
    // Help is tested first, so it wins when --version is given too.
    if (options.help) {
        std::cout << app::UsageText();
        return 0;
    }
    if (options.version) {
        std::cout << app::VersionText();
        return 0;
    }
    return app::RunGame(options);
}
