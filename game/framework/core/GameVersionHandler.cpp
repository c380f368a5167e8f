/*
 * Settles the save version once per launch in Awake: read the stored keys, fill versionInfo, run
 * the converters that are due, then write both keys back. Later callers use the static getters, of
 * which GetVersionInfo needs a live instance and GetInstallDate only the stored key. The install
 * date is kept as local-time text, written by FormatDate and read by ParseDate.
 */
#include "game/framework/core/GameVersionHandler.h"

#include <ctime>
#include <iomanip>
#include <sstream>

#include "engine/core/Prefab.h"
#include "engine/io/Prefs.h"

namespace game {

namespace {

constexpr const char* DATE_FORMAT = "%Y-%m-%d %H:%M:%S";

}  // namespace

GameVersionHandler::GameVersionHandler() {
    // Both converters are empty: a walk over them writes its log lines and leaves the saves alone.
    converterDict[0] = [] {};
    converterDict[1] = [] {};
}

void GameVersionHandler::Awake() {
    MonoSingleton<GameVersionHandler>::Awake();
    if (IsStray()) return;
    engine::DontDestroyOnLoad(gameObject());

    const int savedVersion = engine::Prefs::GetInt(VERSION_KEY, 0);
    // Must be read before the writes below, which create the key and would make a first launch
    // look like a later one.
    const bool hadInstallDate = engine::Prefs::HasKey(INSTALL_DATE_KEY);

    versionInfo.wasUpdated = savedVersion < CURRENT_VERSION;
    versionInfo.firstInstall = !hadInstallDate;
    versionInfo.loadedVersion = savedVersion;
    versionInfo.currentVersion = CURRENT_VERSION;

    // The version key still holds the old number while the converters run; the new one is stored
    // only after they return.
    if (versionInfo.wasUpdated) ConvertSaves(savedVersion, CURRENT_VERSION);

    // An existing date is written back unchanged, so later launches never move it.
    const std::string installDate = hadInstallDate ? engine::Prefs::GetString(INSTALL_DATE_KEY)
                                                   : FormatDate(std::chrono::system_clock::now());
    engine::Prefs::SetString(INSTALL_DATE_KEY, installDate);
    engine::Prefs::SetInt(VERSION_KEY, CURRENT_VERSION);
}

// Starts at the first key not below savedVersion and stops before currentVersion: from 0 to 2 it
// runs converter 0, then 1. When the two are equal no converter runs and only the opening and
// closing lines are logged.
void GameVersionHandler::ConvertSaves(int savedVersion, int currentVersion) {
    logger.LogWarning("Update detected, we'll try to convert saves...");
    // Walks the registered converters rather than every number in between, so a corrupt saved
    // version far below zero costs nothing.
    for (auto converter = converterDict.lower_bound(savedVersion);
         converter != converterDict.end() && converter->first < currentVersion; ++converter) {
        // Calling an empty std::function throws, so an entry without a converter is passed over.
        if (!converter->second) continue;
        logger.LogWarning("Running converter for version " + std::to_string(converter->first) + "...");
        converter->second();
    }
    logger.LogWarning("Saves converted from " + std::to_string(savedVersion) + " to " +
                      std::to_string(currentVersion) + ".");
}

GameVersionHandler::Info GameVersionHandler::GetVersionInfo() {
    if (!instance) return Info{};
    return instance->versionInfo;
}

std::chrono::system_clock::time_point GameVersionHandler::GetInstallDate() {
    const auto now = std::chrono::system_clock::now();
    // The fallback is not stored, so without a readable date each call returns its own present
    // moment.
    if (!engine::Prefs::HasKey(INSTALL_DATE_KEY)) return now;
    std::chrono::system_clock::time_point stored;
    return ParseDate(engine::Prefs::GetString(INSTALL_DATE_KEY), stored) ? stored : now;
}

std::string GameVersionHandler::FormatDate(std::chrono::system_clock::time_point time) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
    std::tm local{};
    localtime_r(&seconds, &local);
    // The format takes 19 characters with a four-digit year, so 32 bytes also hold the terminator.
    char text[32];
    std::strftime(text, sizeof text, DATE_FORMAT, &local);
    return text;
}

bool GameVersionHandler::ParseDate(const std::string& text, std::chrono::system_clock::time_point& out) {
    std::tm local{};
    std::istringstream stream(text);
    stream >> std::get_time(&local, DATE_FORMAT);
    if (stream.fail()) return false;
    // Whitespace after the seconds is accepted, but other leftover text, as in "2026-12-26
    // 07:13:21x", makes the date unreadable.
    stream >> std::ws;
    if (!stream.eof()) return false;
    local.tm_isdst = -1;  // let the time zone rules decide
    const std::time_t seconds = std::mktime(&local);
    // mktime returns -1 for a time it cannot represent; `out` is then left untouched.
    if (seconds == std::time_t(-1)) return false;
    out = std::chrono::system_clock::from_time_t(seconds);
    return true;
}

}  // namespace game
