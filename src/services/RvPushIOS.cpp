/*
 * Registers the device for pushes in two steps. The constructor reads the environment from the app
 * descriptor and, if it finds one, connects handlers to the notification service; `_regist` then
 * asks that service to subscribe. When a token arrives, `sendToken` passes it to the server with
 * the ids and the environment. An empty `apn_div` switches all of this off: no handlers and no
 * subscription.
 */
#include "services/RvPushIOS.h"

#include "runtime/Runtime.h"

namespace fizzwick {
namespace {

constexpr int MIN_GAP_SEC = 60;

void note(const std::string& line) {
    runtime().ports.device.trace("push: " + line);
}

bool eraseFirst(std::string& text, std::string_view part) {
    const auto at = text.find(part);
    if (at == std::string::npos) return false;
    text.erase(at, part.size());
    return true;
}

}  // namespace

RvPushIOS::RvPushIOS(std::string appId, std::string clientId, std::string domain)
    : app_id(std::move(appId)),
      client_id(std::move(clientId)),
      domain(std::move(domain)),
      apn_div(environmentOf(runtime().facts().appDescriptor).value_or("")) {
    if (apn_div.empty()) {
        note("ERROR:app.xml");
        return;
    }
    RemoteNotifications& service = runtime().ports.notifications;
    token_ = service.tokenReceived.connect([this](const std::string& token) { sendToken(token); });
    notified_ = service.notified.connect([](const std::string&) { note("a notification came"); });
    status_ = service.statusChanged.connect([](const std::string& status) { note("status " + status); });
}

std::optional<std::string> RvPushIOS::environmentOf(std::string descriptor) {
    // With white space gone, the patterns below match however the descriptor is indented.
    for (const std::string_view space : {"\n", "\r", "\t", " ", "\u3000"}) {
        while (eraseFirst(descriptor, space)) {
        }
    }
    // A commented-out entry would otherwise count as the chosen one, since the search below looks
    // only for the tags.
    eraseFirst(descriptor, "<!--<string>development</string>-->");
    eraseFirst(descriptor, "<!--<string>production</string>-->");
    // Production is tried first, so it wins if both are left.
    for (const std::string environment : {"production", "development"}) {
        if (descriptor.find("<string>" + environment + "</string>") != std::string::npos) return environment;
    }
    return std::nullopt;
}

bool RvPushIOS::_regist() {
    if (apn_div.empty()) return false;
    const std::int64_t now = runtime().ports.clock.unixSeconds();
    // `regDate` starts at 0, so the first call passes. After that, a call 59 s later is refused
    // and one 60 s later goes on.
    if (now - regDate < MIN_GAP_SEC) {
        note("subscribed only " + std::to_string(now - regDate) + " s ago");
        return false;
    }
    // Set before the support check, so a try on an unsupported platform also starts the minute.
    regDate = now;
    RemoteNotifications& service = runtime().ports.notifications;
    if (!service.supported()) {
        note("remote notifications are not supported");
        return false;
    }
    service.subscribe();
    return true;
}

// The address holds the token, so it stays out of the log.
void RvPushIOS::sendToken(const std::string& token) {
    const Query query{
        {"registration_id", token}, {"app_id", app_id}, {"client_id", client_id}, {"apn_div", apn_div}};
    request_ =
        runtime().ports.http.get(serverUrl(domain, "/APN/regist.php", query), [](const HttpReply& reply) {
            note("registration ended with status " + std::to_string(reply.status));
        });
}

}  // namespace fizzwick
