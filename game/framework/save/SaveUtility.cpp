#include "game/framework/save/SaveUtility.h"

#include "engine/core/Log.h"
#include "engine/io/File.h"
#include "engine/io/Paths.h"

namespace game {

std::string SaveUtility::BuildPath(const std::string& saveName) {
    return engine::Paths::Combine(engine::Paths::PersistentData(),
                                  saveName + std::string(SAVE_FILE_EXTENSION));
}

void SaveUtility::WriteText(const std::string& saveName, const std::string& text) {
    std::string error;
    if (!engine::File::WriteAllTextAtomic(BuildPath(saveName), text, error)) LogSaveError(error);
}

bool SaveUtility::ReadJsonObject(const std::string& saveName, engine::Json& out) {
    const std::string path = BuildPath(saveName);
    if (!engine::File::Exists(path)) return false;
    std::string text;
    std::string error;
    if (!engine::File::ReadAllText(path, text, error) || !engine::ParseJson(text, out, error)) {
        LogLoadError(error);
        return false;
    }
    if (!out.is_object()) {
        LogLoadError(path + " holds JSON " + out.type_name() + ", not an object");
        return false;
    }
    return true;
}

void SaveUtility::EraseData(const std::string& saveName) {
    const std::string path = BuildPath(saveName);
    std::string error;
    if (engine::File::Exists(path) && !engine::File::Delete(path, &error)) engine::Log::Error(error);
}

void SaveUtility::EraseAllData() {
    for (const std::string& path :
         engine::File::ListFiles(engine::Paths::PersistentData(), std::string(SAVE_FILE_EXTENSION))) {
        std::string error;
        if (!engine::File::Delete(path, &error)) engine::Log::Error(error);
    }
}

void SaveUtility::LogSaveError(std::string_view message) {
    engine::Log::Error("SaveToDisk errored out: " + std::string(message));
}

void SaveUtility::LogLoadError(std::string_view message) {
    engine::Log::Error("LoadFromDisk errored out: " + std::string(message));
}

}  // namespace game
