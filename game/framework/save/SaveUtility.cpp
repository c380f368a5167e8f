/*
 * Turns save names into files and carries out the reads, writes and deletes that the class's
 * templates ask for. A load passes through ReadJsonObject, which reads the bytes, parses them and
 * checks the outer shape, handing the raw text back so that a damaged file can be copied exactly
 * as read. Loads and saves share one set of paths: a failed read adds to it, a successful read
 * removes from it, and WriteText consults it before touching the disk.
 */
#include "game/framework/save/SaveUtility.h"

#include <algorithm>
#include <set>

#include "engine/core/Log.h"
#include "engine/io/File.h"
#include "engine/io/Paths.h"

namespace game {

namespace {

constexpr size_t SHOWN_ITEM_LENGTH = 80;

// Files whose read failed this run: left as they are, never written over.
std::set<std::string>& UnreadablePaths() {
    // Built on the first call, so a store loaded during static initialization finds it ready.
    static std::set<std::string> paths;
    return paths;
}

}  // namespace

std::string SaveUtility::BuildPath(const std::string& saveName) {
    return engine::Paths::Combine(engine::Paths::PersistentData(),
                                  saveName + std::string(SAVE_FILE_EXTENSION));
}

void SaveUtility::WriteText(const std::string& saveName, const std::string& text) {
    const std::string path = BuildPath(saveName);
    // Entries match by exact string, so loads and saves must both take their path from BuildPath.
    if (UnreadablePaths().contains(path)) return;  // said once, when the read failed
    std::string error;
    if (!engine::File::WriteAllTextAtomic(path, text, error)) LogSaveError(error);
}

SaveUtility::LoadResult SaveUtility::ReadJsonObject(const std::string& path, std::string& text,
                                                    engine::Json& out) {
    std::string error;
    const engine::File::ReadResult read = engine::File::ReadSavedFile(path, text, error);
    if (read == engine::File::ReadResult::Missing) return LoadResult::NoFile;
    if (read == engine::File::ReadResult::Failed) {
        // The insert reports true only for a path not yet in the set, so repeated failed reads log
        // one line.
        if (UnreadablePaths().insert(path).second) {
            LogLoadError(error + "; the file is left as it is and nothing is saved to it this run");
        }
        return LoadResult::Unreadable;
    }
    // Comes before parsing: a file that is readable but damaged must stay writable, or the next
    // save could not replace it.
    UnreadablePaths().erase(path);
    if (!engine::ParseSavedJson(text, out, error)) {
        ReportUnusable(path, text, path + " is not valid JSON (" + error + ")");
        return LoadResult::Unusable;
    }
    // Text such as [1,2] parses well but has no named members for a record's reader to look up.
    if (!out.is_object()) {
        ReportUnusable(path, text, path + " holds JSON " + out.type_name() + ", not an object");
        return LoadResult::Unusable;
    }
    return LoadResult::Loaded;
}

std::string SaveUtility::DescribeSkippedItem(std::string_view list, size_t index, const engine::Json& item,
                                             const std::string& why) {
    std::string shown = engine::DumpJson(item);
    // The limit counts bytes: 80 are shown whole, while 81 become the first 80 and three dots.
    if (shown.size() > SHOWN_ITEM_LENGTH) shown = shown.substr(0, SHOWN_ITEM_LENGTH) + "...";
    std::string text(list);
    text.append("[").append(std::to_string(index)).append("] ").append(shown);
    return text.append(" is skipped: ").append(why);
}

void SaveUtility::ReportUnknownMembers(const engine::Json& record,
                                       std::initializer_list<std::string_view> known, ReadReport& report) {
    for (const auto& [name, value] : record.items()) {
        if (std::find(known.begin(), known.end(), name) != known.end()) continue;
        report.skipped.push_back("member " + engine::DumpJson(engine::Json(name)) +
                                 " is skipped: the file has no such member");
    }
}

void SaveUtility::ReportUnusable(const std::string& path, const std::string& text, const std::string& what) {
    // The copy is made while the message is being built, so it is attempted before the load
    // returns and a later write replaces the original.
    LogLoadError(what + KeepDamagedCopy(path, text));
}

void SaveUtility::ReportSkippedItems(const std::string& path, const std::string& text,
                                     const std::vector<std::string>& skipped) {
    // One copy serves the whole load; every skipped item's line ends with the same clause about
    // it.
    const std::string copy = KeepDamagedCopy(path, text);
    for (const std::string& item : skipped) LogLoadError(path + ": " + item + copy);
}

std::string SaveUtility::KeepDamagedCopy(const std::string& path, const std::string& text) {
    const std::string copy = path + std::string(DAMAGED_COPY_EXTENSION);
    std::string error;
    // A failure here becomes part of the log line and doesn't change the load's result.
    if (!engine::File::WriteAllTextAtomic(copy, text, error))
        return "; no copy of it could be kept: " + error;
    return "; the file as read is kept in " + copy;
}

void SaveUtility::EraseData(const std::string& saveName) {
    const std::string path = BuildPath(saveName);
    std::string error;
    // A store that was never saved has no file, which is not an error.
    if (engine::File::Exists(path) && !engine::File::Delete(path, &error)) engine::Log::Error(error);
}

void SaveUtility::EraseAllData() {
    for (const std::string& path :
         engine::File::ListFiles(engine::Paths::PersistentData(), std::string(SAVE_FILE_EXTENSION))) {
        std::string error;
        // A file that can't be deleted is logged and the loop goes on to the others.
        if (!engine::File::Delete(path, &error)) engine::Log::Error(error);
    }
}

void SaveUtility::LogSaveError(std::string_view message) {
    // A folder that can't be written would otherwise repeat its line at every save.
    engine::Log::ErrorOnce("SaveToDisk errored out: " + std::string(message));
}

void SaveUtility::LogLoadError(std::string_view message) {
    engine::Log::Error("LoadFromDisk errored out: " + std::string(message));
}

}  // namespace game
