/*
 * Wraps calls to the share extension so that no standard exception leaves them. The questions go
 * through `askOnIos`, which turns a failure or another platform into an empty value, read as false
 * or as an empty string. The posts go through `answerOrError`, which turns a failure into its
 * message. Posts make no platform check of their own, so `isSupported` is the question to ask
 * first.
 */
#include "services/TweetiOS.h"

#include <exception>

#include "runtime/Runtime.h"
#include "runtime/ports/ExtensionProtocol.h"
#include "services/StatusListeners.h"

namespace fizzwick {
namespace {

std::string textOf(const NativeValue& value) {
    const auto* text = std::get_if<std::string>(&value);
    return text != nullptr ? *text : "";
}

std::string answerOrError(const std::function<NativeValue()>& post) {
    try {
        return textOf(post());
    } catch (const std::exception& error) {
        return error.what();
    }
}

}  // namespace

// Only a reference is held, so the extension must outlive this object.
TweetiOS::TweetiOS() : extension_(runtime().ports.extensions.open(ExtensionId::Share)) {}

bool TweetiOS::isSupported() const {
    return isTrue(askOnIos(ShareFunctions::IS_SUPPORTED));
}

bool TweetiOS::isSupportedIDFA() const {
    return isTrue(askOnIos(ShareFunctions::IS_SUPPORTED_IDFA));
}

std::string TweetiOS::get_adid() const {
    return isSupportedIDFA() ? textOf(askOnIos(ShareFunctions::GET_UUID)) : "";
}

std::string TweetiOS::tweet_text(const std::string& text) const {
    return answerOrError([&] { return extension_.call(ShareFunctions::TWEET_TEXT, {text}); });
}

std::string TweetiOS::tweet_img(const std::string& text, const PicturePtr& picture) const {
    return answerOrError([&] {
        // The second argument keeps its place, empty, when there is no picture, so the extension
        // gets two either way.
        NativeArguments arguments{text, {}};
        if (picture) arguments.back() = picture->toPng();
        return extension_.call(ShareFunctions::TWEET_IMAGE, arguments);
    });
}

std::string TweetiOS::tweet_url(const std::string& text, const std::string& address) const {
    return answerOrError([&] { return extension_.call(ShareFunctions::TWEET_URL, {text, address}); });
}

NativeValue TweetiOS::askOnIos(std::string_view name) const {
    if (!runtime().facts().isIos()) return {};
    try {
        return extension_.call(name, {});
    } catch (const std::exception&) {
        return {};
    }
}

}  // namespace fizzwick
