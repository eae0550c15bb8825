/*
 * Checks the picture store of a running game: icons are shared by pointer, unknown ones are null,
 * and the store is bounded and drops the least recently used. Pointer equality tells whether a
 * picture is still stored or was made anew.
 */
#include "framework/BitmapDataMaster.h"

#include <gtest/gtest.h>

#include "framework/data/Pro.h"
#include "runtime/display/Bitmap.h"
#include "support/RunningGame.h"

namespace fizzwick {
namespace {

class Icons : public testing::Test {
protected:
    PicturePtr cached(int item) { return icons.getBitmapData("IMG_ICON_" + pro.getItemName(item)); }

    RunningGame game;
    const Pro& pro = *game.main.pro;
    BitmapDataMaster& icons = *game.main.bitmapDataMaster;
};

TEST_F(Icons, AreSharedAndNullWhenThereIsNone) {
    for (int item = 0; item < pro.ITEM_NUM(); ++item) EXPECT_NE(icons.getItemIcon(item), nullptr) << item;
    EXPECT_EQ(icons.getItemIcon(3), icons.getItemIcon(3));
    EXPECT_EQ(icons.getItemIcon(pro.ITEM_NUM()), nullptr);
    EXPECT_EQ(icons.getStageIcon(-1), nullptr);
    EXPECT_EQ(icons.getBitmapData("IMG_Nothing"), nullptr);

    // Frames 0, 1 and 4 share one picture, while 3 has its own.
    EXPECT_EQ(icons.getDataIconWaku(0), icons.getDataIconWaku(1));
    EXPECT_EQ(icons.getDataIconWaku(4), icons.getDataIconWaku(1));
    EXPECT_NE(icons.getDataIconWaku(3), icons.getDataIconWaku(1));
}

TEST_F(Icons, TheLeastRecentlyUsedDropsOutAndStaysGoodWhereItShows) {
    const PicturePtr first = cached(0);
    const Bitmap shown(cached(1));
    const std::string looks = shown.picture->toPng();
    // Items 0 to 30 fit together. Fetching 0 again makes 1 the oldest, so item 31 pushes out 1 and
    // spares 0.
    for (int item = 2; item < 31; ++item) cached(item);
    icons.getBitmapData("IMG_Nothing");
    EXPECT_EQ(cached(0), first);

    cached(31);
    EXPECT_EQ(cached(0), first);
    // The Bitmap still holds the old picture, so the new one cannot reuse its address.
    EXPECT_NE(cached(1), shown.picture);
    EXPECT_TRUE(shown.picture->toPng() == looks);
}

}  // namespace
}  // namespace fizzwick
