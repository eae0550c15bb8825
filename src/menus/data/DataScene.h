#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "menus/PagedScene.h"

namespace fizzwick {

class CollectionHintPop;
class CollectionPop;

/// The card collection, twelve to a page. A won card opens the viewer, any other its hint. The title waits
/// beneath it.
class DataScene final : public PagedScene {
public:
    DataScene();

    void _start() override;
    void play_loop() override;
    void _remove() override;
    void _taiki() override;
    void _fukki() override { attachLoop(); }

    /// Nothing opens while there is no ad to pay for a hint with.
    void openCollectionHintPop(int card);
    /// When no video can play, the no-video pop-up takes the hint's place.
    void playVideoReward(std::function<void(bool)> onViewed);

private:
    bool acceptsArrows() const override { return !autoPageChangeNo_; }
    void buildPage(int pageIndex);
    void fillSlot(Clip& slot, int card) const;
    void _icon(int card);
    void toPrevScene();
    void chackChangePage(int card);
    void continuePageChange();

    std::vector<Clip*> slots_;  ///< By card number.
    CollectionPop* collectionPop_ = nullptr;
    CollectionHintPop* collectionHintPop_ = nullptr;
    PopUp* adMovieFailPop_ = nullptr;
    std::optional<int> autoPageChangeNo_;  ///< The page that the row is turning to by itself.
    int dispStartCnt_ = 0;
};

}  // namespace fizzwick
