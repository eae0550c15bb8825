#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "runtime/core/Signal.h"

namespace fizzwick {

/// What crosses to a native extension and back. Bytes travel as a string.
using NativeValue = std::variant<std::monostate, bool, double, std::string>;
using NativeArguments = std::vector<NativeValue>;

/// A report from a native side. `level` is the text of a JSON object whose "what" is the event's number.
struct StatusEvent {
    std::string code;
    std::string level;
};

/// Code outside the game that is reached by named calls.
class Extension {
public:
    virtual ~Extension() = default;

    /// Emitted from `Extensions::poll`, never during a call.
    Signal<const StatusEvent&> status;

    /// Returns at once. Throws if the native side has no such call or cannot use its arguments.
    virtual NativeValue call(std::string_view name, const NativeArguments& arguments) = 0;
};

enum class ExtensionId { Ads, Analytics, Share };

/// The native extensions that the game is packaged with.
class Extensions {
public:
    virtual ~Extensions() = default;

    virtual Extension& open(ExtensionId id) = 0;
    /// Delivers the status events, in the order they were sent.
    virtual void poll() = 0;
};

}  // namespace fizzwick
