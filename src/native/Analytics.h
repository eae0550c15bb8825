#pragma once

#include <string_view>

#include "native/Phone.h"
#include "runtime/ports/Extensions.h"

namespace fizzwick {

/// The analytics extension's native side: events go to the debug output, and the remote parameters come from
/// the settings.
class Analytics final : public Extension {
public:
    explicit Analytics(Phone& phone) : phone_(phone) {}

    NativeValue call(std::string_view name, const NativeArguments& arguments) override;

private:
    Phone& phone_;
};

}  // namespace fizzwick
