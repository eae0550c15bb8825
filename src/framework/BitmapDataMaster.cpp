/*
 * Finds pictures by symbol name and keeps them in one of two stores. Icons and frames go through
 * `lasting` and are kept for good, while `getBitmapData` holds a limited number and drops the one
 * unused for longest.
 */
#include "framework/BitmapDataMaster.h"

#include <algorithm>

#include "framework/data/Pro.h"

namespace fizzwick {
namespace {

// Rarity 2 gives "1" and 3 gives "2"; any other value falls back to "0".
std::string rarityIndex(int rarity) {
    return std::to_string(rarity == 2 || rarity == 3 ? rarity - 1 : 0);
}

}  // namespace

PicturePtr BitmapDataMaster::getItemIcon(int itemNo) {
    if (itemNo < 0 || itemNo >= pro_.ITEM_NUM()) return nullptr;
    return lasting("IMG_ICON_" + pro_.getItemName(itemNo));
}

PicturePtr BitmapDataMaster::getStageIcon(int classNo) {
    if (classNo < 0 || classNo >= pro_.STAGE_NUM()) return nullptr;
    return lasting("IMG_StageIcon" + std::to_string(classNo));
}

PicturePtr BitmapDataMaster::getDataIconNone(int rarity) {
    return lasting("IMG_DataIconNone" + rarityIndex(rarity));
}

PicturePtr BitmapDataMaster::getDataIconWaku(int rarity) {
    return lasting("IMG_DataIconWaku" + rarityIndex(rarity));
}

PicturePtr BitmapDataMaster::getDataIcon(int stage, int index) {
    // Both numbers count from 0 here and from 1 in the symbols: stage 0, index 4 is
    // "IMG_ZUKAN_1_5".
    return lasting("IMG_ZUKAN_" + std::to_string(stage + 1) + "_" + std::to_string(index + 1));
}

PicturePtr BitmapDataMaster::getBitmapData(const std::string& symbol) {
    const auto cached = std::ranges::find(cache_, symbol, &decltype(cache_)::value_type::first);
    if (cached != cache_.end()) {
        // Moving a hit to the front keeps the list in order of use, so the last entry is the one
        // to drop.
        cache_.splice(cache_.begin(), cache_, cached);
        return cached->second;
    }
    PicturePtr picture = Picture::fromSymbol(symbol);
    // A symbol without a picture is not stored, so it pushes nothing out and is looked up again
    // next time.
    if (picture) cache_.emplace_front(symbol, picture);
    if (cache_.size() > CACHE_BD_NUM) cache_.pop_back();
    return picture;
}

PicturePtr BitmapDataMaster::lasting(const std::string& symbol) {
    PicturePtr& picture = lasting_[symbol];
    if (!picture) picture = Picture::fromSymbol(symbol);
    return picture;
}

}  // namespace fizzwick
