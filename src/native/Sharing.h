#pragma once

#include <string_view>

#include "runtime/ports/Extensions.h"

namespace fizzwick {

/// The share extension's native side. It gives the advertising identifier of the settings; a desktop has no
/// share service, so it takes no posts and the game falls back on the share page.
class Sharing final : public Extension {
public:
    NativeValue call(std::string_view name, const NativeArguments& arguments) override;
};

}  // namespace fizzwick
