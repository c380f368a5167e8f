/*
 * Opens the lock file and tries flock once; fd_ stays open only while the lock is held, so closing
 * it in the destructor is what releases the lock.
 */
#include "engine/io/FolderLock.h"

#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/io/File.h"
#include "engine/io/Paths.h"

namespace engine {

FolderLock::FolderLock(const std::string& folder) {
    const std::string path = Paths::Combine(folder, std::string(FILE_NAME));
    fd_ = File::OpenSavedFileForAppend(path, error_);
    if (fd_ < 0) return;
    if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
        state_ = State::Held;
        return;
    }
    // Copied at once, since building the message and close() can both change errno.
    const int errorNumber = errno;
    state_ = errorNumber == EWOULDBLOCK ? State::HeldElsewhere : State::Unavailable;
    error_ = "Can't lock " + path + ": " + std::strerror(errorNumber);
    ::close(fd_);
    fd_ = -1;
}

FolderLock::~FolderLock() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace engine
