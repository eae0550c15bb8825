/*
 * Turns the fixed order of a scene's pop-ups into calls that tell them who is in front. `adopt`
 * appends each one, so a later entry lies further to the front, and opening or closing never
 * reorders the list. `open` and `closed` both ask `isCovered` first, and turn to the pop-ups
 * behind only when nothing active lies in front.
 */
#include "framework/popup/PopUpStack.h"

#include <algorithm>

namespace fizzwick {

void PopUpStack::play_loop() const {
    for (const auto& popUp : popUps_) popUp->play_loop();
}

void PopUpStack::_remove() const {
    for (const auto& popUp : popUps_) popUp->_remove();
}

bool PopUpStack::anyActive() const {
    return std::ranges::any_of(popUps_, &PopUp::_isActive);
}

void PopUpStack::open(PopUp& popUp) const {
    popUp._open();
    if (isCovered(popUp)) {
        popUp.toHaimen();
        return;
    }
    for (PopUp* behind : activeBehind(popUp)) behind->toHaimen();
}

void PopUpStack::closed(PopUp& popUp) const {
    if (isCovered(popUp)) {
        popUp.toHaimen();
        return;
    }
    const auto behind = activeBehind(popUp);
    if (!behind.empty()) behind.front()->toSaizenmen();
}

void PopUpStack::adopt(Container& layer, const std::shared_ptr<PopUp>& popUp) {
    popUps_.push_back(popUp);
    popUp->_init();
    layer.addChild(popUp);
}

bool PopUpStack::isCovered(const PopUp& popUp) const {
    // The search runs from the front, so `rbegin()` up to `place` holds just the pop-ups in front
    // of this one.
    const auto place = std::find_if(popUps_.rbegin(), popUps_.rend(),
                                    [&](const auto& other) { return other.get() == &popUp; });
    return std::ranges::any_of(popUps_.rbegin(), place, &PopUp::_isActive);
}

std::vector<PopUp*> PopUpStack::activeBehind(const PopUp& popUp) const {
    std::vector<PopUp*> nearestFirst;
    for (const auto& other : popUps_) {
        if (other.get() == &popUp) break;
        // Inserting at the head reverses the order: with A, B and C active behind D, the result is
        // C, B, A, and `closed` needs only the first.
        if (other->_isActive()) nearestFirst.insert(nearestFirst.begin(), other.get());
    }
    return nearestFirst;
}

}  // namespace fizzwick
