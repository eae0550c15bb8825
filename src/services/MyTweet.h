#pragma once

#include <string>

#include "services/TweetiOS.h"

namespace fizzwick {

/// Composes posts about the game and sends them, through the system's share service or else the content
/// server's share page. It also hands out the advertising identifier.
class MyTweet final {
public:
    MyTweet(std::string domain, std::string appName, const std::string& prefix);

    std::string get_ad_id() const;

    /// The picture may be null. The game's share buttons do no more than click, so only its tests share.
    void _send_for_image(const std::string& text, const PicturePtr& picture) const;
    /// As `_send_for_image`, with a link after the text.
    void _send_for_image_movie(const std::string& text, const PicturePtr& picture,
                               const std::string& link) const;
    /// A post of the text with a link, which the share service is handed apart.
    void _send_for_movie(const std::string& text, const std::string& link) const;

private:
    std::string shareText(const std::string& text) const;
    void post(const std::string& message, const PicturePtr& picture) const;
    void openSharePage(const std::string& message) const;

    const std::string domain;
    const std::string appName;
    const std::string appPrefix;  ///< The path of the game's page.
    TweetiOS bridge_;
};

}  // namespace fizzwick
