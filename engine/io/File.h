#pragma once
// Whole-file text input and output. Every file the game writes goes through WriteAllTextAtomic,
// so a crash mid-write leaves either the old file or the new one, never a torn one.

#include <string>
#include <vector>

namespace engine {

class File {
public:
    // False with the OS error text in `error` when the file can't be read.
    static bool ReadAllText(const std::string& path, std::string& out, std::string& error);

    // Writes a temporary file in the same folder, flushes it to disk and renames it over `path`.
    // On failure the temporary file is removed, `path` is untouched and `error` says why.
    static bool WriteAllTextAtomic(const std::string& path, const std::string& text, std::string& error);

    static bool Exists(const std::string& path);  // a regular file
    // True when no file is left at `path` (also when there was none).
    static bool Delete(const std::string& path, std::string* error = nullptr);
    // Regular files directly in `folder` whose names end with `suffix`, as full paths, sorted.
    static std::vector<std::string> ListFiles(const std::string& folder, const std::string& suffix);

    // Makes WriteAllTextAtomic stop after the temporary file is written, before the rename, as a
    // crash would, and fail with "simulated crash".
    static void SetCrashBeforeRenameForTests(bool crash);
};

}  // namespace engine
