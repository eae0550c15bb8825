#pragma once

#include <iostream>
#include <set>
#include <string>

#include "runtime/core/SourceError.h"

namespace fizzwick {

/// Prints each fault once. Playing the assets meets some faults that reading them has already placed, such as
/// a missing sound, and those are not told again without their place.
class Faults final {
public:
    void add(const std::string& message) {
        if (!placedCauses_.contains(message) && seen_.insert(message).second) std::cerr << message << '\n';
    }
    void add(const SourcePlace& place, const std::string& cause) {
        placedCauses_.insert(cause);
        add(place.text() + ": " + cause);
    }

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
    std::set<std::string> placedCauses_;
};

}  // namespace fizzwick
