#pragma once

#include <cstddef>
#include <list>
#include <map>
#include <string>
#include <utility>

#include "runtime/draw/Picture.h"

namespace fizzwick {

class Pro;

/// The pictures that code puts on screen by name. Each is made at its first request and shared by all who
/// ask. A symbol that the library lacks gives null.
class BitmapDataMaster final {
public:
    static constexpr std::size_t CACHE_BD_NUM = 31;

    explicit BitmapDataMaster(const Pro& pro) : pro_(pro) {}

    /// Both give null for a number out of range.
    PicturePtr getItemIcon(int itemNo);
    PicturePtr getStageIcon(int classNo);
    /// The blank card and the card frame of rarity 1, 2 or 3; any other counts as 1.
    PicturePtr getDataIconNone(int rarity);
    PicturePtr getDataIconWaku(int rarity);
    /// A card's picture, by its stage's select number and its index among that stage's cards.
    PicturePtr getDataIcon(int stage, int index);
    /// Any other picture. The most recently used are kept; one that drops out stays good where it is shown.
    PicturePtr getBitmapData(const std::string& symbol);

private:
    PicturePtr lasting(const std::string& symbol);

    const Pro& pro_;
    std::map<std::string, PicturePtr> lasting_;
    std::list<std::pair<std::string, PicturePtr>> cache_;  ///< The most recently used first.
};

}  // namespace fizzwick
