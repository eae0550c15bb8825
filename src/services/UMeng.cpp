/*
 * Turns each static call into a named request to the analytics extension, all through `send`.
 * Nothing is caught here, so an extension's error reaches the caller. The share calls drop the
 * direct answer; their outcome comes as a status event, which an instance of the class passes to
 * the listener set for it.
 */
#include "services/UMeng.h"

#include "runtime/ports/ExtensionProtocol.h"
#include "services/StatusListeners.h"

namespace fizzwick {
namespace {

NativeValue send(std::string_view name, const NativeArguments& arguments) {
    return callExtension(ExtensionId::Analytics, name, arguments);
}

}  // namespace

void UMeng::startWithConfigure(const std::string& appKey, const std::string& weixinAppKey,
                               const std::string& weixinAppSecret, const std::string& qqAppId,
                               const std::string& facebookAppKey, const std::string& twitterAppKey,
                               const std::string& twitterAppSecret) {
    // These seven strings carry no names, so their position alone tells them apart and the order
    // must stay as it is.
    send(UMFunctions::UM_START_WITH_APPKEY,
         {appKey, weixinAppKey, weixinAppSecret, qqAppId, facebookAppKey, twitterAppKey, twitterAppSecret});
}

void UMeng::eventWithLabel(const std::string& event, const std::string& label) {
    send(UMFunctions::UM_EVENT_WITH_LABEL, {event, label});
}

void UMeng::eventWithAttributes(const std::string& event, const std::string& attributes) {
    send(UMFunctions::UM_EVENT_WITH_ATTRIBUTES, {event, attributes});
}

std::string UMeng::stringParams(const std::string& key) {
    const NativeValue value = send(UMFunctions::UM_ONLINE_STRING, {key});
    // An answer that is not a string, an empty value included, becomes the text "null"; an empty
    // string is passed on as it is.
    const auto* text = std::get_if<std::string>(&value);
    return text != nullptr ? *text : "null";
}

bool UMeng::boolParams(const std::string& key) {
    // Only a Boolean counts: an answer of the string "true" reads as false.
    return isTrue(send(UMFunctions::UM_ONLINE_BOOL, {key}));
}

bool UMeng::isIpad() {
    return isTrue(send(UMFunctions::UM_IS_IPAD, {}));
}

void UMeng::shareImangeText(const std::string& image, const std::string& text) {
    send(UMFunctions::UM_SHARE_WITH_IMAGE_TEXT, {image, text});
}

void UMeng::shareWebUrl(const std::string& title, const std::string& description, const std::string& address,
                        const std::string& thumbnail) {
    send(UMFunctions::UM_SHARE_WITH_WEB_URL, {title, description, address, thumbnail});
}

}  // namespace fizzwick
