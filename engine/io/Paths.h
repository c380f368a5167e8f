#pragma once
// Where the game keeps its files.

#include <string>

namespace engine {

class Paths {
public:
    // The persistent-data folder: the override (--data-dir), else $VOLLEY_DATA_DIR, else
    // $XDG_DATA_HOME/volley, else ~/.local/share/volley. Created when missing; a folder that
    // can't be created is logged and still returned, so the writes that follow report it.
    static std::string PersistentData();
    static void SetPersistentDataOverride(std::string folder);  // empty clears it

    // The shipped assets: $VOLLEY_ASSETS_DIR, else the source tree's assets/.
    static std::string AssetsFolder();

    // `b` inside `a`; `b` alone when it is absolute or `a` is empty.
    static std::string Combine(const std::string& a, const std::string& b);
};

}  // namespace engine
