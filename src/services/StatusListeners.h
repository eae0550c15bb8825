#pragma once

#include <functional>
#include <map>
#include <string_view>
#include <utility>

#include "runtime/ports/Extensions.h"

namespace fizzwick {

/// Hands an extension's status events to listeners, one for each event number.
class StatusListeners final {
public:
    using Listener = std::function<void()>;

    explicit StatusListeners(ExtensionId extension);
    StatusListeners(const StatusListeners&) = delete;
    StatusListeners& operator=(const StatusListeners&) = delete;

    /// Replaces the listener that was there.
    void set(int what, Listener listener) { slots_[what] = std::move(listener); }

private:
    void nativeCallBack(const StatusEvent& event) const;

    std::map<int, Listener> slots_;
    Connection connection_;
};

/// Sends a call to an extension. Its errors reach the caller.
NativeValue callExtension(ExtensionId extension, std::string_view name,
                          const NativeArguments& arguments = {});
/// False for anything but the Boolean true.
bool isTrue(const NativeValue& value);

}  // namespace fizzwick
