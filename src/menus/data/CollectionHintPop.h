#pragma once

#include "framework/popup/FramePopUp.h"

namespace fizzwick {

class DataScene;

/// The hint for a card not yet won, or the button that unlocks it with a reward video.
class CollectionHintPop final : public FramePopUp {
public:
    CollectionHintPop(Main& application, DataScene& host);

    /// Set it before opening.
    int collectionNo = 0;

    void _init() override;
    void _open() override;

private:
    void _reload();
    void _hint_btn();
    void onAdViewed(bool earned);

    DataScene& dataScene_;
    Clip& hint_btn = _in.child("hint_btn");
    Clip& hint = _in.child("hint");
};

}  // namespace fizzwick
