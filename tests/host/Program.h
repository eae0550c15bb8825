#pragma once

#include <gmock/gmock.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "host/Process.h"
#include "host/VirtualScreen.h"

namespace fizzwick {

using Words = std::vector<std::string>;

/// The real program, in a home of its own.
class Program : public testing::Test {
protected:
    Words game(const Words& options = {}, const Words& environment = {}) const {
        Words command{"-i", "HOME=" + home.path().string(), "DISPLAY=" + display, "SDL_AUDIODRIVER=dummy",
                      "ASAN_OPTIONS=detect_leaks=0"};
        command.insert(command.end(), environment.begin(), environment.end());
        command.push_back(std::filesystem::read_symlink("/proc/self/exe").replace_filename("fizzwick"));
        command.insert(command.end(), options.begin(), options.end());
        return command;
    }

    static void expectRefusal(const Words& command, const std::string& message) {
        Process refused(command);
        EXPECT_EQ(refused.exitCode(), 1) << message;
        EXPECT_THAT(refused.output(), testing::HasSubstr(message));
    }

    TempDir home;
    std::filesystem::path saves = home.path() / ".local/share/fizzwick";
    std::string display;
};

/// The same on an X server of its own.
class OnScreen : public Program {
protected:
    OnScreen() { display = screen.display(); }

    std::string xdotool(Words command) const {
        command.insert(command.begin(), {"DISPLAY=" + display, "xdotool"});
        Process tool(command);
        tool.exitCode();
        return tool.output();
    }
    /// The id of the game's window, once there is one.
    std::string window() const {
        std::string id;
        eventually([&] {
            return !(id = xdotool({"search", "--onlyvisible", "--name", "^Fizzwick$"})).empty();
        });
        return id;
    }
    bool saved(const std::string& key) const {
        return readFile(saves / "quarnDB.db").value_or("").find(key) != std::string::npos;
    }
    static bool sleeps(const Process& process) {
        const std::string before = process.cpuUse();
        std::this_thread::sleep_for(std::chrono::seconds(1));
        return process.cpuUse() == before && before.find("running") == std::string::npos;
    }

    VirtualScreen screen;
};

}  // namespace fizzwick
