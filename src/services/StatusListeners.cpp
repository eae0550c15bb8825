/*
 * Listens to one extension's status signal, reads each event's level as JSON and runs the listener
 * whose number the report carries. The free functions are a shared way to call an extension and to
 * read its answer as a Boolean.
 */
#include "services/StatusListeners.h"

#include <nlohmann/json.hpp>

#include "runtime/Runtime.h"
#include "runtime/ports/ExtensionProtocol.h"

namespace fizzwick {

StatusListeners::StatusListeners(ExtensionId extension)
    : connection_(runtime().ports.extensions.open(extension).status.connect(
          [this](const StatusEvent& event) { nativeCallBack(event); })) {}

void StatusListeners::nativeCallBack(const StatusEvent& event) const {
    // With exceptions off, malformed text yields a discarded value, in which `find` finds nothing
    // either, so such an event is ignored.
    const auto report = nlohmann::json::parse(event.level, nullptr, false);
    const auto what = report.find(AdmobPrivateConst::KEY_WHAT);  // Finds nothing in what is no object.
    if (what == report.end()) return;

    for (const auto& [code, slot] : slots_) {
        // The number may come as 3 or as "3"; both reach slot 3.
        if (*what != code && *what != std::to_string(code)) continue;
        // A copy, because a listener may set its own slot.
        if (const Listener listener = slot) listener();
        return;
    }
}

NativeValue callExtension(ExtensionId extension, std::string_view name, const NativeArguments& arguments) {
    return runtime().ports.extensions.open(extension).call(name, arguments);
}

bool isTrue(const NativeValue& value) {
    const bool* answer = std::get_if<bool>(&value);
    return answer != nullptr && *answer;
}

}  // namespace fizzwick
