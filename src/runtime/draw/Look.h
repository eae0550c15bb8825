#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>

#include "runtime/draw/DrawList.h"

namespace fizzwick {

// Hashes of everything that decides the pixels of a piece of a draw list, so that frames can be compared
// without painting them.

std::uint64_t mix(std::uint64_t hash, std::uint64_t value);
std::uint64_t mix(std::uint64_t hash, std::initializer_list<double> values);

/// A piece of art's look under `context`: which art, where, in what colour and how faded.
std::uint64_t artLook(const DrawNode& node, std::uint64_t context);

/// The same, but for where the art stands by whole pixels: equal for art that a scroll has moved.
std::uint64_t artShape(const DrawNode& node, std::uint64_t context);
std::uint64_t groupShape(const DrawNode& group);

/// The whole pixel that art on whole pixels is painted at. Two places that a scroll's shape tells apart only
/// by whole pixels snap exactly that many apart, even where one lies a hair under a half and one on it.
double snapped(double place);

/// The look of what a group holds, members and mask, whatever its own alpha and map.
std::uint64_t contentLook(const DrawNode& group);

/// The look of a group's own alpha and map.
std::uint64_t groupLook(const DrawNode& group);

/// The look of a piece of art or of a group, all told.
std::uint64_t nodeLook(const DrawNode& node);

}  // namespace fizzwick
