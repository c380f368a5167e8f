/*
 * Reads, saves, lists and deletes files through POSIX calls and reports failures as text that
 * names the path. A save goes through CreateTemporary, WriteFully, fsync and rename, in that
 * order, so the target name holds either the old text or the whole new one. Saved files are opened
 * through OpenRegular, which refuses links and pipes, while ReadAllText opens whatever the path
 * leads to. The state shared between calls is the suffix generator and the test hooks; the hooks'
 * strings are guarded by a mutex and the crash flag is atomic.
 */
#include "engine/io/File.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <deque>
#include <filesystem>
#include <mutex>
#include <random>
#include <system_error>

namespace engine {

namespace {

constexpr int TEMPORARY_NAME_ATTEMPTS = 16;
// One hex digit per 4 bits of a 64-bit value. RandomSuffix's shifts and IsTemporaryName's length
// test both rely on it.
constexpr size_t RANDOM_SUFFIX_DIGITS = 16;
constexpr std::string_view TEMPORARY_EXTENSION = ".tmp";

std::atomic<bool> crashBeforeRename{false};

struct TestHooks {
    std::mutex mutex;
    std::deque<std::string> suffixes;
    std::string failingReadPath;
};

// Built on first use, so it is ready even when another file's static initialiser calls in here.
TestHooks& Hooks() {
    static TestHooks hooks;
    return hooks;
}

// 64 random bits as hex. Seeded from the system's entropy once, then stepped, so names differ
// between processes even when they share a process id (as process 1 of every container does).
std::string RandomSuffix() {
    {
        // Suffixes queued by a test are used first, in order. They may repeat or match an existing
        // file, which lets a test force a name collision. The block ends the lock before the
        // generator runs.
        std::lock_guard lock(Hooks().mutex);
        if (!Hooks().suffixes.empty()) {
            std::string suffix = std::move(Hooks().suffixes.front());
            Hooks().suffixes.pop_front();
            return suffix;
        }
    }
    static const uint64_t seed = [] {
        std::random_device device;
        return (uint64_t(device()) << 32) ^ uint64_t(device());
    }();
    static std::atomic<uint64_t> counter{0};
    // splitmix64: every step gives a well-mixed, distinct value.
    uint64_t z = seed + 0x9E3779B97F4A7C15ull * (counter.fetch_add(1) + 1);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    std::string text(RANDOM_SUFFIX_DIGITS, '0');
    // Highest digit first: i = 0 shifts by 60 and i = 15 by 0, so leading zeros are kept and the
    // length is fixed.
    for (size_t i = 0; i < RANDOM_SUFFIX_DIGITS; ++i)
        text[i] = "0123456789abcdef"[(z >> (4 * (15 - i))) & 0xF];
    return text;
}

// Empty text fails, so a name with nothing between two dots doesn't pass as a number or a suffix.
bool AllOf(std::string_view text, bool (*test)(char)) {
    return !text.empty() && std::all_of(text.begin(), text.end(), test);
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsLowerHex(char c) {
    return IsDigit(c) || (c >= 'a' && c <= 'f');
}

std::string OsError(const std::string& what, const std::string& path, int errorNumber) {
    return what + " " + path + ": " + std::strerror(errorNumber);
}

std::string NotRegular(const std::string& what, const std::string& path, mode_t mode) {
    const char* kind = S_ISLNK(mode)                    ? "a symbolic link"
                       : S_ISDIR(mode)                  ? "a folder"
                       : S_ISFIFO(mode)                 ? "a named pipe"
                       : S_ISSOCK(mode)                 ? "a socket"
                       : S_ISCHR(mode) || S_ISBLK(mode) ? "a device"
                                                        : "something else";
    return what + " " + path + ": it is " + kind + ", not a regular file";
}

// Pretends a disk read error (EIO) for the one path a test has set. The path must match as text;
// an empty setting means no failure.
bool FailsForTests(const std::string& path, std::string& error) {
    std::lock_guard lock(Hooks().mutex);
    if (Hooks().failingReadPath.empty() || Hooks().failingReadPath != path) return false;
    error = OsError("Can't read", path, EIO);
    return true;
}

// Opens `path` with `flags` only when a regular file stands at its own name: no link is followed
// and nothing waits on a named pipe. -1 with errno kept and `error` set otherwise.
int OpenRegular(const std::string& path, int flags, std::string& error) {
    const std::string what = "Can't open";
    // O_NOFOLLOW covers the last part of the path only; links among its folders are still
    // followed. The 0644 mode matters only when `flags` holds O_CREAT.
    const int fd = ::open(path.c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0) {
        const int errorNumber = errno;
        error = errorNumber == ELOOP ? NotRegular(what, path, S_IFLNK) : OsError(what, path, errorNumber);
        // Building the message may change errno, and ReadSavedFile tests it for ENOENT afterwards.
        errno = errorNumber;
        return -1;
    }
    struct stat info;
    if (::fstat(fd, &info) != 0) {
        const int errorNumber = errno;
        error = OsError(what, path, errorNumber);
        ::close(fd);
        errno = errorNumber;
        return -1;
    }
    // Swapped in between the look and the open.
    if (!S_ISREG(info.st_mode)) {
        error = NotRegular(what, path, info.st_mode);
        ::close(fd);
        // The open succeeded, so errno could still hold an older ENOENT, which ReadSavedFile would
        // take for a missing file.
        errno = EINVAL;
        return -1;
    }
    return fd;
}

// Takes over `fd` and closes it on success and on failure. The text is gathered locally, so `out`
// keeps its old value when a read fails halfway.
bool ReadAndClose(int fd, const std::string& path, std::string& out, std::string& error) {
    std::string text;
    char buffer[16384];
    while (true) {
        const ssize_t count = ::read(fd, buffer, sizeof buffer);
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

// write may take less than it was given: if 4096 of 10000 bytes go out, the next turn sends the
// remaining 5904 from where it stopped. Empty text succeeds without a write.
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

// Creates ".<base>.<suffix>.tmp" in `folder` exclusively; a name already taken is drawn again.
// -1 with errno set when no name could be created.
int CreateTemporary(const std::filesystem::path& folder, const std::string& base, std::string& temporary) {
    // Only EEXIST leads to another draw; other errors, such as a missing folder, would fail the
    // same way again. O_EXCL makes the check and the creation one step, so two writers can't get
    // the same file.
    for (int attempt = 0; attempt < TEMPORARY_NAME_ATTEMPTS; ++attempt) {
        std::string name(1, '.');
        name.append(base).append(1, '.').append(RandomSuffix()).append(TEMPORARY_EXTENSION);
        temporary = (folder / name).string();
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

}  // namespace

bool File::ReadAllText(const std::string& path, std::string& out, std::string& error) {
    if (FailsForTests(path, error)) return false;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = OsError("Can't open", path, errno);
        return false;
    }
    return ReadAndClose(fd, path, out, error);
}

// Missing is kept apart from Failed so that a caller can tell "nothing saved yet" from "saved but
// unreadable". `error` is meaningful only with Failed: the early Missing return leaves it
// untouched.
File::ReadResult File::ReadSavedFile(const std::string& path, std::string& out, std::string& error) {
    struct stat info;
    if (::lstat(path.c_str(), &info) != 0) {
        if (errno == ENOENT || errno == ENOTDIR) return ReadResult::Missing;
        error = OsError("Can't read", path, errno);
        return ReadResult::Failed;
    }
    // Looked at before opening: opening a named pipe or a device could block or act on it.
    if (!S_ISREG(info.st_mode)) {
        error = NotRegular("Can't read", path, info.st_mode);
        return ReadResult::Failed;
    }
    if (FailsForTests(path, error)) return ReadResult::Failed;
    const int fd = OpenRegular(path, O_RDONLY, error);
    // ENOENT here means the file vanished between lstat and open, which still counts as missing.
    if (fd < 0) return errno == ENOENT ? ReadResult::Missing : ReadResult::Failed;
    return ReadAndClose(fd, path, out, error) ? ReadResult::Read : ReadResult::Failed;
}

// A failing lstat is let through, since O_CREAT makes a missing file and OpenRegular reports other
// errors. The caller owns the returned descriptor, which can also read; writes go to the end.
int File::OpenSavedFileForAppend(const std::string& path, std::string& error) {
    struct stat info;
    if (::lstat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
        error = NotRegular("Can't open", path, info.st_mode);
        return -1;
    }
    return OpenRegular(path, O_RDWR | O_APPEND | O_CREAT, error);
}

bool File::WriteAllTextAtomic(const std::string& path, const std::string& text, std::string& error) {
    std::filesystem::path target(path);
    const std::filesystem::path folderPath = target.has_parent_path() ? target.parent_path() : ".";
    const std::string folder = folderPath.string();
    // Hidden and with its own suffix, so listings by the target's suffix never see it.
    // Errors name the target, not the temporary's random name, so the same failure reads the same
    // each time.
    std::string temporary;
    // The temporary sits in the target's own folder because rename can't move a file across file
    // systems.
    int fd = CreateTemporary(folderPath, target.filename().string(), temporary);
    if (fd < 0) {
        error = OsError("Can't create a temporary file for", path, errno);
        return false;
    }
    // errno is saved first, since close and unlink may overwrite it. `fd` is captured by
    // reference, so the -1 set after closing keeps a late failure from closing the same number
    // twice.
    auto fail = [&](const std::string& what) {
        int errorNumber = errno;
        if (fd >= 0) ::close(fd);
        ::unlink(temporary.c_str());
        error = OsError(what, path, errorNumber);
        return false;
    };
    if (!WriteFully(fd, text.data(), text.size())) return fail("Can't write");
    // The data must reach the disk before the rename; otherwise a power cut could leave the
    // target's name on an empty or partial file.
    if (::fsync(fd) != 0) return fail("Can't flush");
    int closed = ::close(fd);
    fd = -1;
    if (closed != 0) return fail("Can't close");

    // Leaves the temporary behind and the target unchanged, as a real crash at this point would.
    if (crashBeforeRename) {
        error = "simulated crash";
        return false;
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) return fail("Can't replace");
    SyncFolder(folder);
    error.clear();
    return true;
}

bool File::IsTemporaryName(std::string_view name) {
    if (!name.starts_with('.') || !name.ends_with(TEMPORARY_EXTENSION)) return false;
    // For the bare name ".tmp" the length wraps round to npos, so `middle` becomes "tmp", which
    // has no dot and is refused below.
    std::string_view middle = name.substr(1, name.size() - 1 - TEMPORARY_EXTENSION.size());
    const size_t last = middle.rfind('.');
    if (last == std::string_view::npos || last == 0) return false;
    const std::string_view tail = middle.substr(last + 1);
    // ".save.json.0123456789abcdef.tmp" gives the tail "0123456789abcdef" and matches. Upper-case
    // digits don't, as RandomSuffix never writes them.
    if (tail.size() == RANDOM_SUFFIX_DIGITS && AllOf(tail, IsLowerHex)) return true;
    // The earlier form: "<pid>.<count>".
    const size_t pidDot = middle.rfind('.', last - 1);
    // ".save.json.412.7.tmp" has the middle "save.json.412.7": last = 13 and pidDot = 9, so "7"
    // and "412" are tested as digits. pidDot > 0 requires a base name in front.
    return pidDot != std::string_view::npos && pidDot > 0 && AllOf(tail, IsDigit) &&
           AllOf(middle.substr(pidDot + 1, last - pidDot - 1), IsDigit);
}

// Matches by name alone, not by age, so call it while no save is writing to the folder. A folder
// that can't be opened gives 0.
int File::RemoveStaleTemporaries(const std::string& folder) {
    int removed = 0;
    std::error_code error;
    std::filesystem::directory_iterator it(folder, error);
    if (error) return 0;
    for (; !error && it != std::filesystem::directory_iterator(); it.increment(error)) {
        std::error_code typeError;
        if (!it->is_regular_file(typeError) || !IsTemporaryName(it->path().filename().string())) continue;
        if (::unlink(it->path().c_str()) == 0) ++removed;
    }
    return removed;
}

// Tries a real creation, which also catches read-only file systems that permission bits don't
// show. If the probe file is left behind, its name still matches IsTemporaryName.
bool File::CanCreateFilesIn(const std::string& folder, std::string& error) {
    std::string temporary;
    const int fd = CreateTemporary(folder, "write-check", temporary);
    if (fd < 0) {
        error = OsError("Can't create files in", folder, errno);
        return false;
    }
    ::close(fd);
    ::unlink(temporary.c_str());
    error.clear();
    return true;
}

// stat follows links, so a link to a regular file counts here although ReadSavedFile refuses it.
bool File::Exists(const std::string& path) {
    struct stat info;
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// A file that is already gone counts as deleted. `error` may be null and is written only on
// failure.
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
        // Kept apart from `error`, so one entry that can't be examined is skipped without ending
        // the walk.
        std::error_code typeError;
        if (!it->is_regular_file(typeError)) continue;
        const std::string name = it->path().filename().string();
        if (name.ends_with(suffix)) files.push_back(it->path().string());
    }
    // Folder order is unspecified; sorting gives callers the same list each time.
    std::sort(files.begin(), files.end());
    return files;
}

void File::SetCrashBeforeRenameForTests(bool crash) {
    crashBeforeRename = crash;
}

// Replaces whatever is still queued; an empty list brings back random suffixes.
void File::SetTemporarySuffixesForTests(std::vector<std::string> suffixes) {
    std::lock_guard lock(Hooks().mutex);
    Hooks().suffixes.assign(suffixes.begin(), suffixes.end());
}

// Stays in force until set again; an empty path turns it off.
void File::SetReadErrorForTests(const std::string& path) {
    std::lock_guard lock(Hooks().mutex);
    Hooks().failingReadPath = path;
}

}  // namespace engine
