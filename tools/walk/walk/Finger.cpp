#include "walk/Finger.h"

#include <algorithm>
#include <array>
#include <sstream>
#include <stdexcept>

#include "framework/Main.h"
#include "framework/data/Pro.h"
#include "framework/popup/PopUp.h"
#include "game/GameScene.h"
#include "game/popups/GamePopUps.h"

namespace fizzwick::walk {
namespace {

constexpr double FINGERTIP = 54;  // Across and down, of what a touch can reach of a target.
constexpr int GRID = 8;           // Points are tried this many steps out from the middle, each way.

std::optional<Point> literalPoint(const std::string& target) {
    std::istringstream text(target);
    Point point;
    char comma = 0;
    if (text >> point.x >> comma >> point.y && comma == ',') return point;
    return std::nullopt;
}

Rect touchBounds(const DisplayObject& object) {
    const Container* container = object.asContainer();
    return container != nullptr && container->hitArea ? container->hitArea->globalBounds()
                                                      : object.globalBounds();
}

// A pop-up still opening or closing lets taps fall through to nothing; a player sees it move and waits.
bool popUpsAtRest() {
    return std::ranges::none_of(runtime().stage().clipsBelow(), [](const Clip* clip) {
        const auto* popUp = dynamic_cast<const PopUp*>(clip);
        return popUp != nullptr &&
               (popUp->stat() == PopUp::STAT_OPENING || popUp->stat() == PopUp::STAT_CLOSING);
    });
}

// The view is still and nothing covers the stage.
bool isCalm() {
    const GameScene* play = Game::gameScene();
    if (play == nullptr) return Game::scene() != nullptr;
    return !play->stageMoveFlg() && !play->isPopUpActive() && play->stageStartFlg();
}

bool isInStage(const DisplayObject& object) {
    return Game::gameScene() != nullptr && object.isWithin(Game::play().stage());
}

}  // namespace

Rect Finger::screen() const {
    const DeviceFacts& facts = game_.rig.device.facts();
    return View::visibleArea(facts.screenWidth, facts.screenHeight).inflated(-1);
}

std::optional<Point> Finger::reach(const DisplayObject& object) const {
    const Rect box = touchBounds(object).intersected(screen());
    if (!object.isShown() || box.empty()) return std::nullopt;
    for (int ring = 0; ring <= GRID; ++ring) {
        for (int row = -ring; row <= ring; ++row) {
            for (int column = -ring; column <= ring; column += std::abs(row) == ring ? 1 : 2 * ring) {
                const Point point{box.center().x + box.width * column / (2 * GRID + 1),
                                  box.center().y + box.height * row / (2 * GRID + 1)};
                if (Pointer::targetAt(point).isWithin(object)) return point;
            }
        }
    }
    return std::nullopt;
}

// Some point of a grid over the box where the object is reached must lie in an unbroken run of such points a
// fingertip long each way. What shows of a target may be round, or a flower; a strip left by what covers it
// is not enough.
bool Finger::fitsAFingertip(const DisplayObject& object) const {
    const Rect box = touchBounds(object).intersected(screen());
    constexpr int SIDE = 2 * GRID + 1;
    std::array<std::array<bool, SIDE>, SIDE> reached{};
    for (int row = 0; row < SIDE; ++row) {
        for (int column = 0; column < SIDE; ++column) {
            const Point point{box.x + box.width * (column + 0.5) / SIDE,
                              box.y + box.height * (row + 0.5) / SIDE};
            reached.at(row).at(column) = Pointer::targetAt(point).isWithin(object);
        }
    }
    // The length of the run through a point, in steps of the grid, along one way.
    const auto run = [&](int row, int column, int down, int across) {
        int length = 1;
        for (int sign : {-1, 1}) {
            for (int r = row + sign * down, c = column + sign * across;
                 r >= 0 && r < SIDE && c >= 0 && c < SIDE && reached.at(r).at(c);
                 r += sign * down, c += sign * across)
                ++length;
        }
        return length;
    };
    for (int row = 0; row < SIDE; ++row) {
        for (int column = 0; column < SIDE; ++column) {
            if (!reached.at(row).at(column)) continue;
            if (run(row, column, 0, 1) * box.width / SIDE >= FINGERTIP &&
                run(row, column, 1, 0) * box.height / SIDE >= FINGERTIP)
                return true;
        }
    }
    return false;
}

void Finger::tick() {
    game_.tick();
    const GameScene* play = Game::gameScene();
    if (play == nullptr || !play->popUpList().itemGet.isOpened() || runtime().pointer.isDown()) return;
    if (const auto point = reach(play->popUpList().itemGet.child("_in.close_btn"))) game_.rig.tap(*point);
}

void Finger::waitUntil(const std::function<bool()>& condition, const std::string& what, int limit) {
    for (int ticks = 0; !condition(); ++ticks) {
        if (ticks == limit)
            throw std::runtime_error("waited " + std::to_string(limit) + " ticks for " + what);
        tick();
    }
}

void Finger::panToward(Point point) {
    const Rect& stage = View::STAGE;
    if (Game::gameScene() == nullptr || !isCalm() || (point.x >= stage.left() && point.x <= stage.right()))
        return;
    if (const auto button = reach(Game::play().child(point.x < stage.left() ? "left_btn" : "right_btn")))
        game_.rig.tap(*button);
}

Point Finger::awaitTouchPoint(const std::string& target) {
    if (const auto point = literalPoint(target)) {
        waitUntil(
            [] {
                return popUpsAtRest() &&
                       (isCalm() || (Game::gameScene() != nullptr && Game::play().isPopUpActive() &&
                                     !Game::play().popUpList().itemGet._isActive()));
            },
            "the screen to settle");
        // A finger cannot press beyond the window, and what lies there may be another screen of the stage.
        if (!screen().contains(*point)) throw std::runtime_error(target + " is off the screen");
        return *point;
    }
    std::string obstacle;
    for (int ticks = 0; ticks < PATIENCE; ++ticks, tick()) {
        const DisplayObject* object = Game::find(target);
        if (object == nullptr || !object->isShown()) {
            obstacle = object == nullptr ? "is not there" : "is hidden";
            continue;
        }
        const Rect box = touchBounds(*object);
        if (isInStage(*object)) {
            if (std::min(box.width, box.height) < SMALLEST_TARGET) {
                obstacle = "is smaller than 72x72";
                continue;
            }
            // What shows only in the margin of a wide screen is panned to, as on a narrow one.
            panToward(box.center());
            if (Game::play().stageMoveFlg() || Game::play().isPopUpActive()) continue;
        }
        if (!popUpsAtRest()) {
            obstacle = "waits for a pop-up that does not stop opening or closing";
            continue;
        }
        if (const auto point = reach(*object)) {
            // A player aims at what shows of it, so what covers or cuts it counts against its size.
            if (!isInStage(*object) || fitsAFingertip(*object)) return *point;
            obstacle = "leaves a finger too little room where nothing covers it";
            continue;
        }
        obstacle = box.intersects(screen())
                       ? "refuses touches or is covered by '" + Pointer::targetAt(box.center()).name + "'"
                       : "is off the screen";
    }
    throw std::runtime_error(target + " " + (obstacle.empty() ? "is behind a pop-up" : obstacle));
}

void Finger::tap(const std::string& target) {
    // A finger on a pad stays at least a tick, in which the pad shows it pressed; so does this one.
    if (target.starts_with("pad.")) return hold(target, 1);
    game_.rig.tap(awaitTouchPoint(target));
    tick();
}

void Finger::hold(const std::string& target, int ticks) {
    const Point point = awaitTouchPoint(target);
    runtime().pointer.press(point);
    for (int i = 0; i < ticks; ++i) tick();
    runtime().pointer.release(point);
}

std::optional<Point> Finger::dropPoint(const std::string& target) {
    if (const auto point = literalPoint(target)) return point;
    const DisplayObject* object = Game::find(target);
    if (object == nullptr) return std::nullopt;
    const Point middle = object->globalBounds().center();
    panToward(middle);
    if (!isCalm() || !screen().contains({middle.x, middle.y + ICON_LIFT})) return std::nullopt;
    return middle;
}

void Finger::drag(const std::string& item, const std::string& target) {
    const int itemNo = Game::main().pro->getItemNo(item);
    const auto slot = [&]() -> std::optional<Point> {
        const ItemCtrl& panel = Game::play().itemCtrl;
        const Clip* holder = panel._isActive() ? panel.slotOf(itemNo) : nullptr;
        return holder != nullptr && isCalm() ? reach(*holder) : std::nullopt;
    };
    waitUntil([&] { return slot().has_value(); }, item + " in the open panel");
    waitUntil([&] { return dropPoint(target) && slot(); }, target + " to come into view");

    const Point to = dropPoint(target).value_or(Point{});
    const Point finger{to.x, to.y + ICON_LIFT};
    Pointer& pointer = runtime().pointer;
    pointer.press(slot().value_or(Point{}));
    pointer.move(finger);
    tick();
    pointer.release(finger);
    tick();
}

}  // namespace fizzwick::walk
