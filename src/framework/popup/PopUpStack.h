#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "framework/popup/PopUp.h"

namespace fizzwick {

/// A scene's pop-ups, back to front, and the rule that tells them who is in front.
class PopUpStack final {
public:
    /// Builds a pop-up in front of the others, sets it up (`_init`) and puts it on top of `layer`.
    template <class Pop, class... Args>
    Pop& add(Container& layer, Args&&... args) {
        auto popUp = std::make_shared<Pop>(std::forward<Args>(args)...);
        adopt(layer, popUp);
        return *popUp;
    }

    /// Ticks every pop-up, whatever its state.
    void play_loop() const;
    /// `_remove` of every pop-up.
    void _remove() const;
    bool anyActive() const;

    /// Opens it, and sends whatever is then not in front to the back.
    void open(PopUp& popUp) const;
    /// It has finished closing: the pop-up that it covered comes to the front.
    void closed(PopUp& popUp) const;

private:
    void adopt(Container& layer, const std::shared_ptr<PopUp>& popUp);
    bool isCovered(const PopUp& popUp) const;
    std::vector<PopUp*> activeBehind(const PopUp& popUp) const;

    std::vector<std::shared_ptr<PopUp>> popUps_;
};

}  // namespace fizzwick
