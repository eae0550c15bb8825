#include "runtime/assets/PuppetDef.h"

namespace fizzwick {

void Look::layOver(Look& below) const {
    if (art) below.art = art;
    if (z) below.z = z;
    if (fill) below.fill = fill;
    if (color) below.color = color;
    if (line) below.line = line;
}

int PuppetDef::boneIndex(std::string_view boneName) const {
    const auto found = std::ranges::find(bones, boneName, &Bone::name);
    return found == bones.end() ? -1 : static_cast<int>(found - bones.begin());
}

}  // namespace fizzwick
