/*
 * Folds the values that decide how a draw node is painted into 64-bit hashes. Groups recurse:
 * nodeLook hashes members and mask through contentLook, then mixes in the group's own alpha and
 * matrix. The look functions take the matrix as it is, while the shape functions first drop whole
 * pixels from its translation.
 */
#include "runtime/draw/Look.h"

#include <bit>
#include <cmath>

namespace fizzwick {
namespace {

std::uint64_t listLook(std::uint64_t hash, std::span<const DrawNode> list) {
    for (const DrawNode& node : list) hash = mix(hash, nodeLook(node));
    return hash;
}

constexpr double PHASES = 4096;

// Where within a pixel, to a 4096th: noise in the last bits of a place must not tell two shapes apart.
double withinPixel(double place) {
    return std::round((place - std::floor(place)) * PHASES);
}

Matrix unplaced(const Matrix& m) {
    return {m.a, m.b, m.c, m.d, withinPixel(m.tx), withinPixel(m.ty)};
}

std::uint64_t groupLookAt(const DrawNode& group, const Matrix& m) {
    return mix(0, {group.alpha, m.a, m.b, m.c, m.d, m.tx, m.ty});
}

std::uint64_t artLookAt(const DrawNode& node, const Matrix& m, std::uint64_t context) {
    const ColorTransform& c = node.color;
    // Doubling the id frees the lowest bit for `smooth`, so both settings of one art stay
    // distinct.
    return mix(mix(mix(context, {node.alpha}), node.art->id() * 2 + (node.smooth ? 1 : 0)),
               {m.a, m.b, m.c, m.d, m.tx, m.ty, c.redMultiplier, c.greenMultiplier, c.blueMultiplier,
                c.redOffset, c.greenOffset, c.blueOffset});
}

}  // namespace

std::uint64_t mix(std::uint64_t hash, std::uint64_t value) {
    hash = (hash ^ value) * 0x9E3779B97F4A7C15U;
    // Multiplying carries differences only upwards, so the high bits are folded back down.
    return hash ^ (hash >> 29U);
}

std::uint64_t mix(std::uint64_t hash, std::initializer_list<double> values) {
    for (const double value : values) hash = mix(hash, std::bit_cast<std::uint64_t>(value));
    return hash;
}

double snapped(double place) {
    // Rounds by the same 4096ths as the shapes: 2.49999 gives 2048, half of 4096, and so snaps to
    // 3 just as 2.5 does.
    return std::floor(place) + (withinPixel(place) >= PHASES / 2 ? 1 : 0);
}

std::uint64_t groupLook(const DrawNode& group) {
    return groupLookAt(group, group.matrix);
}

std::uint64_t groupShape(const DrawNode& group) {
    return groupLookAt(group, unplaced(group.matrix));
}

std::uint64_t nodeLook(const DrawNode& node) {
    return node.art ? artLook(node, 0) : mix(contentLook(node), groupLook(node));
}

std::uint64_t artLook(const DrawNode& node, std::uint64_t context) {
    return artLookAt(node, node.matrix, context);
}

std::uint64_t artShape(const DrawNode& node, std::uint64_t context) {
    return artLookAt(node, unplaced(node.matrix), context);
}

std::uint64_t contentLook(const DrawNode& group) {
    // The mask's size, mixed in between, marks where the members end and the mask begins.
    return listLook(mix(listLook(1, group.members), group.mask.size()), group.mask);
}

}  // namespace fizzwick
