#pragma once

#include <gmock/gmock.h>

#include <chrono>
#include <filesystem>
#include <sstream>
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
        expectRefused(refused, message);
    }
    static void expectRefused(Process& refused, const std::string& message) {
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
    /// Closes the box in which the game says why it stopped, once it shows, and answers whether it showed.
    /// xdotool cannot read the box's name, so this looks through the tree for the window of that name that
    /// has no class; the game's own window has one.
    bool closeFaultBox() const {
        bool shown = false;
        return eventually([&] {
            Process tree({"DISPLAY=" + display, "xwininfo", "-root", "-children"});
            tree.exitCode();
            std::istringstream lines(tree.output());
            std::string box;
            for (std::string line; std::getline(lines, line);) {
                if (line.find("\"Fizzwick\": ()") != std::string::npos)
                    box = std::to_string(std::stoul(line, nullptr, 16));
            }
            // It may be listed before it can take the key.
            if (!box.empty()) xdotool({"key", "--window", box, "Return"});
            shown = shown || !box.empty();
            return shown && box.empty();
        });
    }
    /// A refusal that is shown as well as said.
    void expectShownRefusal(const Words& command, const std::string& message) const {
        Process refused(command);
        EXPECT_TRUE(closeFaultBox()) << message;
        expectRefused(refused, message);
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
