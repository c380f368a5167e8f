#include "engine/io/File.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace engine {

namespace {

std::atomic<bool> crashBeforeRename{false};
std::atomic<unsigned> temporaryCounter{0};

std::string OsError(const std::string& what, const std::string& path, int errorNumber) {
    return what + " " + path + ": " + std::strerror(errorNumber);
}

bool WriteFully(int fd, const char* data, size_t size) {
    while (size > 0) {
        ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += written;
        size -= static_cast<size_t>(written);
    }
    return true;
}

// Makes the rename itself durable; a folder that can't be synced is no reason to fail the save.
void SyncFolder(const std::string& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

bool File::ReadAllText(const std::string& path, std::string& out, std::string& error) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = OsError("Can't open", path, errno);
        return false;
    }
    std::string text;
    char buffer[16384];
    while (true) {
        ssize_t count = ::read(fd, buffer, sizeof buffer);
        if (count < 0) {
            if (errno == EINTR) continue;
            error = OsError("Can't read", path, errno);
            ::close(fd);
            return false;
        }
        if (count == 0) break;
        text.append(buffer, static_cast<size_t>(count));
    }
    ::close(fd);
    out = std::move(text);
    error.clear();
    return true;
}

bool File::WriteAllTextAtomic(const std::string& path, const std::string& text, std::string& error) {
    std::filesystem::path target(path);
    const std::filesystem::path folderPath = target.has_parent_path() ? target.parent_path() : ".";
    const std::string folder = folderPath.string();
    // Hidden and with its own suffix, so listings by the target's suffix never see it.
    std::string temporaryName(1, '.');
    temporaryName.append(target.filename().string())
        .append(1, '.')
        .append(std::to_string(::getpid()))
        .append(1, '.')
        .append(std::to_string(temporaryCounter++))
        .append(".tmp");
    std::string temporary = (folderPath / temporaryName).string();

    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = OsError("Can't create", temporary, errno);
        return false;
    }
    auto fail = [&](const std::string& what, const std::string& where) {
        int errorNumber = errno;
        if (fd >= 0) ::close(fd);
        ::unlink(temporary.c_str());
        error = OsError(what, where, errorNumber);
        return false;
    };
    if (!WriteFully(fd, text.data(), text.size())) return fail("Can't write", temporary);
    if (::fsync(fd) != 0) return fail("Can't flush", temporary);
    int closed = ::close(fd);
    fd = -1;
    if (closed != 0) return fail("Can't close", temporary);

    if (crashBeforeRename) {
        error = "simulated crash";
        return false;
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) return fail("Can't replace", path);
    SyncFolder(folder);
    error.clear();
    return true;
}

bool File::Exists(const std::string& path) {
    struct stat info;
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool File::Delete(const std::string& path, std::string* error) {
    if (::unlink(path.c_str()) == 0 || errno == ENOENT) return true;
    if (error != nullptr) *error = OsError("Can't delete", path, errno);
    return false;
}

std::vector<std::string> File::ListFiles(const std::string& folder, const std::string& suffix) {
    std::vector<std::string> files;
    std::error_code error;
    std::filesystem::directory_iterator it(folder, error);
    if (error) return files;
    // Stepped with error codes: a folder that changes or vanishes meanwhile must not throw.
    for (; !error && it != std::filesystem::directory_iterator(); it.increment(error)) {
        std::error_code typeError;
        if (!it->is_regular_file(typeError)) continue;
        const std::string name = it->path().filename().string();
        if (name.ends_with(suffix)) files.push_back(it->path().string());
    }
    std::sort(files.begin(), files.end());
    return files;
}

void File::SetCrashBeforeRenameForTests(bool crash) {
    crashBeforeRename = crash;
}

}  // namespace engine
