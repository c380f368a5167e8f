#pragma once
// Save versioning: at each launch compares the saved game version with the current one, runs the
// save converters from the saved version up to the current one, and keeps the install date.

#include <chrono>
#include <functional>
#include <map>
#include <string>

#include "game/framework/core/MonoSingleton.h"
#include "game/framework/core/NamedLogger.h"

namespace game {

class GameVersionHandler : public MonoSingleton<GameVersionHandler> {
public:
    struct Info {
        bool wasUpdated = false;
        bool firstInstall = false;  // no install date was stored when this launch began
        int loadedVersion = 0;
        int currentVersion = 0;
    };

    using SaveConverterDelegate = std::function<void()>;

    static constexpr int CURRENT_VERSION = 0;
    static inline const std::string VERSION_KEY = "kalto_game_version";
    static inline const std::string INSTALL_DATE_KEY = "kalto_install_date";

    NamedLogger logger{"GameVersionHandler"};
    Info versionInfo;
    // Keyed by the version a converter converts from.
    std::map<int, SaveConverterDelegate> converterDict;

    GameVersionHandler();

    void Awake() override;

    // Runs, in rising order, the converter of every version from `savedVersion` up to, not
    // including, `currentVersion`, with its log lines.
    void ConvertSaves(int savedVersion, int currentVersion);

    // The live instance's record; all false and zero without one.
    static Info GetVersionInfo();
    // The stored install date; now when it is absent or unreadable.
    static std::chrono::system_clock::time_point GetInstallDate();

    // Local date and time as the install date is stored, e.g. "2026-12-26 07:13:21".
    static std::string FormatDate(std::chrono::system_clock::time_point time);
    // False when `text` is not in that form.
    static bool ParseDate(const std::string& text, std::chrono::system_clock::time_point& out);
};

}  // namespace game
