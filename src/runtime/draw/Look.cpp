#include "runtime/draw/Look.h"

#include <bit>

namespace fizzwick {
namespace {

std::uint64_t listLook(std::uint64_t hash, std::span<const DrawNode> list) {
    for (const DrawNode& node : list) hash = mix(hash, nodeLook(node));
    return hash;
}

}  // namespace

std::uint64_t mix(std::uint64_t hash, std::uint64_t value) {
    hash = (hash ^ value) * 0x9E3779B97F4A7C15U;
    return hash ^ (hash >> 29U);
}

std::uint64_t mix(std::uint64_t hash, std::initializer_list<double> values) {
    for (const double value : values) hash = mix(hash, std::bit_cast<std::uint64_t>(value));
    return hash;
}

std::uint64_t groupLook(const DrawNode& group) {
    const Matrix& m = group.matrix;
    return mix(0, {group.alpha, m.a, m.b, m.c, m.d, m.tx, m.ty});
}

std::uint64_t nodeLook(const DrawNode& node) {
    return node.art ? artLook(node, 0) : mix(contentLook(node), groupLook(node));
}

std::uint64_t artLook(const DrawNode& node, std::uint64_t context) {
    const Matrix& m = node.matrix;
    const ColorTransform& c = node.color;
    return mix(mix(mix(context, {node.alpha}), node.art->id() * 2 + (node.smooth ? 1 : 0)),
               {m.a, m.b, m.c, m.d, m.tx, m.ty, c.redMultiplier, c.greenMultiplier, c.blueMultiplier,
                c.redOffset, c.greenOffset, c.blueOffset});
}

std::uint64_t contentLook(const DrawNode& group) {
    return listLook(mix(listLook(1, group.members), group.mask.size()), group.mask);
}

}  // namespace fizzwick
