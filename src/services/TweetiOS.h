#pragma once

#include <string>
#include <string_view>

#include "runtime/draw/Picture.h"
#include "runtime/ports/Extensions.h"

namespace fizzwick {

/// The bridge to the extension that posts to the system's share service and knows the advertising identifier.
/// It works on iOS only, and never throws.
class TweetiOS final {
public:
    TweetiOS();

    bool isSupported() const;
    bool isSupportedIDFA() const;
    /// Empty when the device does not give one.
    std::string get_adid() const;

    /// Each answers with the extension's text, or with the message of what went wrong.
    std::string tweet_text(const std::string& text) const;
    std::string tweet_img(const std::string& text, const PicturePtr& picture) const;
    std::string tweet_url(const std::string& text, const std::string& address) const;

private:
    NativeValue askOnIos(std::string_view name) const;

    Extension& extension_;
};

}  // namespace fizzwick
