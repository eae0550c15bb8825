/*
 * Runs the built program as a separate process and judges it from outside, by exit code, output,
 * windows, saved files and CPU use. Tests on Program have no display and cover refusals and,
 * through a DesktopDevice in a child process, the opening of addresses. Tests on OnScreen have an
 * X server and act through xdotool. Starts within a test share one home, so they meet the same
 * saves. Since the other process moves at its own pace, most conditions are awaited with
 * eventually.
 */
#include <gmock/gmock.h>

#include <fcntl.h>
#include <sys/wait.h>

#include <cerrno>
#include <cmath>
#include <csignal>
#include <filesystem>

#include "framework/storage/OneSQL.h"
#include "host/DesktopDevice.h"
#include "host/Program.h"
#include "runtime/assets/Library.h"
#include "runtime/display/Clip.h"

namespace fizzwick {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

TEST_F(Program, SaysWhyItCannotStart) {
    expectRefusal(game(), "fizzwick: no display");
    expectRefusal(game({"--size", "big"}), "fizzwick: --size");
    expectRefusal(game({"--settings", "absent.yaml"}), "fizzwick: absent.yaml: cannot read");

    create_directories(home.path() / ".config/fizzwick");
    writeFileAtomically(home.path() / ".config/fizzwick/settings.yaml", "\nhouseAds: 3\n");
    expectRefusal(game(), "settings.yaml:2: ");
    // This throws for a missing folder, so it needs the folder to exist as well as to be empty.
    EXPECT_TRUE(is_empty(saves));
}

// The opener may start a browser that outlives the game, and it should hold none of the game's files and hear
// the signals that the game ignores.
TEST_F(Program, OpensAddressesWithoutAShellOnceAtATimeAndNeverLocalFiles) {
    const fs::path opener = home.path() / "xdg-open";
    // Logs each argument in its own brackets, then how many of its descriptors lead to game-file,
    // then its mask of ignored signals. PATH is restored midway because the caller's holds only
    // this folder, without ls and grep.
    writeFileAtomically(opener,
                        "#!/bin/sh\nprintf '[%s]' \"$@\" >> \"$0.log\"\n"
                        "PATH=/usr/bin:/bin\n"
                        "ls -l /proc/$$/fd | grep -c game-file >> \"$0.log\"\n"
                        "grep SigIgn /proc/$$/status >> \"$0.log\"\n");
    permissions(opener, fs::perms::owner_all);
    const fs::path gameFile = home.path() / "game-file";
    writeFileAtomically(gameFile, "");
    // Runs in the child that EXPECT_EXIT makes, so the changed PATH, signals and descriptors never
    // reach the other tests.
    const auto open = [&] {
        setenv("PATH", home.path().c_str(), 1);
        std::signal(SIGPIPE, SIG_IGN);
        std::signal(SIGXFSZ, SIG_IGN);
        // Opened without O_CLOEXEC and left open, so a plain fork and exec would hand it to the
        // opener.
        if (::open(gameFile.c_str(), O_RDONLY) < 0) std::_Exit(1);
        DesktopDevice device({}, false);
        for (const char* url : {"", "--manual", "/etc/passwd", "file:///etc/passwd", "FILE:///etc",
                                "https://a/?b=$(c) d;e", "https://a/?b=$(c) d;e"}) {
            device.openUrl(url);
        }
        // Collects children until none is left, so the log is complete before it is read.
        while (wait(nullptr) > 0) {
        }
        std::_Exit(0);
    };
    EXPECT_EXIT(open(), testing::ExitedWithCode(0), "");
    const std::string log = readFile(opener.string() + ".log").value_or("");
    // One pair of brackets means the address arrived as a single argument with nothing expanded,
    // and the 0 means no descriptor for game-file. Starting with it shows that none of the five
    // earlier addresses was opened.
    ASSERT_THAT(log, testing::StartsWith("[https://a/?b=$(c) d;e]0\nSigIgn:"));
    const unsigned long ignored = std::stoul(log.substr(log.find("SigIgn:") + 7), nullptr, 16);
    // Signal n is bit n - 1 of the mask: where SIGPIPE is 13 and SIGXFSZ is 25, these are bits 12
    // and 24.
    const unsigned long gameIgnores = (1UL << (SIGPIPE - 1)) | (1UL << (SIGXFSZ - 1));
    EXPECT_EQ(ignored & gameIgnores, 0U) << log;
    EXPECT_EQ(log.find("[https", 1), std::string::npos) << "a second tap at once opens a second page";
}

// A browser may never return, but an opener that has handed the address on is let go at the next poll.
TEST_F(Program, AnOpenerThatHasFinishedLingersNoLonger) {
    const fs::path opener = home.path() / "xdg-open";
    writeFileAtomically(opener, "#!/bin/sh\n");
    permissions(opener, fs::perms::owner_all);
    const auto open = [&] {
        setenv("PATH", home.path().c_str(), 1);
        DesktopDevice device({}, false);
        device.openUrl("https://a/");
        siginfo_t finished{};
        // WNOWAIT waits for the opener to end but leaves it uncollected, so that reapOpeners has
        // something to collect.
        if (waitid(P_ALL, 0, &finished, WEXITED | WNOWAIT) != 0) std::_Exit(2);
        device.reapOpeners();
        // ECHILD means no child is left; 0 from waitpid would mean one still running, and a
        // process id one that reapOpeners had missed.
        std::_Exit(waitpid(-1, nullptr, WNOHANG) == -1 && errno == ECHILD ? 0 : 1);
    };
    EXPECT_EXIT(open(), testing::ExitedWithCode(0), "");
}

TEST(Device, AFolderTakenAwayStillHasTheSpaceOfTheDiskItWasOn) {
    const TempDir home;
    const DesktopDevice device({}, false);
    const auto free = fs::space(home.path()).available;
    for (const fs::path& folder : {home.path(), home.path() / "gone" / "deeper"}) {
        EXPECT_GT(device.freeBytes(folder), 0U) << "on a small disk the margin below would hide a full one";
        // Other programs may write to the disk between the two readings, hence the margin of 1e9
        // bytes.
        EXPECT_NEAR(static_cast<double>(device.freeBytes(folder)), static_cast<double>(free), 1e9) << folder;
    }
}

TEST_F(OnScreen, ItFitsTheScreenKeepsASecondCopyOutAndSavesOnSigterm) {
    // This driver setting follows the fixture's own in the env command, so it overrides it.
    Process first(game({}, {"SDL_AUDIODRIVER=none"}));
    EXPECT_THAT(xdotool({"getwindowgeometry", window()}), HasSubstr("478x717"));
    ASSERT_TRUE(eventually([&] { return first.output().find("no sound device") != std::string::npos; }));
    expectShownRefusal(game(), "another copy is already running");

    // The key is absent while the game runs and present after SIGTERM, so it was the shutdown that
    // saved it.
    EXPECT_FALSE(saved("lastAppData"));
    first.terminate();
    EXPECT_EQ(first.exitCode(), 0) << first.output();
    EXPECT_TRUE(saved("lastAppData"));
}

TEST_F(OnScreen, AWindowAskedTallerThanTheScreenOpensWithItsTopOnIt) {
    const Process playing(game({"--size", "640x2000"}));
    const std::string geometry = xdotool({"getwindowgeometry", window()});
    ASSERT_THAT(geometry, HasSubstr("640x2000"));
    const auto at = geometry.find("Position: ");
    ASSERT_NE(at, std::string::npos) << geometry;
    const std::string position = geometry.substr(at + 10);
    // The number after the comma is the top edge; a negative one would put it above the screen.
    EXPECT_GE(std::stoi(position.substr(position.find(',') + 1)), 0) << geometry;
}

TEST_F(OnScreen, WithoutTheFocusItUsesNoCpuAndStillHearsItsTerminalClose) {
    Process playing(game());
    const std::string id = window();
    // Depth 0 matches just the root window, which can take the focus away from the game.
    const std::string desktop = xdotool({"search", "--maxdepth", "0", "--name", ""});
    ASSERT_TRUE(eventually([&] { return saved("stageClearFlgs"); })) << playing.output();

    // The second round shows that regaining the focus wakes the game and that it can go back to
    // sleep.
    for (int round = 0; round < 2; ++round) {
        xdotool({"windowfocus", id});
        EXPECT_FALSE(sleeps(playing));
        xdotool({"windowfocus", desktop});
        EXPECT_TRUE(eventually([&] { return sleeps(playing); }));
        EXPECT_TRUE(saved("lastAppData"));
    }
    playing.terminate(SIGHUP);
    EXPECT_EQ(playing.exitCode(), 0) << playing.output();
}

// The button that restores a backup makes a handy target: a click on it shows in the files.
TEST_F(OnScreen, AClickReachesWhatIsDrawnThereAfterAResize) {
    create_directories(saves);
    writeFileAtomically(saves / "quarnDB_BACKUP.db", "");
    writeFileAtomically(saves / "quarnDB.db", "damaged save");
    // Lays out the same error overlay without a window, to learn where its button is in stage
    // units.
    Headless rig({.width = 400, .height = 600, .dataDir = saves});
    const OneSQL backEnd("quarn", gameLibrary().root(), rig.runtime.stage());
    const Point button = rig.runtime.stage().child("error_overlay.button").globalBounds().center();
    // Maps the button for the size after the resize, so a game still using its 400 by 600 layout
    // would miss the click.
    const Point pixel = View::fit(View::STAGE, 1200, 750).toWindow.map(button);

    Process playing(game({"--size", "400x600"}));
    const std::string id = window();
    // Two files were written above, so a third entry shows that the game has got to work there.
    ASSERT_TRUE(eventually([&] { return std::distance(fs::directory_iterator(saves), {}) > 2; }))
        << "it has laid itself out";
    // With the window at the origin, its pixels are also the screen coordinates that mousemove
    // takes.
    xdotool({"windowmove", id, "0", "0", "windowsize", id, "1200", "750"});
    // The click is repeated because the first may come before the game has handled the resize.
    EXPECT_TRUE(eventually([&] {
        xdotool({"mousemove", std::to_string(std::lround(pixel.x)), std::to_string(std::lround(pixel.y)),
                 "click", "1"});
        return !saved("damaged save");
    }));
}

TEST_F(OnScreen, MissingAssetsAreNamed) {
    // The path must appear in the output, and the game must also show its box and exit with 1.
    expectShownRefusal(game({}, {"FIZZWICK_ASSETS=/no/assets"}), "/no/assets");
}

}  // namespace
}  // namespace fizzwick
