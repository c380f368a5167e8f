#pragma once
// The file layer under the stores: one compact JSON file per store, "<name>.kalto", directly in the
// persistent-data folder. Nothing here fails to the caller: a failed write or read becomes one
// error line in the engine log and the caller goes on with what it has in memory.

#include <string>
#include <string_view>

#include "engine/io/Json.h"
#include "game/framework/utilities/JsonRead.h"

namespace game {

class SaveUtility {
public:
    static constexpr std::string_view SAVE_FILE_EXTENSION = ".kalto";

    static std::string BuildPath(const std::string& saveName);

    // Writes through the engine's atomic write, so a crash leaves the old file or the new one.
    template <class T>
    static void SaveToDisk(const std::string& saveName, const T& data) {
        std::string text;
        try {
            text = engine::DumpJson(engine::Json(data));
        } catch (const engine::Json::exception& e) {
            LogSaveError(e.what());
            return;
        }
        WriteText(saveName, text);
    }

    // True with the parsed record when the file exists and holds a JSON object of T's shape.
    // Otherwise false and `data` is T{}: silently when there is no file, after one error line
    // when it can't be read or parsed.
    template <class T>
    static bool TryLoadFromDisk(const std::string& saveName, T& data) {
        data = T{};
        engine::Json json;
        if (!ReadJsonObject(saveName, json)) return false;
        try {
            T parsed{};
            ReadJsonValue(json, parsed);
            data = std::move(parsed);
            return true;
        } catch (const engine::Json::exception& e) {
            LogLoadError(e.what());
            return false;
        }
    }

    // Neither erase resets a store already loaded in memory.
    static void EraseData(const std::string& saveName);
    static void EraseAllData();

private:
    static void WriteText(const std::string& saveName, const std::string& text);
    static bool ReadJsonObject(const std::string& saveName, engine::Json& out);
    static void LogSaveError(std::string_view message);
    static void LogLoadError(std::string_view message);
};

}  // namespace game
