#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/core/Geometry.h"

namespace fizzwick {
class DisplayObject;
}

/// Chance, text and links.
namespace fizzwick::MyUtil {

/// From `low` to `high`, both included.
int xGetRandom(int low, int high);
/// Without the spaces and line breaks at its ends. Tabs stay.
std::string trim(std::string_view text);
/// 50000000 gives "50,000,000".
std::string numberFormat(std::int64_t number);
/// With full-width digits in place of the ASCII ones.
std::string Han2Zen(std::string_view text);
/// Where the object's origin is on the stage.
Point getGlobalPoint(const DisplayObject& object);
/// Opens an address outside the game; an empty one is ignored.
void webOpen(const std::string& url);
/// Opens the game's page in the store.
void _review();

}  // namespace fizzwick::MyUtil
