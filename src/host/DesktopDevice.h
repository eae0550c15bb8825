#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "runtime/ports/Device.h"

namespace fizzwick {

/// The player's computer.
class DesktopDevice final : public Device {
public:
    DesktopDevice(DeviceFacts facts, bool debugOutput)
        : facts_(std::move(facts)), debugOutput_(debugOutput) {}

    const DeviceFacts& facts() const override { return facts_; }
    void setKeepAwake(bool awake) override;
    /// Hands the address to xdg-open, as one argument and without a shell. Local files are refused, and so
    /// is the address just opened, asked again within a moment: the game stays in front as the browser
    /// opens, and a second tap would open a second page.
    void openUrl(const std::string& url) override;
    /// Lets go of the openers that have finished, which would linger as zombies until the next link.
    void reapOpeners();
    std::uintmax_t freeBytes(const std::filesystem::path& folder) const override;
    void trace(const std::string& line) override;

private:
    DeviceFacts facts_;
    bool debugOutput_;
    std::vector<pid_t> openers_;  ///< Not yet waited for: one may last as long as the browser does.
    std::string lastUrl_;
    std::chrono::steady_clock::time_point lastOpened_;
};

}  // namespace fizzwick
