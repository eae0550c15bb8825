/*
 * Builds a post from the app's name, the caller's text and the address of the game's page, then
 * picks one of two ways out. If the bridge reports support, the post goes to the share extension;
 * otherwise the whole message is escaped into the query of a page opened with `MyUtil::webOpen`.
 * The bridge's answers to a post are dropped, so callers learn nothing of how it went.
 */
#include "services/MyTweet.h"

#include "framework/util/MyUtil.h"
#include "runtime/Runtime.h"

namespace fizzwick {
namespace {

/// The share page's own dialect of escaping, which spares more characters than a query value does.
std::string escaped(std::string_view text) {
    constexpr std::string_view SPARED =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789@*_+-./";
    constexpr std::string_view HEX = "0123456789ABCDEF";
    std::string result;
    for (const char c : text) {
        // A plain char may be signed, and a negative value would index outside `HEX`. A line feed,
        // byte 10, gives the digits 0 and 10 and so becomes %0A.
        const auto byte = static_cast<unsigned char>(c);
        if (SPARED.find(c) != std::string_view::npos) {
            result += c;
        } else {
            result += {'%', HEX[byte / 16], HEX[byte % 16]};
        }
    }
    return result;
}

constexpr const char* LINK_BREAK = "\n\n";  // Between a post's text and the link that follows it.

}  // namespace

MyTweet::MyTweet(std::string domain, std::string appName, const std::string& prefix)
    : domain(std::move(domain)), appName(std::move(appName)), appPrefix("qv-" + prefix) {}

std::string MyTweet::get_ad_id() const {
    // Off both Windows and iOS the bridge answers with an empty string.
    return runtime().facts().isWindows() ? "windows dummy ad_id" : bridge_.get_adid();
}

void MyTweet::_send_for_image(const std::string& text, const PicturePtr& picture) const {
    post(shareText(text), picture);
}

void MyTweet::_send_for_image_movie(const std::string& text, const PicturePtr& picture,
                                    const std::string& link) const {
    post(shareText(text) + LINK_BREAK + link, picture);
}

void MyTweet::_send_for_movie(const std::string& text, const std::string& link) const {
    const std::string message = shareText(text) + LINK_BREAK;
    if (bridge_.isSupported()) {
        bridge_.tweet_url(message, link);
    } else {
        openSharePage(message + link);
    }
}

std::string MyTweet::shareText(const std::string& text) const {
    return appName + "\n" + text + "\nアプリ→" + serverUrl(domain, "/" + appPrefix);
}

void MyTweet::post(const std::string& message, const PicturePtr& picture) const {
    if (bridge_.isSupported()) {
        bridge_.tweet_img(message, picture);
    } else {
        // The share page is given text alone, so the picture is left behind here.
        openSharePage(message);
    }
}

void MyTweet::openSharePage(const std::string& message) const {
    const DeviceFacts& facts = runtime().facts();
    // On any other platform the message is dropped silently.
    if (!facts.isIos() && !facts.isWindows()) return;
    MyUtil::webOpen(serverUrl(domain, "/api_v1/tw_common.php?in_msg=" + escaped(message)));
}

}  // namespace fizzwick
