/*
 * Keeps one entry for each registered object and turns its raw pointer events into presses, taps,
 * moves and roll-outs. The registering methods get or make the entry through entryOf and fill in
 * its handlers; the entry's own listeners then work on its down flag. A press sets the flag, and a
 * release, a roll-out or downCancel clears it, so a tap is a release that still finds it set. The
 * other methods look an entry up with find and leave an unregistered object unregistered.
 */
#include "framework/MyClickManager.h"

#include <algorithm>
#include <utility>

#include "runtime/Runtime.h"

namespace fizzwick {

/// One registered object. A handler may drop the entry, so calling one is always the last thing it does.
class MyClickManager::MyClick final {
public:
    explicit MyClick(DisplayObject& registered) : object(&registered) {}

    // Reads as null once the object is destroyed, which is how dead entries are recognised and
    // swept out.
    Watched<DisplayObject> object;
    TouchHandler onPress;
    TouchHandler onRelease;
    TouchHandler onMove;
    TouchHandler onRollOut;
    TouchHandler onRollOver;
    bool pressable = false;
    // Lets a release count without a press before it; set by addEventListenerUP.
    bool takesAnyRelease = false;
    bool clickFlg = true;
    bool down = false;
    double downMeido = 0;
    double defaultMeido = 0;
    int key = 0;
    int keySub = 0;

    MyClick& listen() {
        // An object may be registered several times, for a tap and a roll-out say. Subscribing
        // again each time would run its handlers twice for one event.
        if (std::exchange(listening_, true)) return *this;
        listenTo(PointerType::Press, &MyClick::pressed);
        listenTo(PointerType::Release, &MyClick::released);
        listenTo(PointerType::Move, &MyClick::moved);
        listenTo(PointerType::RollOut, &MyClick::rolledOut);
        return *this;
    }
    /// Apart, since few objects want to hear the pointer roll over them.
    MyClick& listenForRollOver() {
        if (!std::exchange(hearsRollOver_, true)) listenTo(PointerType::RollOver, &MyClick::rolledOver);
        return *this;
    }

    // Tags, brightness values and clickFlg survive. Both listening flags are cleared so that a
    // later registration subscribes afresh.
    void detach() {
        listeners_.clear();
        listening_ = hearsRollOver_ = false;
        onPress = onRelease = onMove = onRollOut = onRollOver = {};
        pressable = takesAnyRelease = false;
    }

    void endPress() {
        down = false;
        light(defaultMeido);
    }

    void light(double brightness) const {
        if (object->alpha != 0) object->colorTransform = ColorTransform::brightness(brightness);
    }

    bool underPointer() const { return Pointer::targetAt(runtime().pointer.position()).isWithin(*object); }

private:
    void listenTo(PointerType type, void (MyClick::*handler)(const PointerEvent&)) {
        // The listener holds a plain pointer to this entry, so an entry must keep its address. The
        // registry stores entries behind shared pointers, and growth of the vector does not move
        // them.
        listeners_.push_back(object->on(type, std::bind_front(handler, this)));
    }

    void pressed(const PointerEvent& event) {
        if (!pressable || !clickFlg) return;
        down = true;
        light(downMeido);
        onPress.call(event);
    }

    void released(const PointerEvent& event) {
        // Worked out first, because endPress clears down. The brightness is restored before the
        // handler runs, since the handler may drop this entry. If clickFlg was switched off during
        // the press, the object still lights up again but no tap is reported.
        const bool counts = down || takesAnyRelease;
        if (down) endPress();
        if (counts && clickFlg) onRelease.call(event);
    }

    void moved(const PointerEvent& event) {
        if (down) onMove.call(event);
    }

    void rolledOut(const PointerEvent& event) {
        if (!down) return;
        // With down cleared, letting go after coming back onto the object is no tap.
        down = false;
        if (!onPress && !onRelease) return;
        light(defaultMeido);
        onRollOut.call(event);
    }

    void rolledOver(const PointerEvent& event) { onRollOver.call(event); }

    std::vector<Connection> listeners_;
    bool listening_ = false;
    bool hearsRollOver_ = false;
};

void MyClickManager::addEventListener(DisplayObject& object, TouchHandler onTap) {
    addEventListenerDownUp(object, {}, std::move(onTap));
}

void MyClickManager::addEventListenerDown(DisplayObject& object, TouchHandler onPress) {
    addEventListenerDownUp(object, std::move(onPress), {});
}

void MyClickManager::addEventListenerDownUp(DisplayObject& object, TouchHandler onPress,
                                            TouchHandler onRelease) {
    MyClick& entry = entryOf(object).listen();
    entry.onPress = std::move(onPress);
    entry.onRelease = std::move(onRelease);
    entry.pressable = true;
    // Undoes an earlier addEventListenerUP, whose setting would make a release count here without
    // its press.
    entry.takesAnyRelease = false;
    // A brightness set by setDownMeido is lost here, so call that after registering.
    entry.downMeido = commonDownMeido_;
}

void MyClickManager::addEventListenerUP(DisplayObject& object, TouchHandler onRelease) {
    // Shares the onRelease slot with the tap, so whichever is registered last replaces the other's
    // handler. pressable is left alone: this registration by itself does not make the object
    // darken.
    MyClick& entry = entryOf(object).listen();
    entry.onRelease = std::move(onRelease);
    entry.takesAnyRelease = true;
}

void MyClickManager::addEventListenerMove(DisplayObject& object, TouchHandler onMove) {
    MyClick& entry = entryOf(object).listen();
    entry.onMove = std::move(onMove);
    entry.pressable = true;
}

void MyClickManager::addEventListenerOut(DisplayObject& object, TouchHandler onRollOut) {
    entryOf(object).listen().onRollOut = std::move(onRollOut);
}

void MyClickManager::addEventListenerOver(DisplayObject& object, TouchHandler onRollOver) {
    entryOf(object).listenForRollOver().onRollOver = std::move(onRollOver);
}

void MyClickManager::setKey(DisplayObject& object, int key) {
    entryOf(object).key = key;
}

void MyClickManager::setKeySUB(DisplayObject& object, int key) {
    entryOf(object).keySub = key;
}

int MyClickManager::getKey(const PointerEvent& event) const {
    const MyClick* entry = find(event.target);
    return entry != nullptr ? entry->key : 0;
}

int MyClickManager::getKeySUB(const PointerEvent& event) const {
    const MyClick* entry = find(event.target);
    return entry != nullptr ? entry->keySub : 0;
}

void MyClickManager::setDownMeido(const DisplayObject& object, double brightness) {
    if (MyClick* entry = find(&object)) entry->downMeido = brightness;
}

void MyClickManager::setDefaultMeido(const DisplayObject& object, double brightness) {
    if (MyClick* entry = find(&object)) {
        entry->defaultMeido = brightness;
        entry->light(brightness);
    }
}

void MyClickManager::setClickFlg(const DisplayObject& object, bool acceptsPresses) {
    if (MyClick* entry = find(&object)) entry->clickFlg = acceptsPresses;
}

bool MyClickManager::getClickFlg(const DisplayObject& object) const {
    const MyClick* entry = find(&object);
    return entry == nullptr || entry->clickFlg;
}

void MyClickManager::removeEventListener(const DisplayObject& object) {
    std::erase_if(entries_, [&](const auto& entry) { return entry->object.get() == &object; });
}

void MyClickManager::removeEventListenerAll(const DisplayObject& container) {
    // The container's own entry is stripped rather than erased, and the sweep below passes over
    // it. Entries of destroyed objects go in the same sweep; they must be tested for null before
    // isWithin is asked.
    if (MyClick* own = find(&container)) own->detach();
    std::erase_if(entries_, [&](const auto& entry) {
        const DisplayObject* object = entry->object.get();
        return object == nullptr || (object != &container && object->isWithin(container));
    });
}

bool MyClickManager::is_down(const DisplayObject& object) const {
    const MyClick* entry = find(&object);
    // The flag alone is not enough, as it stays set when the pointer has gone without a roll-out
    // being heard. searchUpErrorMC looks for just those entries.
    return entry != nullptr && entry->down && entry->underPointer();
}

bool MyClickManager::downCancel(const DisplayObject& object) {
    MyClick* entry = find(&object);
    if (entry == nullptr || !entry->down) return false;
    // A release that follows calls onRelease only if the entry takes any release.
    entry->endPress();
    return true;
}

DisplayObject* MyClickManager::searchUpErrorMC() const {
    const auto found = std::ranges::find_if(
        entries_, [](const auto& entry) { return entry->object && entry->down && !entry->underPointer(); });
    return found != entries_.end() ? (*found)->object.get() : nullptr;
}

MyClickManager::MyClick* MyClickManager::find(const DisplayObject* object) const {
    // Without this, a null target would match the first entry whose object has been destroyed,
    // since that one reads as null too.
    if (object == nullptr) return nullptr;
    const auto found =
        std::ranges::find(entries_, object, [](const auto& entry) { return entry->object.get(); });
    return found != entries_.end() ? found->get() : nullptr;
}

// The reference stays good when later entries are added, but not once the entry is removed. Dead
// entries are cleared only when a new one is about to be made, which keeps the list from growing
// as screens come and go.
MyClickManager::MyClick& MyClickManager::entryOf(DisplayObject& object) {
    if (MyClick* entry = find(&object)) return *entry;
    std::erase_if(entries_, [](const auto& entry) { return !entry->object; });
    return *entries_.emplace_back(std::make_shared<MyClick>(object));
}

}  // namespace fizzwick
