#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "runtime/ports/Ports.h"

namespace fizzwick {

/// Time that passes only when told to.
class VirtualClock final : public Clock {
public:
    void advance(double ms) { elapsedMs_ += ms; }

    // The nudge keeps 24 ticks from adding up to 999.999 ms.
    std::int64_t elapsedMs() const override { return static_cast<std::int64_t>(elapsedMs_ + 1e-3); }
    std::int64_t unixMs() const override { return EPOCH_MS + elapsedMs(); }

private:
    static constexpr std::int64_t EPOCH_MS = 1'800'000'000'000;

    double elapsedMs_ = 0;
};

/// A network that answers from a function at the next poll. Without one, every request fails.
class ScriptedHttp final : public Http {
public:
    std::function<HttpReply(const std::string& url)> server;
    std::vector<std::string> requested;

    Connection get(const std::string& url, std::function<void(const HttpReply&)> onReply) override;
    void poll() override;

private:
    struct Request {
        std::string url;
        std::function<void(const HttpReply&)> onReply;
    };

    std::vector<std::weak_ptr<Request>> pending_;
};

/// A device that only notes what is asked of it.
class HeadlessDevice final : public Device {
public:
    explicit HeadlessDevice(DeviceFacts facts) : facts_(std::move(facts)) {}

    bool awake = false;
    std::vector<std::string> openedUrls;
    std::vector<std::string> traced;
    std::uintmax_t freeSpace = 1'000'000'000;

    const DeviceFacts& facts() const override { return facts_; }
    void setKeepAwake(bool keepAwake) override { awake = keepAwake; }
    void openUrl(const std::string& url) override { openedUrls.push_back(url); }
    std::uintmax_t freeBytes(const std::filesystem::path& /*folder*/) const override { return freeSpace; }
    void trace(const std::string& line) override { traced.push_back(line); }

private:
    DeviceFacts facts_;
};

}  // namespace fizzwick
