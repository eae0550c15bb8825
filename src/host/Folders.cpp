/*
 * Works out where data and settings belong from the environment, falling back on the home folder;
 * it only names paths and creates nothing.
 */
#include "host/Folders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

namespace fizzwick {
namespace {

// An unset variable and an empty one both give an empty path.
std::filesystem::path fromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr ? value : "";
}

std::filesystem::path home() {
    if (auto folder = fromEnvironment("HOME"); !folder.empty()) return folder;
    if (const passwd* user = getpwuid(getuid())) return user->pw_dir;
    throw std::runtime_error("there is no home folder; set HOME");
}

std::filesystem::path xdgFolder(const char* variable, const char* underHome) {
    const auto base = fromEnvironment(variable);
    // An empty or relative value is passed over: `XDG_DATA_HOME=data` with `HOME=/home/me` gives
    // `/home/me/.local/share/fizzwick`. Only then is `home()` called, so an absolute value never
    // makes this throw for want of a home.
    return (base.is_absolute() ? base : home() / underHome) / "fizzwick";
}

}  // namespace

std::filesystem::path defaultDataDir() {
    return xdgFolder("XDG_DATA_HOME", ".local/share");
}

std::filesystem::path defaultSettingsFile() {
    return xdgFolder("XDG_CONFIG_HOME", ".config") / "settings.yaml";
}

}  // namespace fizzwick
