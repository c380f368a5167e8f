/*
 * Creates a uniquely named folder on construction and deletes it recursively on destruction;
 * copying is disabled so that one object owns each folder.
 */
#pragma once
// A fresh folder under the system temp folder, removed with everything in it.

#include <stdlib.h>

#include <filesystem>
#include <string>

namespace testing_support {

class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "volley-test-XXXXXX").string();
        // mkdtemp fills in the X's in place, so pattern then holds the real path. On failure path_
        // stays empty and the destructor removes nothing.
        if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
    }
    ~TempFolder() {
        std::error_code ignored;
        if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return path_; }
    std::string Child(const std::string& name) const {
        return (std::filesystem::path(path_) / name).string();
    }

private:
    std::string path_;
};

}  // namespace testing_support
