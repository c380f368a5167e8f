#pragma once
// Runs the game's executable as a player's shell would, headless and without sound (unless a
// test takes those settings out), and keeps what it printed and its exit code.

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/Files.h"

namespace app_test {

struct ProcessResult {
    int exitCode = -1;  // -1 when it was killed or didn't start
    bool killed = false;
    std::string out;
    std::string err;
};

// Starts the executable with `arguments`, its output going to files in `scratch`; the variables
// named in `unset` are taken out of its environment, after the defaults above are set.
class VolleyProcess {
public:
    VolleyProcess(const std::vector<std::string>& arguments, std::string scratch,
                  const std::vector<std::string>& unset = {})
        : scratch_(std::move(scratch)) {
        std::vector<std::string> all{VOLLEY_EXECUTABLE};
        all.insert(all.end(), arguments.begin(), arguments.end());
        std::vector<char*> argv;
        for (std::string& argument : all) argv.push_back(argument.data());
        argv.push_back(nullptr);
        const std::string out = OutPath(), err = ErrPath();
        pid_ = ::fork();
        if (pid_ == 0) {
            const int outFd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            const int errFd = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            ::dup2(outFd, 1);
            ::dup2(errFd, 2);
            ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
            ::setenv("SDL_AUDIODRIVER", "dummy", 1);
            ::setenv("ALSOFT_DRIVERS", "null", 1);
            for (const std::string& variable : unset) ::unsetenv(variable.c_str());
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
    }
    ~VolleyProcess() {
        if (pid_ > 0 && !waited_) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    VolleyProcess(const VolleyProcess&) = delete;
    VolleyProcess& operator=(const VolleyProcess&) = delete;

    // Kills the process at once (a player pulling the plug); false when it had already ended.
    bool Kill() {
        if (pid_ <= 0 || waited_) return false;
        int status = 0;
        if (::waitpid(pid_, &status, WNOHANG) == pid_) {
            Finish(status);
            return false;
        }
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, &status, 0);
        Finish(status);
        return true;
    }

    pid_t Pid() const { return pid_; }

    // Stops the process and returns once every thread of it has stopped: kill() only sends the
    // signal, and threads may run on other cores for a moment after it.
    bool Freeze(double seconds = 10) {
        if (pid_ <= 0 || ::kill(pid_, SIGSTOP) != 0) return false;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < deadline) {
            if (AllThreadsStopped()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }

    const ProcessResult& Wait() {
        if (pid_ > 0 && !waited_) {
            int status = 0;
            ::waitpid(pid_, &status, 0);
            Finish(status);
        }
        return result_;
    }

    // Waits, but ends a process that runs past `seconds` (a run that should have stopped by
    // itself and did not): its result is then marked killed.
    const ProcessResult& WaitAtMost(double seconds) {
        for (int waited = 0; pid_ > 0 && !waited_ && waited < int(seconds * 100); ++waited) {
            int status = 0;
            if (::waitpid(pid_, &status, WNOHANG) == pid_) {
                Finish(status);
                break;
            }
            ::usleep(10000);
        }
        Kill();
        return result_;
    }

    // Waits until what it printed to stderr holds `text`; false when it ended first or `seconds`
    // passed.
    bool WaitForErr(const std::string& text, double seconds = 30) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < deadline) {
            if (testing_support::ReadBytes(ErrPath()).find(text) != std::string::npos) return true;
            int status = 0;
            if (pid_ <= 0 || waited_) return false;
            if (::waitpid(pid_, &status, WNOHANG) == pid_) {
                Finish(status);
                return result_.err.find(text) != std::string::npos;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }

    static ProcessResult Run(const std::vector<std::string>& arguments, const std::string& scratch,
                             const std::vector<std::string>& unset = {}) {
        VolleyProcess process(arguments, scratch, unset);
        return process.Wait();
    }

private:
    bool AllThreadsStopped() const {
        std::error_code error;
        for (const auto& task :
             std::filesystem::directory_iterator("/proc/" + std::to_string(pid_) + "/task", error)) {
            // The state is the first field after the parenthesised command name.
            const std::string stat = testing_support::ReadBytes((task.path() / "stat").string());
            const size_t close = stat.rfind(')');
            if (close == std::string::npos || close + 2 >= stat.size() || stat[close + 2] != 'T')
                return false;
        }
        return !error;
    }
    std::string OutPath() const { return scratch_ + "/stdout.txt"; }
    std::string ErrPath() const { return scratch_ + "/stderr.txt"; }
    void Finish(int status) {
        waited_ = true;
        result_.killed = WIFSIGNALED(status);
        result_.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        result_.out = testing_support::ReadBytes(OutPath());
        result_.err = testing_support::ReadBytes(ErrPath());
    }

    std::string scratch_;
    pid_t pid_ = -1;
    bool waited_ = false;
    ProcessResult result_;
};

}  // namespace app_test
