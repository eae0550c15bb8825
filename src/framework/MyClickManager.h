#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "runtime/input/PointerEvent.h"

namespace fizzwick {

/// What a touch calls: any function, whether or not it takes the `const PointerEvent&`.
class TouchHandler final {
public:
    TouchHandler() = default;
    template <std::invocable<const PointerEvent&> Function>
    requires(!std::same_as<Function, TouchHandler>) TouchHandler(Function function)
        : function_(std::make_shared<Callback>(std::move(function))) {}
    template <std::invocable<> Function>
    requires(!std::invocable<Function, const PointerEvent&>) TouchHandler(Function function)
        : TouchHandler([function = std::move(function)](const PointerEvent&) mutable { function(); }) {}

    explicit operator bool() const { return function_ != nullptr; }
    /// An empty handler does nothing. A handler may replace or remove itself while it runs.
    void call(const PointerEvent& event) const {
        if (const auto running = function_) (*running)(event);
    }

private:
    using Callback = std::function<void(const PointerEvent&)>;

    std::shared_ptr<Callback> function_;
};

/// The touch registry: gives every button the same notion of a tap and darkens it while it is pressed.
/// An entry whose object has been destroyed is forgotten. It offers every kind of touch a screen may want;
/// today's screens use taps, presses and roll-outs, and the rest is kept working by its tests.
class MyClickManager final {
public:
    explicit MyClickManager(double commonDownMeido = 0) : commonDownMeido_(commonDownMeido) {}

    // These three replace each other, and reset the press brightness to the common one.
    /// A tap: a press and a release on the object, without leaving it in between.
    void addEventListener(DisplayObject& object, TouchHandler onTap);
    void addEventListenerDown(DisplayObject& object, TouchHandler onPress);
    void addEventListenerDownUp(DisplayObject& object, TouchHandler onPress, TouchHandler onRelease);

    /// Every release on the object, wherever the press was.
    void addEventListenerUP(DisplayObject& object, TouchHandler onRelease);
    /// Moves while the object is pressed.
    void addEventListenerMove(DisplayObject& object, TouchHandler onMove);
    /// The pointer leaves the pressed object, which needs a press or release handler too.
    void addEventListenerOut(DisplayObject& object, TouchHandler onRollOut);
    /// The pointer comes onto the object, pressed or not.
    void addEventListenerOver(DisplayObject& object, TouchHandler onRollOver);

    /// Tags let one handler serve many objects. Setting one registers the object.
    void setKey(DisplayObject& object, int key);
    void setKeySUB(DisplayObject& object, int key);
    /// The tag of the event's innermost target; 0 if that is not registered.
    int getKey(const PointerEvent& event) const;
    int getKeySUB(const PointerEvent& event) const;

    // These do nothing for an object that is not registered.
    void setDownMeido(const DisplayObject& object, double brightness);
    void setDefaultMeido(const DisplayObject& object, double brightness);
    void setClickFlg(const DisplayObject& object, bool acceptsPresses);
    /// True for an object that is not registered, as for a new entry.
    bool getClickFlg(const DisplayObject& object) const;

    void removeEventListener(const DisplayObject& object);
    /// Drops every entry below the container. Its own entry loses its handlers and keeps its tags.
    void removeEventListenerAll(const DisplayObject& container);

    bool hitCheck(const DisplayObject& object) const { return find(&object) != nullptr; }
    /// Pressed, with the pointer over it now.
    bool is_down(const DisplayObject& object) const;
    /// Ends a press without a tap; false if there was none.
    bool downCancel(const DisplayObject& object);
    /// The first object that is pressed though the pointer is no longer over it; null if none.
    DisplayObject* searchUpErrorMC() const;

private:
    class MyClick;

    MyClick* find(const DisplayObject* object) const;
    MyClick& entryOf(DisplayObject& object);

    double commonDownMeido_;
    std::vector<std::shared_ptr<MyClick>> entries_;
};

}  // namespace fizzwick
