#pragma once

#include <iostream>
#include <set>
#include <string>

#include "runtime/core/SourceError.h"

namespace fizzwick {

/// Prints each fault once.
class Faults final {
public:
    void add(const std::string& message) {
        if (seen_.insert(message).second) std::cerr << message << '\n';
    }
    void add(const SourcePlace& place, const std::string& cause) { add(place.text() + ": " + cause); }

    /// Runs one check, taking whatever it throws as a fault.
    template <class Check>
    void attempt(Check check) {
        try {
            check();
        } catch (const std::exception& error) {
            add(error.what());
        }
    }

    int count() const { return static_cast<int>(seen_.size()); }

private:
    std::set<std::string> seen_;
};

}  // namespace fizzwick
