#include "services/UMeng.h"

#include "runtime/ports/ExtensionProtocol.h"
#include "services/StatusListeners.h"

namespace fizzwick {
namespace {

NativeValue send(std::string_view name, const NativeArguments& arguments) {
    return callExtension(ExtensionId::Analytics, name, arguments);
}

}  // namespace

void UMeng::eventWithLabel(const std::string& event, const std::string& label) {
    send(UMFunctions::UM_EVENT_WITH_LABEL, {event, label});
}

void UMeng::eventWithAttributes(const std::string& event, const std::string& attributes) {
    send(UMFunctions::UM_EVENT_WITH_ATTRIBUTES, {event, attributes});
}

std::string UMeng::stringParams(const std::string& key) {
    const NativeValue value = send(UMFunctions::UM_ONLINE_STRING, {key});
    const auto* text = std::get_if<std::string>(&value);
    return text != nullptr ? *text : "null";
}

}  // namespace fizzwick
