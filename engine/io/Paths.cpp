/*
 * Picks the folders for saved data and shipped assets by trying sources in a fixed order, the
 * first non-empty one winning. The override is process-wide and guarded by one mutex. Environment
 * variables are read anew on each call, so the answer can change while the program runs.
 */
#include "engine/io/Paths.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {

namespace {

std::mutex& PathsMutex() {
    static std::mutex mutex;
    return mutex;
}

// Read or change the referenced string only while holding PathsMutex.
std::string& Override() {
    static std::string folder;
    return folder;
}

// Empty variables count as unset, as the XDG rules say.
std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::string(value) : std::string();
}

// Without HOME the password database is asked; failing that, the data folder ends up under the
// current directory.
std::string HomeFolder() {
    std::string home = Environment("HOME");
    if (!home.empty()) return home;
    if (const passwd* entry = getpwuid(getuid()); entry != nullptr && entry->pw_dir != nullptr) {
        return entry->pw_dir;
    }
    return ".";
}

std::string ChooseDataFolder() {
    {
        // The string is copied out before the guard unlocks, so a concurrent override change can't
        // disturb it.
        std::lock_guard lock(PathsMutex());
        if (!Override().empty()) return Override();
    }
    if (std::string folder = Environment("VOLLEY_DATA_DIR"); !folder.empty()) return folder;
    if (std::string xdg = Environment("XDG_DATA_HOME"); !xdg.empty()) return Paths::Combine(xdg, "volley");
    return Paths::Combine(HomeFolder(), ".local/share/volley");
}

}  // namespace

std::string Paths::PersistentData() {
    std::string folder = ChooseDataFolder();
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) {
        std::filesystem::create_directories(folder, error);
        if (error) {
            // Logged once per folder: every save would otherwise repeat it.
            static std::string lastReported;
            bool report = false;
            {
                // std::mutex isn't recursive, and ChooseDataFolder has already released it.
                // Logging waits until this guard is gone too.
                std::lock_guard lock(PathsMutex());
                report = lastReported != folder;
                lastReported = folder;
            }
            if (report)
                Log::Error("Can't create the persistent-data folder " + folder + ": " + error.message());
        }
    }
    return folder;
}

// Prefs builds its path once, on first use, so an override set later doesn't move a loaded store.
void Paths::SetPersistentDataOverride(std::string folder) {
    std::lock_guard lock(PathsMutex());
    Override() = std::move(folder);
}

std::string Paths::AssetsFolder() {
    if (std::string folder = Environment("VOLLEY_ASSETS_DIR"); !folder.empty()) return folder;
    return VOLLEY_SOURCE_DIR "/assets";
}

std::string Paths::Combine(const std::string& a, const std::string& b) {
    if (a.empty()) return b;
    return (std::filesystem::path(a) / b).string();
}

}  // namespace engine
