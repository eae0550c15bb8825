#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace fizzwick {

/// Classes by name: builds a subclass of `Base` from `Args`.
template <class Base, class... Args>
class Registry final {
public:
    template <class Derived>
    void add(const std::string& name) {
        factories_[name] = [](Args... args) -> std::shared_ptr<Base> {
            return std::make_shared<Derived>(args...);
        };
    }

    /// Null when no class has that name.
    std::shared_ptr<Base> make(std::string_view name, Args... args) const {
        const auto found = factories_.find(name);
        return found == factories_.end() ? nullptr : found->second(args...);
    }

private:
    std::map<std::string, std::shared_ptr<Base> (*)(Args...), std::less<>> factories_;
};

}  // namespace fizzwick
