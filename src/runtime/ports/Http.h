#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/core/Signal.h"

namespace fizzwick {

struct HttpReply {
    int status = 0;  ///< 0 when no whole reply arrived.
    std::string body;

    bool ok() const { return status >= 200 && status < 300; }
};

/// Requests that run in the background.
class Http {
public:
    virtual ~Http() = default;

    /// `onReply` is called once, from `poll`, unless the connection has been dropped by then.
    /// An empty address fails without touching the network.
    virtual Connection get(const std::string& url, std::function<void(const HttpReply&)> onReply) = 0;
    virtual void poll() = 0;
};

using Query = std::vector<std::pair<std::string, std::string>>;

std::string percentEncoded(std::string_view text);

/// The address of `path` on `server`, which may carry its own scheme; empty if there is no server.
std::string serverUrl(const std::string& server, const std::string& path, const Query& query = {});

}  // namespace fizzwick
