/*
 * Gives names in YAML their meaning. Scope looks them up in the library from its folder, and clip
 * also gathers the params that a user passes on. withParams checks those against what the clip
 * declares, adds the defaults and writes the values into a copy of its YAML. A param's resolved
 * name travels with it, so that a lookup inside the clip finds what the user meant.
 */
#include "runtime/assets/Scope.h"

#include <cctype>

namespace fizzwick {
namespace {

using ParamMap = std::map<std::string, std::string>;

// Beside a param that names something in the user's folder travels that thing's full name, under this prefix.
const std::string MEANT = "@";

void substitute(std::string& text, std::string& meant, const ParamMap& params, const Value& blamed) {
    for (std::size_t at = text.find('$'); at != std::string::npos; at = text.find('$', at)) {
        // At a final '$' this reads the string's terminating null. The name is then empty and is
        // refused as an unknown param.
        const bool braced = text[at + 1] == '{';
        const std::size_t first = at + (braced ? 2 : 1);
        std::size_t end = first;
        // The name runs as far as it can, so "$side_arm" asks for a param `side_arm`, while
        // "${side}_arm" with side "left" gives "left_arm".
        while (end < text.size() &&
               (std::isalnum(static_cast<unsigned char>(text[end])) != 0 || text[end] == '_'))
            ++end;
        const std::string name = text.substr(first, end - first);
        const auto found = params.find(name);
        if (found == params.end()) blamed.fail("there is no param '" + name + "'");
        if (braced && (end == text.size() || text[end] != '}'))
            blamed.fail("'${" + name + "' is not closed by a '}'");
        end += braced ? 1 : 0;
        // The full name carries over just when the param is the whole text; as part of a longer
        // one it makes another name. This must be tested before the replacement changes the text's
        // length.
        if (at == 0 && end == text.size() && params.contains(MEANT + name)) meant = params.at(MEANT + name);
        text.replace(at, end - at, found->second);
        // Skips what was put in, so a '$' within a value is left alone and cannot cause endless
        // replacement.
        at += found->second.size();
    }
}

void substitute(Value& value, const ParamMap& params) {
    std::string unused;
    substitute(value.key, unused, params, value);
    substitute(value.scalar, value.meant, params, value);
    for (Value& member : value.members) substitute(member, params);
}

const std::string& nameIn(const Value& value) {
    return value.meant.empty() ? value.text() : value.meant;
}

}  // namespace

const Library::Entry& Scope::entry(const Value& name) const {
    return library.require(nameIn(name), folder, name.place());
}

const Library::Entry& Scope::drawing(const Value& name) const {
    const Library::Entry& found = entry(name);
    if (found.kind != Library::Kind::Drawing) name.fail(found.name + " is not a drawing");
    return found;
}

std::shared_ptr<const PuppetDef> Scope::puppet(const Value& name, std::string_view except) const {
    for (const Library::Entry* found :
         {library.find(nameIn(name), folder), library.find(name.text(), "cast")}) {
        // An entry that is no puppet, or is the excepted one, does not end the search: the cast is
        // still tried.
        if (found != nullptr && found->kind == Library::Kind::Puppet && found->name != except)
            return library.puppet(*found);
    }
    name.fail("there is no puppet '" + name.text() + "'");
}

std::shared_ptr<const ClipDef> Scope::clip(const Value& user) const {
    const Value* name = user.isMap() ? user.find("use") : &user;
    if (name == nullptr) user.fail("'use' is missing");
    const Library::Entry& used = entry(*name);
    if (used.kind == Library::Kind::Puppet) name->fail(used.name + " is a puppet: place it with 'puppet'");

    ParamMap params;
    if (const Value* with = user.find("with")) {
        for (const Value& param : with->fields()) {
            params[param.key] = param.text();
            // Looked up in the giver's folder. A param that names nothing there, such as a plain
            // number or text, usually gets no second entry.
            if (const Library::Entry* meant = library.find(nameIn(param), folder))
                params[MEANT + param.key] = meant->name;
        }
    }
    return library.clip(used, params);
}

Value withParams(const Value& clip, ParamMap& params) {
    const Value* declared = clip.find("params");
    for (const auto& [name, value] : params) {
        // The prefixed entries come from Scope::clip and not from the user, so they need no
        // declaration.
        if (!name.starts_with(MEANT) && (declared == nullptr || declared->find(name) == nullptr)) {
            clip.fail("'" + clip.key + "' is given '" + name + "', which is none of its params");
        }
    }
    Value filled = clip;
    // A clip that declares no params is returned as it stands, with any '$' in it untouched.
    if (declared == nullptr) return filled;
    for (Value fallback : declared->fields()) {
        // A given param wins, and its default is not even filled in, so a default can fail only
        // where it is used.
        if (params.contains(fallback.key)) continue;
        // A default may be made of the params before it.
        substitute(fallback, params);
        params[fallback.key] = fallback.text();
        if (!fallback.meant.empty()) params[MEANT + fallback.key] = fallback.meant;
    }
    substitute(filled, params);
    return filled;
}

}  // namespace fizzwick
