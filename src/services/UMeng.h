#pragma once

#include <string>

#include "services/StatusListeners.h"

namespace fizzwick {

/// The bridge to the extension for analytics and remote parameters. The calls keep no state; an instance is
/// needed only to hear how a share ended.
class UMeng final {
public:
    using Listener = StatusListeners::Listener;

    static constexpr int UMengShareResultFail = 0;
    static constexpr int UMengShareResultSuccess = 1;
    static constexpr int UMengShareResultCancel = 2;
    static constexpr int UMengShareResultShowMenuView = 3;

    static void startWithConfigure(const std::string& appKey, const std::string& weixinAppKey,
                                   const std::string& weixinAppSecret, const std::string& qqAppId,
                                   const std::string& facebookAppKey, const std::string& twitterAppKey,
                                   const std::string& twitterAppSecret);
    static void eventWithLabel(const std::string& event, const std::string& label);
    /// `attributes` is the text of a JSON object.
    static void eventWithAttributes(const std::string& event, const std::string& attributes);
    static void shareImangeText(const std::string& imageName, const std::string& text);
    static void shareWebUrl(const std::string& title, const std::string& description, const std::string& url,
                            const std::string& thumbnail);
    /// A parameter that is not set reads as empty or as "null".
    static std::string stringParams(const std::string& key);
    static bool boolParams(const std::string& key);
    static bool isIpad();

    void setShareResultFailListener(Listener f) { slots_.set(UMengShareResultFail, std::move(f)); }
    void setShareResultSuccessListener(Listener f) { slots_.set(UMengShareResultSuccess, std::move(f)); }
    void setShareResultCancelListener(Listener f) { slots_.set(UMengShareResultCancel, std::move(f)); }
    void setShareResultShowMenuView(Listener f) { slots_.set(UMengShareResultShowMenuView, std::move(f)); }

private:
    StatusListeners slots_{ExtensionId::Analytics};
};

}  // namespace fizzwick
