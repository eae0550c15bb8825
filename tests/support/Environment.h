#pragma once

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>

namespace fizzwick {

/// Sets a variable of this process's environment while it lives, and then puts back what was there.
class Environment final {
public:
    Environment(std::string name, const std::string& value) : name_(std::move(name)) {
        if (const char* before = std::getenv(name_.c_str())) before_ = before;
        // NOLINTNEXTLINE(concurrency-mt-unsafe): set before the threads that read it start.
        setenv(name_.c_str(), value.c_str(), 1);
    }
    ~Environment() {
        // NOLINTNEXTLINE(concurrency-mt-unsafe): those threads are gone by now.
        before_ ? setenv(name_.c_str(), before_->c_str(), 1) : unsetenv(name_.c_str());
    }
    Environment(const Environment&) = delete;
    Environment& operator=(const Environment&) = delete;

private:
    std::string name_;
    std::optional<std::string> before_;
};

}  // namespace fizzwick
