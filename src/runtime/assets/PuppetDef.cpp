/*
 * Lays one look over another and tells whether two results show the same, for bones found by name.
 */
#include "runtime/assets/PuppetDef.h"

#include <string_view>

namespace fizzwick {

namespace {

// Null and empty text count as the same.
bool sameText(const std::string* one, const std::string* other) {
    if (one == other) return true;
    const auto text = [](const std::string* value) {
        return value == nullptr ? std::string_view() : std::string_view(*value);
    };
    return text(one) == text(other);
}

}  // namespace

// A differing z does not count, since it changes neither art nor colours.
bool WornLook::showsAs(const WornLook& other) const {
    return art == other.art && sameText(fill, other.fill) && sameText(color, other.color) &&
           sameText(line, other.line);
}

void Look::layOver(WornLook& below) const {
    // A set but null art hides what lies below.
    if (art) below.art = *art;
    if (z) below.z = *z;
    if (fill) below.fill = &*fill;
    if (color) below.color = &*color;
    if (line) below.line = &*line;
}

int PuppetDef::boneIndex(std::string_view boneName) const {
    const auto found = std::ranges::find(bones, boneName, &Bone::name);
    return found == bones.end() ? -1 : static_cast<int>(found - bones.begin());
}

}  // namespace fizzwick
