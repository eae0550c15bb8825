/*
 * Plays the game with random input until a number of ticks has passed. Each round of `play` makes
 * one move, lets some ticks go by in `pass`, and then has `followThePlay` look at what became of
 * it. That last step notices new plays and outcomes, throws when one runs too long, and moves on
 * to another stage when time is up. The choices made here come from `chance_`, so they follow from
 * the seed, and `ticksHere_` is the clock that the limits are measured on.
 */
#include "walk/Monkey.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "framework/Main.h"
#include "framework/MyClickManager.h"
#include "framework/data/Pro.h"
#include "game/GameScene.h"
#include "game/popups/GamePopUps.h"
#include "headless/Headless.h"

namespace fizzwick::walk {
namespace {

// Ticks of random touches after which a play counts as one that cannot end. Over 2,000,000 ticks on each
// device the longest that ended took 8,700 to 22,600.
constexpr int LONGEST_PLAY = 60000;
constexpr int LONGEST_STROLL = 400;  // Ticks in the menus, or after an outcome.
constexpr int TICKS_PER_DRAW = 37;

// Odd seeds have a network, house ads and all.
HeadlessOptions withAds(HeadlessOptions options) {
    if (options.seed % 2 == 0) return options;
    options.settings.houseAds = true;
    options.settings.contentServer = "content.invalid";
    options.settings.pushServer = "push.invalid";
    options.settings.pushToken = "token";
    options.settings.adScript.url = "https://ads.invalid/ad.js";
    return options;
}

}  // namespace

// The choices are seeded with the complement of the options' seed, so the two seeds differ.
// `nextStage_` already draws from `chance_` here, which works because `chance_` is declared before
// it.
Monkey::Monkey(const HeadlessOptions& options, int onlyStage)
    : game_(withAds(options)), chance_(~options.seed), onlyStage_(onlyStage), nextStage_(below(1 << 16)) {
    game_.rig.webViews.web = [this](const std::string&) {
        return oneIn(4) ? std::nullopt : std::optional<std::string>("An ad");
    };
    game_.rig.http.server = [this](const std::string&) {
        // One reply in five has each status, 0 included. The body is 0 to 199 bytes of noise, with
        // extra commas so that some of it splits into fields.
        HttpReply reply{std::array{0, 200, 200, 404, 500}.at(below(5))};
        for (int length = below(200); length > 0; --length)
            reply.body += oneIn(8) ? ',' : static_cast<char>(below(256));
        return reply;
    };
}

// The stage class is checked against the tables before the game starts. The tick count is looked
// at only between rounds, so the last round may run past it.
void Monkey::play(int ticks) {
    Pro tables(gameLibrary());
    tables._init();
    if (onlyStage_ < -1 || onlyStage_ >= tables.STAGE_NUM())
        throw std::invalid_argument("there is no stage class " + std::to_string(onlyStage_));
    Game::launch();
    while (ticks_ < ticks) {
        act();
        pass(oneIn(6) ? below(60) : below(5));
        followThePlay();
    }
}

void Monkey::pass(int ticks) {
    for (int i = 0; i < ticks; ++i) {
        game_.tick();
        ++ticksHere_;
        if (++ticks_ % TICKS_PER_DRAW == 0) game_.rig.draw();
    }
}

void Monkey::act() {
    // Of 200 equal chances, 1 interrupts, 59 drag and 140 touch. A drag that finds nothing to
    // drag, or nowhere to drop it, simply ends the move.
    const int choice = below(200);
    if (choice == 0) return interrupt();
    if (choice < 60) return dragSomething();
    touchSomething();
}

std::vector<Clip*> Monkey::shownClips() const {
    auto clips = runtime().stage().clipsBelow();
    std::erase_if(clips, [](const Clip* clip) { return clip->anonymous || !clip->isShown(); });
    return clips;
}

Point Monkey::anywhere() {
    const Rect area = game_.rig.renderer().view().area;
    return {area.x + chance_.next() * area.width, area.y + chance_.next() * area.height};
}

// While a play is to be seen through, touches that would land in the header or on the camera
// button are dropped. At other times any point will do.
bool Monkey::mayTouch(Point point) const {
    const GameScene* play = Game::gameScene();
    if (play == nullptr || !seeingItThrough_) return true;
    const DisplayObject& target = Pointer::targetAt(point);
    return !target.isWithin(play->child("header_mc")) && !target.isWithin(play->child("camera_btn"));
}

// Aims at something that takes clicks, with up to four draws to find one that a touch can reach.
// Failing that, and one time in eight anyway, it touches a random point. The close button is kept
// by name, whatever the click manager says of it.
void Monkey::touchSomething() {
    auto buttons = shownClips();
    std::erase_if(buttons, [](const Clip* clip) {
        return !Game::main().myClickManager->hitCheck(*clip) && clip->name != "close_btn";
    });
    std::optional<Point> aim;
    for (int tries = 0; tries < 4 && !aim && !buttons.empty(); ++tries)
        aim = finger_.reach(*buttons[below(static_cast<int>(buttons.size()))]);
    const Point point = aim && !oneIn(8) ? *aim : anywhere();
    if (!mayTouch(point)) return;

    Pointer& pointer = runtime().pointer;
    // One press in three is held for up to 23 ticks. One in thirty ends with the pointer leaving,
    // and of the rest one in twenty is let go at a random point instead.
    pointer.press(point);
    if (oneIn(3)) pass(below(24));
    if (oneIn(30)) return pointer.leave();
    pointer.release(oneIn(20) ? anywhere() : point);
}

void Monkey::dragSomething() {
    const GameScene* play = Game::gameScene();
    if (play == nullptr) return;
    // Only slots that a touch can reach now are kept, so an item that is not in the panel or is
    // covered is not picked up.
    std::vector<Point> slots;
    for (int item = 0; item < Game::main().pro->ITEM_NUM(); ++item) {
        const Clip* slot = play->itemCtrl.slotOf(item);
        if (const auto point = slot != nullptr ? finger_.reach(*slot) : std::nullopt) slots.push_back(*point);
    }
    auto targets = play->stage().clipsBelow();
    std::erase_if(targets, [](const Clip* clip) { return clip->anonymous; });
    if (slots.empty() || targets.empty()) return;

    const Point to = targets[below(static_cast<int>(targets.size()))]->globalBounds().center();
    // The icon rides above the finger, so the finger has to go that much lower for the icon to lie
    // on the target. For a target near the lower edge that point can fall outside the view, and
    // the drag is then given up before the press.
    const Point finger{to.x, to.y + Finger::ICON_LIFT};
    if (!game_.rig.renderer().view().area.contains(finger)) return;
    runtime().pointer.press(slots[below(static_cast<int>(slots.size()))]);
    runtime().pointer.move(finger);
    pass(below(12));
    // As when the game goes to the background under the finger.
    if (oneIn(10)) return runtime().pointer.cancel();
    runtime().pointer.release(finger);
}

void Monkey::interrupt() {
    Phone& phone = game_.rig.native.phone;
    phone.setForeground(false);
    pass(below(30));
    phone.setForeground(true);
    game_.rig.webViews.stalled = oneIn(5);
    // Walks over a copy of the list, so following a link may add or remove views without upsetting
    // the loop.
    for (const auto& view : std::vector(game_.rig.webViews.views)) {
        if (view && view->shown() && oneIn(2))
            view->follow(oneIn(2) ? "https://ads.invalid/more" : "file:///etc/passwd");
    }
    // A system never restarts an app under its own full-screen ad.
    if (!seeingItThrough_ && !Game::main().chudanFlg && oneIn(3)) Game::launch();
}

// Runs after every round, so an outcome is noticed up to one round late, and the lengths it
// records are that coarse.
void Monkey::followThePlay() {
    if (Game::main().findObject("error_overlay") != nullptr) throw std::runtime_error("the save has failed");

    GameScene* play = Game::gameScene();
    if (play != nullptr && play != play_.get()) {
        play_ = play;
        stage_ = Game::main().pro->transrateStageCustomNo(play->stageNo());
        // Three plays in four are seen through; the fourth may be left by way of the header or by
        // running out of time.
        seeingItThrough_ = !oneIn(4);
        counted_ = false;
        ticksHere_ = 0;
    }
    // Whatever else chance opens, from the select page or an outcome's next button, is left at once.
    if (onlyStage_ >= 0 && play != nullptr && stage_ != onlyStage_ && !Game::main().chudanFlg) {
        Game::changeToStage(onlyStage_);
        ticksHere_ = 0;
        return;
    }
    // The flags stay up after the end, so `counted_` keeps one outcome from being counted again in
    // the next round. Ending `seeingItThrough_` puts the rest of the stay under the shorter limit.
    if (play != nullptr && !counted_ && (play->clearFlg() || play->gameoverFlg())) {
        if (seeingItThrough_) longestPlay_ = std::max(longestPlay_, ticksHere_);
        ++(play->clearFlg() ? clears_ : gameovers_);
        stagesEnded_.insert(stage_);
        counted_ = true;
        seeingItThrough_ = false;
        ticksHere_ = 0;
    }

    if (ticksHere_ > LONGEST_PLAY) throw std::runtime_error("this will not end");
    if (seeingItThrough_ || ticksHere_ < LONGEST_STROLL || Game::scene() == nullptr || Game::main().chudanFlg)
        return;
    // The counter starts at random and wraps: with 30 stages, 65 gives class 5, then 66 gives 6,
    // and so on through each in turn.
    Game::changeToStage(onlyStage_ >= 0 ? onlyStage_ : nextStage_++ % Game::main().pro->STAGE_NUM());
    ticksHere_ = 0;
}

std::string Monkey::whereabouts() const {
    return "tick " + std::to_string(ticks_) + ", last in stage " + std::to_string(stage_);
}

std::string Monkey::summary() const {
    return std::to_string(ticks_) + " ticks: " + std::to_string(clears_) + " clears and " +
           std::to_string(gameovers_) + " game overs in " + std::to_string(stagesEnded_.size()) +
           " stages; the longest play took " + std::to_string(longestPlay_) + " ticks";
}

}  // namespace fizzwick::walk
