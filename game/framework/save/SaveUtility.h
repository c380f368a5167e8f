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
// - an item of a list that can't be read (wrong type, a number out of the record's range, text
//   that is not UTF-8) is skipped with its own line and the rest is kept, and so is a top-level
//   member the record doesn't know; the file is kept as ".bad" too.

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/Json.h"
#include "engine/io/SavedValue.h"
#include "game/framework/save/SavedValueRule.h"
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

    // What a record's reader found: each part it left out, one line each, or why nothing of the
    // record can be used.
    struct ReadReport {
        std::vector<std::string> skipped;
        std::string unusable;  // the record's defaults replace it
    };

    // The record in `data` when the file holds a JSON object of T's shape; otherwise T{}. `read`
    // is called as read(json, record, report); without one, T's static
    // ReadSkippingBadItems(json, record, report) reads the record.
    template <class T, class Reader>
    static LoadResult LoadFromDisk(const std::string& saveName, T& data, const Reader& read) {
        data = T{};
        const std::string path = BuildPath(saveName);
        std::string text;
        engine::Json json;
        if (const LoadResult result = ReadJsonObject(path, text, json); result != LoadResult::Loaded)
            return result;
        ReadReport report;
        T parsed{};
        read(json, parsed, report);
        if (!report.unusable.empty()) {
            ReportUnusable(path, text, path + ": " + report.unusable);
            return LoadResult::Unusable;
        }
        data = std::move(parsed);
        if (!report.skipped.empty()) ReportSkippedItems(path, text, report.skipped);
        return LoadResult::Loaded;
    }
    template <class T>
    static LoadResult LoadFromDisk(const std::string& saveName, T& data) {
        return LoadFromDisk(saveName, data, [](const engine::Json& json, T& record, ReadReport& report) {
            T::ReadSkippingBadItems(json, record, report);
        });
    }

    // True with the parsed record when LoadFromDisk loads it; otherwise false and T{}.
    template <class T, class... Reader>
    static bool TryLoadFromDisk(const std::string& saveName, T& data, const Reader&... read) {
        return LoadFromDisk(saveName, data, read...) == LoadResult::Loaded;
    }

    // Reads the list member `name` of the record object into `out`. Missing, it reads empty (an
    // older record); not a list, the record is unusable. An element that can't be read as T, or
    // that `rule` refuses, is left out and described in the report.
    template <class T>
    static void ReadListSkippingBadItems(const engine::Json& record, std::string_view name,
                                         std::vector<T>& out, ReadReport& report,
                                         const SavedValueRule<T>& rule = {}) {
        out.clear();
        const auto member = record.find(name);
        if (member == record.end()) return;
        const engine::Json& list = *member;
        if (!list.is_array()) {
            report.unusable =
                engine::DumpJson(engine::Json(name)) + ": " + engine::SavedKindMismatch(list, "a list");
            return;
        }
        out.reserve(list.size());
        for (size_t i = 0; i < list.size(); ++i) {
            T value{};
            std::string why;
            bool kept = ReadJsonValue(list[i], value, why);
            if (kept && rule) {
                why = rule(value);
                kept = why.empty();
            }
            if (kept) {
                out.push_back(std::move(value));
            } else {
                report.skipped.push_back(DescribeSkippedItem(name, i, list[i], why));
            }
        }
    }

    // Describes each member of the record object that is not one of `known`: the next write drops it.
    static void ReportUnknownMembers(const engine::Json& record,
                                     std::initializer_list<std::string_view> known, ReadReport& report);

    // Neither erase resets a store already loaded in memory.
    static void EraseData(const std::string& saveName);
    static void EraseAllData();

private:
    static void WriteText(const std::string& saveName, const std::string& text);
    static LoadResult ReadJsonObject(const std::string& path, std::string& text, engine::Json& out);
    static std::string DescribeSkippedItem(std::string_view list, size_t index, const engine::Json& item,
                                           const std::string& why);
    static void ReportUnusable(const std::string& path, const std::string& text, const std::string& what);
    static void ReportSkippedItems(const std::string& path, const std::string& text,
                                   const std::vector<std::string>& skipped);
    static std::string KeepDamagedCopy(const std::string& path, const std::string& text);
    static void LogSaveError(std::string_view message);
    static void LogLoadError(std::string_view message);
};

}  // namespace game
