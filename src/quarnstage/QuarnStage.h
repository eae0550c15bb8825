#pragma once

#include <concepts>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "framework/MyClickManager.h"
#include "framework/sound/SoundNames.h"
#include "game/GameScene.h"
#include "game/IFQuarnStage.h"
#include "game/Item.h"
#include "quarnstage/Drop.h"

namespace fizzwick {

/// What all 31 stages share: taps, items, the hand-stepped timeline and the outcome. A stage adds only the
/// rules of its joke (docs/adding-a-stage.md).
class QuarnStage : public IFQuarnStage, protected SoundNames {
public:
    /// Calls `update` until the outcome. A stage that has work to do after that overrides this.
    void play_loop() override;
    void _remove() override;
    void registItem(Item& item) final;
    bool useItem(int itemNo, int x, int y) final;
    Rect getDisplayArea() const override { return child("display_area").bounds(*this); }

protected:
    /// Loads the clip "QuarnStage" + `classNo`, stopped on its first frame.
    QuarnStage(Main& application, GameScene& host, int classNo);

    // What a stage fills in.

    /// One tick of the play.
    virtual void update() {}
    /// Answers true to use the item up. It is not asked after the outcome.
    virtual bool accept(const Drop& /*drop*/) { return false; }
    /// Whether a tap on a placed item counts at the moment, and what follows once the panel has taken it.
    virtual bool mayTake(const Item& /*item*/) const { return true; }
    virtual void onTaken(Item& /*item*/) {}
    /// Runs on every step once the timeline is used up.
    virtual void lastFrame() {}

    // The outcome. Only the first report of a play counts. Clips reach these with `call gameover` and
    // `call gameclear`; an override wins its cards before it calls the base.

    virtual void gameover();
    virtual void gameclear();
    bool clearFlg() const { return outcome_ == Outcome::Clear; }
    bool ended() const { return outcome_ != Outcome::None; }
    /// Wins the stage's card with this index. It is saved with the outcome.
    void winCard(int index) { scene.addStageCollectionNo(index); }

    // Taps. Things in the scene keep their colour while pressed; buttons darken.

    void onTap(DisplayObject& target, TouchHandler handler);
    void onButton(DisplayObject& button, TouchHandler handler);
    template <std::derived_from<QuarnStage> Stage>
    void onTap(DisplayObject& target, void (Stage::*handler)()) {
        onTap(target, std::bind_front(handler, static_cast<Stage*>(this)));
    }
    template <std::derived_from<QuarnStage> Stage>
    void onButton(DisplayObject& button, void (Stage::*handler)()) {
        onButton(button, std::bind_front(handler, static_cast<Stage*>(this)));
    }
    /// Taps that do nothing while `ignored` answers true; each stage says what it is deaf to.
    using TapGuard = std::function<bool()>;
    void onTapUnless(DisplayObject& target, TapGuard ignored, TouchHandler handler);
    void onButtonUnless(DisplayObject& button, TapGuard ignored, TouchHandler handler);
    template <std::derived_from<QuarnStage> Stage>
    void onTapUnless(DisplayObject& target, TapGuard ignored, void (Stage::*handler)()) {
        onTapUnless(target, std::move(ignored), std::bind_front(handler, static_cast<Stage*>(this)));
    }
    template <std::derived_from<QuarnStage> Stage>
    void onButtonUnless(DisplayObject& button, TapGuard ignored, void (Stage::*handler)()) {
        onButtonUnless(button, std::move(ignored), std::bind_front(handler, static_cast<Stage*>(this)));
    }
    void ignoreTaps(const DisplayObject& target);

    /// Shows a clip that rests hidden on its first frame and plays it from `frame`, whose cues have the last
    /// word on whether it shows.
    static void startClip(Clip& clip, int frame = 2);
    void startClip(std::string_view path, int frame = 2) const { startClip(child(path), frame); }

    // Items, by their names in the item table.

    /// Offers an item to the panel. False if that is full, or the play is decided: whatever hands it over
    /// must then stay as it is.
    bool give(std::string_view item);
    void giveSilently(std::string_view item);
    /// Gives the item and, only if the panel took it, hides what stood for it in the scene.
    bool pickUp(DisplayObject& thing, std::string_view item);
    int holding(std::string_view item) const;
    /// Once the panel holds `count` pieces, they become one `result`.
    bool merge(std::string_view piece, int count, std::string_view result);

    void playSE(const std::string& sound) const;
    void stopSE(const std::string& sound) const;
    /// Starts or stops a looped sound so that it sounds just while `on`. `playing` remembers which it does.
    void loopWhile(const std::string& loop, bool on, bool& playing) const;

    // The stage's own timeline never plays by itself: `update` steps it, so it waits whenever the stage does.

    enum class Stepping {
        StopShort,      ///< Shows frames 1 to n - 1; `lastFrame` comes in place of frame n.
        ThroughLast,    ///< Shows frame n too, in the same step as `lastFrame`.
        CountThenShow,  ///< Begins at frame 2; `lastFrame` comes one step after frame n.
    };
    /// Answers false if the timeline was used up and `lastFrame` ran instead.
    bool stepTimeline(Stepping stepping = Stepping::StopShort);
    /// While paused, `stepTimeline` does nothing.
    void stopFrame() { stopFrameFlg = true; }
    void playFrame() { stopFrameFlg = false; }

    Main& main;
    GameScene& scene;
    int frameCnt = 1;  ///< The next frame to show. Set it to jump, also from a frame script.
    bool stopFrameFlg = false;

private:
    enum class Outcome { None, Clear, Gameover };

    int itemNo(std::string_view item) const;
    void takeAway(std::string_view item);

    Outcome outcome_ = Outcome::None;
};

}  // namespace fizzwick
