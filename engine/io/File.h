#pragma once
// Whole-file text input and output. Every file the game writes goes through WriteAllTextAtomic,
// so a crash mid-write leaves either the old file or the new one, never a torn one. A crash can
// leave the temporary file behind; RemoveStaleTemporaries, run at start-up, clears those.
//
// The files the game saves are read and appended to only when a regular file stands at their
// own name: a symbolic link there is never followed (one could lead out of the data folder, to a
// device or nowhere), and a folder, named pipe or device is never read, so nothing blocks.

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class File {
public:
    // False with the OS error text (naming the file) in `error` when the file can't be read.
    static bool ReadAllText(const std::string& path, std::string& out, std::string& error);

    enum class ReadResult {
        Read,
        Missing,  // nothing at `path`, or its folder is missing
        Failed,   // `error` names the file and says why: an OS error, or not a regular file
    };
    // Reads a file the game saves, under the rule above.
    static ReadResult ReadSavedFile(const std::string& path, std::string& out, std::string& error);
    // Opens a file the game saves for reading and appending (created 0644 when missing), under the
    // rule above: a dangling link's target is never created. -1 with the reason in `error`.
    static int OpenSavedFileForAppend(const std::string& path, std::string& error);

    // Writes a temporary file in the same folder, flushes it to disk and renames it over `path`.
    // On failure the temporary file is removed, `path` is untouched and `error` says why.
    // Temporary names are ".<file name>.<random>.tmp", opened exclusively and drawn again on a
    // clash, so leftovers of a killed run never block a later one.
    static bool WriteAllTextAtomic(const std::string& path, const std::string& text, std::string& error);

    // Removes the temporary files of WriteAllTextAtomic (this naming, or the earlier
    // ".<file name>.<pid>.<count>.tmp") that a killed run left directly in `folder`. Returns how
    // many were removed.
    static int RemoveStaleTemporaries(const std::string& folder);
    // Whether `name` (a file name, no folder) is one of those temporary files.
    static bool IsTemporaryName(std::string_view name);

    // False with the reason when no file can be created in `folder` (missing, not a folder, no
    // permission, read-only). Creates and removes one temporary file to find out.
    static bool CanCreateFilesIn(const std::string& folder, std::string& error);

    static bool Exists(const std::string& path);  // a regular file
    // True when no file is left at `path` (also when there was none).
    static bool Delete(const std::string& path, std::string* error = nullptr);
    // Regular files directly in `folder` whose names end with `suffix`, as full paths, sorted.
    static std::vector<std::string> ListFiles(const std::string& folder, const std::string& suffix);

    // Makes WriteAllTextAtomic stop after the temporary file is written, before the rename, as a
    // crash would, and fail with "simulated crash".
    static void SetCrashBeforeRenameForTests(bool crash);
    // The next temporary names take these suffixes (in place of the random part) in order.
    static void SetTemporarySuffixesForTests(std::vector<std::string> suffixes);
    // Makes ReadAllText of `path` fail with an input/output error, as a damaged disk would; an
    // empty path ends it.
    static void SetReadErrorForTests(const std::string& path);
};

}  // namespace engine
