#pragma once
// The file layer under the stores: one compact JSON file per store, "<name>.kalto", directly in the
// persistent-data folder. Nothing here fails to the caller: a failed write or read becomes one
// error line in the engine log, naming the file (a write that fails the same way again is not
// repeated), and the caller goes on with what it has in memory.
//
// What a load does with a damaged file, so that no progress is lost on its account:
// - a file that exists but can't be read (no permission, an I/O error, or anything but a regular
//   file: a symbolic link, a folder, a named pipe) is left as it is, and every write to it is
//   skipped for the rest of the run (a later successful read ends that);
// - a file that was read and is not JSON of the record's shape is replaced by the next write,
//   after its bytes are kept beside it as "<name>.kalto.bad" (one copy, overwritten by the next);
// - an item of a list that can't be read (wrong type, a number out of range, text that is not
//   UTF-8) is skipped with its own line and the rest is kept; the file is kept as ".bad" too.

#include <string>
#include <string_view>
#include <vector>

#include "engine/io/Json.h"
#include "game/framework/utilities/JsonRead.h"

namespace game {

class SaveUtility {
public:
    static constexpr std::string_view SAVE_FILE_EXTENSION = ".kalto";
    static constexpr std::string_view DAMAGED_COPY_EXTENSION = ".bad";

    enum class LoadResult {
        Loaded,      // the record as read, less any items that were skipped
        NoFile,      // silently
        Unreadable,  // the file is left as it is and not written to for the run
        Unusable,    // not JSON of the record's shape; the next write replaces it
    };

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

    // The record in `data` when the file holds a JSON object of T's shape; otherwise T{}. A record
    // type with a static ReadSkippingBadItems(json, record, skipped) reads its lists item by item.
    template <class T>
    static LoadResult LoadFromDisk(const std::string& saveName, T& data) {
        data = T{};
        const std::string path = BuildPath(saveName);
        std::string text;
        engine::Json json;
        if (const LoadResult read = ReadJsonObject(path, text, json); read != LoadResult::Loaded) return read;
        std::vector<std::string> skipped;
        try {
            T parsed{};
            if constexpr (requires { T::ReadSkippingBadItems(json, parsed, skipped); }) {
                T::ReadSkippingBadItems(json, parsed, skipped);
            } else {
                ReadJsonValue(json, parsed);
            }
            data = std::move(parsed);
        } catch (const engine::Json::exception& e) {
            ReportUnusable(path, text, path + ": " + Reason(json, e));
            return LoadResult::Unusable;
        }
        if (!skipped.empty()) ReportSkippedItems(path, text, skipped);
        return LoadResult::Loaded;
    }

    // True with the parsed record when LoadFromDisk loads it; otherwise false and T{}.
    template <class T>
    static bool TryLoadFromDisk(const std::string& saveName, T& data) {
        return LoadFromDisk(saveName, data) == LoadResult::Loaded;
    }

    // Reads the JSON list `list` (named `name` in messages) into `out`: an element that can't be
    // read as T is left out and described in `skipped`, and so is the whole list when it is not a
    // list.
    template <class T>
    static void ReadListSkippingBadItems(const engine::Json& list, std::string_view name, std::vector<T>& out,
                                         std::vector<std::string>& skipped) {
        out.clear();
        if (!list.is_array()) {
            skipped.push_back(std::string(name) + " is skipped: it is JSON " + list.type_name() +
                              ", not a list");
            return;
        }
        out.reserve(list.size());
        for (size_t i = 0; i < list.size(); ++i) {
            try {
                T value{};
                ReadJsonValue(list[i], value);
                out.push_back(std::move(value));
            } catch (const engine::Json::exception& e) {
                skipped.push_back(DescribeSkippedItem(name, i, list[i], e));
            }
        }
    }

    // Neither erase resets a store already loaded in memory.
    static void EraseData(const std::string& saveName);
    static void EraseAllData();

private:
    static void WriteText(const std::string& saveName, const std::string& text);
    static LoadResult ReadJsonObject(const std::string& path, std::string& text, engine::Json& out);
    static std::string Reason(const engine::Json& value, const engine::Json::exception& error);
    static std::string DescribeSkippedItem(std::string_view list, size_t index, const engine::Json& item,
                                           const engine::Json::exception& error);
    static void ReportUnusable(const std::string& path, const std::string& text, const std::string& what);
    static void ReportSkippedItems(const std::string& path, const std::string& text,
                                   const std::vector<std::string>& skipped);
    static std::string KeepDamagedCopy(const std::string& path, const std::string& text);
    static void LogSaveError(std::string_view message);
    static void LogLoadError(std::string_view message);
};

}  // namespace game
