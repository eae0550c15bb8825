#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/ports/Http.h"

namespace fizzwick {

/// HTTP by libcurl. It speaks only http and https, checks certificates, and never blocks: requests move on
/// when it is polled.
class CurlHttp final : public Http {
public:
    /// A longer reply counts as none.
    static constexpr std::size_t MAX_REPLY_BYTES = 4'000'000;

    Connection get(const std::string& url, std::function<void(const HttpReply&)> onReply) override;
    void poll() override;
    /// A request is under way, so it needs polling.
    bool busy() const { return !requests_.empty(); }

private:
    class Request;

    std::shared_ptr<void> multi_;  ///< Made for the first request; most runs have none.
    std::vector<std::weak_ptr<Request>> requests_;
};

}  // namespace fizzwick
