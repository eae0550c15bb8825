/*
 * Answers the game's analytics calls by name. The two parameter queries read the settings' remote
 * parameters, events become a line of trace output, and a share request is met with a posted
 * failure status. A name that matches nothing here is refused with an exception, except for the
 * start call, which needs no work.
 */
#include "native/Analytics.h"

#include "native/Calls.h"
#include "runtime/Runtime.h"
#include "runtime/ports/ExtensionProtocol.h"

namespace fizzwick {
namespace {

std::string parameter(const std::string& key) {
    const auto& parameters = runtime().settings.remoteParameters;
    const auto found = parameters.find(key);
    return found != parameters.end() ? found->second : "";
}

}  // namespace

NativeValue Analytics::call(std::string_view name, const NativeArguments& arguments) {
    if (name == UMFunctions::UM_ONLINE_STRING) return parameter(argument(arguments, 0));
    // Only the exact text "true" counts, so "1", "TRUE" and a key that is not set all give false.
    if (name == UMFunctions::UM_ONLINE_BOOL) return parameter(argument(arguments, 0)) == "true";
    if (name == UMFunctions::UM_IS_IPAD) return false;

    if (name == UMFunctions::UM_EVENT_WITH_LABEL || name == UMFunctions::UM_EVENT_WITH_ATTRIBUTES) {
        runtime().ports.device.trace("analytics: " + argument(arguments, 0) + " " + argument(arguments, 1));
    } else if (name == UMFunctions::UM_SHARE_WITH_IMAGE_TEXT || name == UMFunctions::UM_SHARE_WITH_WEB_URL) {
        // There is nowhere to share to.
        phone_.post([this] { status.emit(statusEvent(UMengPrivateConst::UMengShareResultFail)); });
    } else if (name != UMFunctions::UM_START_WITH_APPKEY) {
        refuseCall(name);
    }
    return {};
}

}  // namespace fizzwick
