/*
 * Answers three share queries: sharing is unsupported, and the advertising identifier comes from
 * the settings, counting as supported only when it is not empty.
 */
#include "native/Sharing.h"

#include "native/Calls.h"
#include "runtime/Runtime.h"
#include "runtime/ports/ExtensionProtocol.h"

namespace fizzwick {

NativeValue Sharing::call(std::string_view name, const NativeArguments& /*arguments*/) {
    const std::string& identifier = runtime().settings.advertisingId;
    if (name == ShareFunctions::IS_SUPPORTED) return false;
    if (name == ShareFunctions::IS_SUPPORTED_IDFA) return !identifier.empty();
    if (name == ShareFunctions::GET_UUID) return identifier;
    refuseCall(name);
}

}  // namespace fizzwick
