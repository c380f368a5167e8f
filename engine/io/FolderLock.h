#pragma once
// One game per data folder: an exclusive advisory lock (flock) on ".lock" in the folder, held for
// the object's life. The OS drops it when the process ends, however it ends, so a killed run
// never leaves a stale lock; the file itself stays and is taken again by the next run.

#include <string>
#include <string_view>

namespace engine {

class FolderLock {
public:
    static constexpr std::string_view FILE_NAME = ".lock";

    enum class State {
        Held,
        HeldElsewhere,  // another process holds it
        Unavailable,    // no lock file could be opened or locked there; Error() says why
    };

    // Tries once and never waits. Opens the lock file like a save (no link followed), creating it
    // when missing.
    explicit FolderLock(const std::string& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    State GetState() const { return state_; }
    const std::string& Error() const { return error_; }

private:
    int fd_ = -1;
    State state_ = State::Unavailable;
    std::string error_;
};

}  // namespace engine
