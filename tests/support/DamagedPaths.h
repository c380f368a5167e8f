#pragma once
// Things other than a regular file planted where the game keeps one of its files (a named pipe,
// links of every sort, a folder), and a snapshot of a folder that tells whether anything in it
// changed: what stands at each name, where each link points, and each regular file's bytes.

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "tests/support/Files.h"

namespace testing_support {

struct DamagedPath {
    const char* name;  // "a named pipe", for messages
    // Plants it at `path`; `outside` is a folder beside the data folder, for links that lead out.
    std::function<void(const std::string& path, const std::string& outside)> plant;
};

inline std::vector<DamagedPath> DamagedPaths() {
    namespace fs = std::filesystem;
    auto link = [](const std::string& target, const std::string& path) { fs::create_symlink(target, path); };
    return {
        {"a named pipe", [](const std::string& path, const std::string&) { ::mkfifo(path.c_str(), 0644); }},
        {"a link to itself",
         [=](const std::string& path, const std::string&) { link(fs::path(path).filename(), path); }},
        {"a dangling link out of the folder",
         [=](const std::string& path, const std::string& outside) { link(outside + "/nothing", path); }},
        {"a link to /dev/zero",
         [=](const std::string& path, const std::string&) { link("/dev/zero", path); }},
        {"a link to a file out of the folder",
         [=](const std::string& path, const std::string& outside) {
             WriteBytes(outside + "/elsewhere.json", "{}");
             link(outside + "/elsewhere.json", path);
         }},
        {"a link to a file beside it",
         [=](const std::string& path, const std::string&) {
             WriteBytes(path + ".beside", "{}");
             link(fs::path(path).filename().string() + ".beside", path);
         }},
        {"a folder", [](const std::string& path, const std::string&) { fs::create_directory(path); }},
    };
}

// Name -> what stands there, looked at without following links.
inline std::map<std::string, std::string> FolderSnapshot(const std::string& folder) {
    namespace fs = std::filesystem;
    std::map<std::string, std::string> snapshot;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        const std::string path = entry.path().string();
        struct stat info;
        std::string what = "missing";
        if (::lstat(path.c_str(), &info) == 0) {
            if (S_ISLNK(info.st_mode)) {
                what = "link to " + fs::read_symlink(path, error).string();
            } else if (S_ISREG(info.st_mode)) {
                what = "file holding " + ReadBytes(path);
            } else if (S_ISDIR(info.st_mode)) {
                what = "folder";
            } else {
                what = S_ISFIFO(info.st_mode) ? "named pipe" : "other";
            }
        }
        snapshot[entry.path().filename().string()] = what;
    }
    return snapshot;
}

}  // namespace testing_support
