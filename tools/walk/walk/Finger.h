#pragma once

#include <functional>
#include <optional>
#include <string>

#include "game/scene/ItemDrag.h"
#include "walk/Game.h"

namespace fizzwick::walk {

/// The least width and height, in stage pixels, of what a player touches on the stage; a little under 72
/// for rounding.
constexpr double SMALLEST_TARGET = 71.5;

/// All that the player has. It sends real pointer events and never calls a handler, so whatever it can do, a
/// person can. It throws when it has waited in vain.
class Finger final {
public:
    static constexpr int PATIENCE = 1500;  ///< Ticks.
    /// A dragged icon rides this far above the finger.
    static constexpr double ICON_LIFT = -ItemDrag::ITEM_Y_ZURE;

    explicit Finger(Game& game) : game_(game) {}

    /// Lets one tick pass, closing an item-get pop-up that has opened.
    void tick();
    void waitUntil(const std::function<bool()>& condition, const std::string& what, int limit = PATIENCE);

    void tap(const std::string& target);
    void hold(const std::string& target, int ticks);
    void drag(const std::string& item, const std::string& target);

    /// Where a touch would reach the object now, as near its middle as may be.
    std::optional<Point> reach(const DisplayObject& object) const;
    /// Whether a fingertip fits where a touch would reach the object now.
    bool fitsAFingertip(const DisplayObject& object) const;

private:
    Point awaitTouchPoint(const std::string& target);
    std::optional<Point> dropPoint(const std::string& target);
    void panToward(Point point);
    Rect screen() const;

    Game& game_;
};

}  // namespace fizzwick::walk
