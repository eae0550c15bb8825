#pragma once

#include <string>
#include <utility>

#include "runtime/ports/ExtensionProtocol.h"
#include "services/StatusListeners.h"

namespace fizzwick {

/// The bridge to the extension for analytics and remote parameters. The calls keep no state, so anyone may
/// make them; an instance hears how its shares went.
class UMeng final : private UMengPrivateConst {
public:
    using Listener = StatusListeners::Listener;

    /// The keys of the analytics service and of the share services it posts to.
    static void startWithConfigure(const std::string& appKey, const std::string& weixinAppKey,
                                   const std::string& weixinAppSecret, const std::string& qqAppId,
                                   const std::string& facebookAppKey, const std::string& twitterAppKey,
                                   const std::string& twitterAppSecret);
    static void eventWithLabel(const std::string& event, const std::string& label);
    /// `attributes` is the text of a JSON object.
    static void eventWithAttributes(const std::string& event, const std::string& attributes);
    /// A parameter that is not set reads as empty or as "null".
    static std::string stringParams(const std::string& key);
    static bool boolParams(const std::string& key);
    static bool isIpad();

    /// How a share went is told by a status event.
    static void shareImangeText(const std::string& image, const std::string& text);
    static void shareWebUrl(const std::string& title, const std::string& description,
                            const std::string& address, const std::string& thumbnail);

    void setShareResultFailListener(Listener f) { slots_.set(UMengShareResultFail, std::move(f)); }
    void setShareResultSuccessListener(Listener f) { slots_.set(UMengShareResultSuccess, std::move(f)); }
    void setShareResultCancelListener(Listener f) { slots_.set(UMengShareResultCancel, std::move(f)); }
    void setShareResultShowMenuView(Listener f) { slots_.set(UMengShareResultShowMenuView, std::move(f)); }

private:
    StatusListeners slots_{ExtensionId::Analytics};
};

}  // namespace fizzwick
