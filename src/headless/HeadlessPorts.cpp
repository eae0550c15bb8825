/*
 * Answers requests from a function. The list holds them weakly, so one whose `Connection` is gone
 * gets no reply.
 */
#include "headless/HeadlessPorts.h"

namespace fizzwick {

Connection ScriptedHttp::get(const std::string& url, std::function<void(const HttpReply&)> onReply) {
    if (!url.empty()) requested.push_back(url);
    auto request = std::make_shared<Request>(Request{url, std::move(onReply)});
    pending_.emplace_back(request);
    return Connection(std::move(request));
}

void ScriptedHttp::poll() {
    // Taking the list out first leaves requests made by a callback for the next poll.
    for (const auto& weak : std::exchange(pending_, {})) {
        if (const auto request = weak.lock())
            request->onReply(server && !request->url.empty() ? server(request->url) : HttpReply{});
    }
}

}  // namespace fizzwick
