#pragma once

#include <string>

namespace fizzwick {

/// The bridge to the extension for analytics and remote parameters. The calls keep no state.
class UMeng final {
public:
    UMeng() = delete;

    static void eventWithLabel(const std::string& event, const std::string& label);
    /// `attributes` is the text of a JSON object.
    static void eventWithAttributes(const std::string& event, const std::string& attributes);
    /// A parameter that is not set reads as empty or as "null".
    static std::string stringParams(const std::string& key);
};

}  // namespace fizzwick
