#pragma once

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "headless/Headless.h"
#include "host/Waiting.h"
#include "runtime/core/Files.h"

namespace fizzwick {

/// Another program, which ends with this object at the latest. The command may begin with what `env` takes.
class Process final {
public:
    explicit Process(std::vector<std::string> command) {
        command.insert(command.begin(), "/usr/bin/env");
        std::vector<char*> arguments(command.size() + 1);
        for (std::size_t i = 0; i < command.size(); ++i) arguments[i] = command[i].data();
        const int log = open(log_.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        pid_ = fork();
        if (pid_ == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            dup2(log, STDOUT_FILENO);
            dup2(log, STDERR_FILENO);
            execv(arguments[0], arguments.data());
            _exit(127);
        }
        close(log);
    }
    ~Process() {
        terminate();
        if (exitCode() < 0 && running()) kill(pid_, SIGKILL);
    }

    bool running() {
        if (pid_ > 0 && waitpid(pid_, &status_, WNOHANG) != 0) pid_ = 0;
        return pid_ > 0;
    }
    void terminate(int signal = SIGTERM) {
        if (running()) kill(pid_, signal);
    }
    /// Waits for the end. -1 if it crashed or will not end.
    int exitCode() {
        return eventually([&] { return !running(); }) && WIFEXITED(status_) ? WEXITSTATUS(status_) : -1;
    }
    std::string output() const { return readFile(log_).value_or(""); }

    /// Whether each of its threads is asleep, and how often it has run. Any use of a CPU changes this.
    std::string cpuUse() const {
        std::string use;
        for (const auto& thread :
             std::filesystem::directory_iterator("/proc/" + std::to_string(pid_) + "/task")) {
            std::ifstream status(thread.path() / "status");
            for (std::string line; std::getline(status, line);) {
                if (line.find("ctxt_switches") != std::string::npos || line.starts_with("State")) use += line;
            }
        }
        return use;
    }

private:
    TempDir folder_;
    std::filesystem::path log_ = folder_.path() / "output";
    pid_t pid_ = 0;
    int status_ = 0;
};

}  // namespace fizzwick
