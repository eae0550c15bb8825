#pragma once

#include <array>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "headless/Headless.h"

namespace fizzwick {

using Lines = std::vector<std::string>;

/// A native side that notes its calls, answers them from a table, and reports only when the test says so.
class ScriptedExtension final : public Extension {
public:
    Lines calls;                                 ///< The name, then each text argument, with spaces between.
    std::map<std::string, NativeValue> answers;  ///< By the same line.
    std::string failure;                         ///< When set, every call throws this.

    NativeValue call(std::string_view name, const NativeArguments& arguments) override {
        std::string line(name);
        for (const NativeValue& argument : arguments) {
            if (const auto* text = std::get_if<std::string>(&argument)) line += " " + *text;
        }
        calls.push_back(line);
        if (!failure.empty()) throw std::runtime_error(failure);
        return answers[line];
    }
    void report(int what) { status.emit({"", "{\"what\": " + std::to_string(what) + "}"}); }
    /// The calls since the last time.
    Lines takeCalls() { return std::exchange(calls, {}); }
};

class ScriptedExtensions : public Extensions {
public:
    ScriptedExtension network;
    ScriptedExtension analytics;
    ScriptedExtension share;

    Extension& open(ExtensionId id) override {
        return *std::array{&network, &analytics, &share}.at(static_cast<std::size_t>(id));
    }
    void poll() override {}
};

}  // namespace fizzwick
