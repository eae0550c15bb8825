#pragma once

#include <stdexcept>
#include <string>

#include "host/Process.h"

namespace fizzwick {

/// An X server of the test's own.
class VirtualScreen final {
public:
    explicit VirtualScreen(int depth = 24)
        : server_({"sh", "-c",
                   "exec Xvfb -displayfd 1 -noreset -screen 0 1280x800x" + std::to_string(depth) +
                       " 2>/dev/null"}) {}

    /// What DISPLAY must be. Waits until the server is up.
    std::string display() const {
        if (!eventually([&] { return server_.output().ends_with('\n'); }))
            throw std::runtime_error("no Xvfb");
        const std::string said = server_.output();
        return ":" + said.substr(0, said.find('\n'));
    }

private:
    Process server_;
};

}  // namespace fizzwick
