#include "host/DesktopDevice.h"

#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <iostream>

namespace fizzwick {
namespace {

constexpr std::chrono::seconds REOPEN_AFTER{1};

/// Anything without a scheme would be taken for a file or an option.
bool leadsOutside(const std::string& url) {
    const auto colon = url.find_first_not_of("abcdefghijklmnopqrstuvwxyz-");
    return colon != std::string::npos && colon > 0 && url[colon] == ':' && !url.starts_with('-') &&
           !url.starts_with("file:");
}

}  // namespace

void DesktopDevice::setKeepAwake(bool awake) {
    if (awake) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

void DesktopDevice::reapOpeners() {
    std::erase_if(openers_, [](pid_t opener) { return waitpid(opener, nullptr, WNOHANG) != 0; });
}

void DesktopDevice::openUrl(const std::string& url) {
    reapOpeners();
    if (!leadsOutside(url)) return;
    const auto now = std::chrono::steady_clock::now();
    if (url == lastUrl_ && now - lastOpened_ < REOPEN_AFTER) return;
    lastUrl_ = url;
    lastOpened_ = now;

    std::string program = "xdg-open";
    std::string address = url;
    const std::array<char*, 3> arguments{program.data(), address.data(), nullptr};
    // The opener may start a browser that outlives the game: it gets none of the game's files, and the
    // signals that the game ignores act on it as usual.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t usual;
    sigemptyset(&usual);
    sigaddset(&usual, SIGPIPE);
    sigaddset(&usual, SIGXFSZ);
    posix_spawnattr_setsigdefault(&attributes, &usual);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);

    pid_t opener = 0;
    if (posix_spawnp(&opener, program.c_str(), &actions, &attributes, arguments.data(), environ) == 0) {
        openers_.push_back(opener);
    }
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
}

std::uintmax_t DesktopDevice::freeBytes(const std::filesystem::path& folder) const {
    // A folder taken away under the game still had a disk: that of the nearest folder left above it.
    std::error_code error;
    for (auto at = std::filesystem::absolute(folder, error); !error && !at.empty(); at = at.parent_path()) {
        if (const auto space = std::filesystem::space(at, error); !error) return space.available;
        if (at == at.parent_path()) break;
        error.clear();
    }
    return 0;
}

void DesktopDevice::trace(const std::string& line) {
    if (debugOutput_) std::cerr << line << '\n';
}

}  // namespace fizzwick
