#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "runtime/assets/Library.h"
#include "runtime/assets/Value.h"

namespace fizzwick {

/// The folder that a piece of YAML stands in: what its names mean.
struct Scope {
    Library& library;
    std::string folder;

    const Library::Entry& entry(const Value& name) const;
    const Library::Entry& drawing(const Value& name) const;
    /// Looks in the cast too. A puppet may be `like` a cast member of its own name, hence `except`.
    std::shared_ptr<const PuppetDef> puppet(const Value& name, std::string_view except = {}) const;
    /// The clip or drawing that a map names under `use`, with the params it gives under `with`.
    std::shared_ptr<const ClipDef> clip(const Value& user) const;
};

/// A clip's YAML with its params filled in; `params` comes back completed with the defaults.
Value withParams(const Value& clip, std::map<std::string, std::string>& params);

}  // namespace fizzwick
