#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "framework/Main.h"
#include "game/GameScene.h"
#include "runtime/display/TextField.h"
#include "stage30teki/BonusEffect.h"
#include "stage30teki/CreditRoll.h"
#include "stage30teki/EffectPool.h"
#include "stage30teki/KiraEffect.h"
#include "stage30teki/PointEffect.h"
#include "support/Fixtures.h"
#include "walk/Player.h"

namespace fizzwick {
namespace {

using Result = CreditRoll::Result;

/// Some credits, rolled past a hero who needs no stage.
class Credits final : private CreditRoll::Listener {
public:
    explicit Credits(const Container& layout, const Rect& seen = View::PAINTED)
        : roll_(layout, seen, *this) {}

    Result step(double heroX) {
        ++ticks;
        return roll_.step({heroX, 590});
    }
    Result standAt(double heroX) {
        Result result = Result::Rolling;
        while (result == Result::Rolling) result = step(heroX);
        return result;
    }

    int ticks = 0;
    std::vector<int> drifts;
    std::vector<int> bonuses;
    std::vector<int> points;

private:
    void onGraze(Point /*at*/, int dx) override { drifts.push_back(dx); }
    void onBonus(Point /*at*/, int bonus) override { bonuses.push_back(bonus); }
    void onPassed(Point /*at*/, std::size_t grade) override {
        points.push_back(CreditRoll::POINT_ARRAY.at(grade));
    }

    CreditRoll roll_;
};

constexpr const char* LAYOUT = "stages/30/credit-roll";

/// Where the hero would be hit, tick by tick, at each whole x that a screen of some width lets him reach. The
/// credits are rolled past a hero out of their way, since where they go does not depend on him.
class Danger final : private CreditRoll::Listener {
public:
    explicit Danger(int screenWidth) : left((STAGE_WIDTH - screenWidth) / 2), right(left + screenWidth) {
        const Rect seen{double(left), 0, double(screenWidth), 0};
        const Clip layout(LAYOUT);
        CreditRoll roll(layout, seen, *this);
        std::vector<std::pair<Teki*, std::optional<Rect>>> credits;  // With where each was, while it plays.
        for (const auto& child : layout.children())
            credits.emplace_back(&dynamic_cast<Teki&>(*child), std::nullopt);
        for (Result result = Result::Rolling; result == Result::Rolling;) {
            result = roll.step({FAR_AWAY, HERO_Y});
            std::vector<bool>& row = hit_.emplace_back(right - left + 1);
            std::vector<bool>& grazes = graze_.emplace_back(right - left + 1);
            for (auto& [credit, was] : credits) {
                if (!was && !credit->_isActive()) continue;
                const Rect now = credit->box();
                // A credit takes up its own speed a tick after it enters.
                const Rect before = was.value_or(Rect{now.x, now.y - SCROLL_SPEED, now.width, now.height});
                const bool unseen = now.right() <= left || now.left() >= right;
                // Only a hero within a graze of it can be touched.
                const int from = std::max(left, static_cast<int>(now.left()) - REACH);
                const int to = std::min(right, static_cast<int>(now.right()) + REACH);
                for (int x = from; x <= to; ++x) {
                    const Point hero{double(x), HERO_Y};
                    const bool hit = CreditRoll::hits(before, now, hero);
                    const bool grazed = !hit && CreditRoll::grazePoint(before, now, hero);
                    if (hit) row.at(x - left) = true;
                    if (grazed) grazes.at(x - left) = true;
                    if (unseen && (hit || grazed)) ++unseenTouches;
                }
                was = credit->_isActive() ? std::optional(now) : std::nullopt;
            }
        }
    }

    bool hit(int tick, int x) const { return hit_.at(tick).at(x - left); }
    bool grazed(int tick, int x) const { return graze_.at(tick).at(x - left); }
    int ticks() const { return static_cast<int>(hit_.size()); }

    /// Whether a hero who starts as play does can live through the whole run. He steps 6 px a tick, or
    /// stands.
    bool winnable() const {
        std::vector<bool> here(hit_.front().size());
        for (const int x : {314, 320, 326}) here.at(x - left) = true;
        for (const std::vector<bool>& row : hit_) {
            std::vector<bool> next(here.size());
            for (int x = left; x <= right; ++x) {
                if (!here.at(x - left) || row.at(x - left)) continue;
                for (const int step : {-STEP, 0, STEP})
                    next.at(std::clamp(x + step, left, right) - left) = true;
            }
            here = std::move(next);
        }
        return std::ranges::find(here, true) != here.end();
    }

    /// The longest time that a hero can spend between `from` and `to`, coming there at any moment.
    int longestStay(int from, int to) const {
        std::vector<int> stay(to - from + 1);  // From each place, as from the tick after.
        int longest = 0;
        for (int tick = ticks() - 1; tick >= 0; --tick) {
            std::vector<int> now(stay.size());
            for (int x = from; x <= to; ++x) {
                if (hit(tick, x)) continue;
                for (const int step : {-STEP, 0, STEP}) {
                    now.at(x - from) =
                        std::max(now.at(x - from), 1 + stay.at(std::clamp(x + step, from, to) - from));
                }
                longest = std::max(longest, now.at(x - from));
            }
            stay = std::move(now);
        }
        return longest;
    }

    const int left;
    const int right;
    int unseenTouches = 0;  ///< Hits and grazes by credits that were wholly off the screen.

private:
    static constexpr int STAGE_WIDTH = 640;
    static constexpr double FAR_AWAY = 1e5;
    static constexpr double HERO_Y = 590;
    static constexpr double SCROLL_SPEED = 3;
    static constexpr int STEP = 6;
    static constexpr int REACH = 20;  ///< Beyond half the graze square.

    void onGraze(Point /*at*/, int /*dx*/) override {}
    void onBonus(Point /*at*/, int /*points*/) override {}
    void onPassed(Point /*at*/, std::size_t /*grade*/) override {}

    std::vector<std::vector<bool>> hit_;
    std::vector<std::vector<bool>> graze_;
};

class CreditRollTest : public testing::Test {
protected:
    CreditRollTest() { installTekiClasses(); }

    /// Leaves in the layout only its first credit of this class, and puts that at `x`.
    template <class Variant>
    static Teki& keepOne(Clip& layout, double x) {
        const auto all = layout.children();
        const auto kept = *std::ranges::find_if(
            all, [](const auto& child) { return dynamic_cast<Variant*>(child.get()) != nullptr; });
        layout.removeAllChildren();
        layout.addChild(kept);
        kept->moveTo(x, -1000);
        return dynamic_cast<Teki&>(*kept);
    }

    Headless rig;
};

TEST_F(CreditRollTest, StandingStillLosesAnywhereOnTheWidestScreen) {
    const Clip layout(LAYOUT);
    std::vector<Point> places;
    for (const auto& credit : layout.children()) places.push_back(credit->position());

    for (int x = -100; x <= 740; ++x) {
        for (int i = 0; i < layout.numChildren(); ++i) {
            auto& credit = dynamic_cast<Teki&>(layout.childAt(i));
            credit._del();
            credit.moveTo(places.at(i));
        }
        EXPECT_EQ(Credits(layout).standAt(x), Result::Hit) << "at x " << x;
    }
}

// However wide the screen, the stage itself is as dangerous, and as rewarding, as on a 2:3 one, and the run
// can be won; a hero keeping to a strip at a side stays there no longer than one keeping to the safest strip
// of a 2:3 stage; and nothing that he cannot see touches him.
TEST_F(CreditRollTest, EveryScreenShapeGivesTheSameRun) {
    constexpr std::array STRIPS{60, 100};
    std::array<int, STRIPS.size()> safest{};
    const Danger narrowest(640);
    for (std::size_t i = 0; i < STRIPS.size(); ++i) {
        for (int from = 0; from + STRIPS[i] <= 640; from += 4) {
            safest.at(i) = std::max(safest.at(i), narrowest.longestStay(from, from + STRIPS[i]));
        }
    }
    for (int width = 640; width <= 840; ++width) {
        SCOPED_TRACE(width);
        const Danger danger(width);
        EXPECT_TRUE(danger.winnable());
        EXPECT_EQ(danger.unseenTouches, 0);
        int changed = 0;  // Places in the stage where a hero lives, but meets a credit otherwise than on 2:3.
        for (int tick = 0; tick < danger.ticks(); ++tick) {
            for (int x = 0; x <= 640; ++x) {
                if (narrowest.hit(tick, x)) continue;
                changed += danger.hit(tick, x) || danger.grazed(tick, x) != narrowest.grazed(tick, x) ? 1 : 0;
            }
        }
        EXPECT_EQ(changed, 0);
        for (std::size_t i = 0; i < STRIPS.size(); ++i) {
            EXPECT_LE(danger.longestStay(danger.left, danger.left + STRIPS[i]), safest.at(i)) << STRIPS[i];
            EXPECT_LE(danger.longestStay(danger.right - STRIPS[i], danger.right), safest.at(i)) << STRIPS[i];
        }
    }
}

TEST_F(CreditRollTest, TheRunLastsSixtyToNinetySeconds) {
    const Clip layout(LAYOUT);
    Credits credits(layout);
    ASSERT_EQ(credits.standAt(5000), Result::AllGone);
    EXPECT_GE(credits.ticks, 60 * Main::DEFALT_FPS);
    EXPECT_LE(credits.ticks, 90 * Main::DEFALT_FPS);
    EXPECT_EQ(std::ssize(credits.points), layout.numChildren());
}

TEST_F(CreditRollTest, ACreditEntersOnTimeAndTakesUpItsOwnSpeedATickLater) {
    Clip layout(LAYOUT);
    Teki& credit = keepOne<TekiLogo4>(layout, 0);
    credit.moveBy(0, -400 - credit.box().bottom());
    Credits credits(layout);
    while (!credit.visible) credits.step(600);
    EXPECT_EQ(credits.ticks, 134);
    EXPECT_EQ(credit.box().bottom(), -97);
    credits.step(600);
    EXPECT_EQ(credit.box().bottom(), -89);
}

TEST_F(CreditRollTest, NearnessDecidesBetweenHitGrazeAndPoints) {
    struct Case {
        int heroX;
        Result result;
        std::vector<int> bonuses;
        std::vector<int> points;
    };
    // The credit covers x 278 to 361, at 8 pixels a tick.
    const std::vector<Case> cases{
        {266, Result::Hit, {}, {}},          {265, Result::AllGone, {120}, {10}},
        {260, Result::AllGone, {120}, {10}}, {259, Result::AllGone, {}, {10}},
        {374, Result::Hit, {}, {}},          {375, Result::AllGone, {120}, {10}},
        {380, Result::AllGone, {}, {10}},    {161, Result::AllGone, {}, {10}},
        {160, Result::AllGone, {}, {5}},     {639, Result::AllGone, {}, {5}},
        {640, Result::AllGone, {}, {1}},
    };
    for (const Case& expected : cases) {
        SCOPED_TRACE(expected.heroX);
        Clip layout(LAYOUT);
        keepOne<TekiLogo4>(layout, 320);
        Credits credits(layout);
        EXPECT_EQ(credits.standAt(expected.heroX), expected.result);
        EXPECT_EQ(credits.bonuses, expected.bonuses);
        EXPECT_EQ(credits.points, expected.points);
    }
}

TEST_F(CreditRollTest, SwervingIntoAGrazeAddsTheHerosSpeedToTheBonus) {
    Clip layout(LAYOUT);
    const Teki& credit = keepOne<TekiLogo4>(layout, 320);
    Credits credits(layout);
    while (credit.box().bottom() < 640) credits.step(256);
    credits.standAt(262);
    EXPECT_EQ(credits.drifts.at(0), -6);
    EXPECT_EQ(credits.bonuses, std::vector{(8 + 6) * 15});
}

TEST(ScoreEffectTest, APoolRunsDryAndRefillsAsItsEffectsFinish) {
    const Headless rig;
    Container layer;
    EffectPool<KiraEffect> sparks(layer, 2, Picture::fromSymbol("IMG_KiraEffect"));
    EXPECT_TRUE(sparks.place({}, 6));
    EXPECT_TRUE(sparks.place({}, 6));
    for (int tick = 0; tick < 24; ++tick) sparks.play_loop();
    EXPECT_FALSE(sparks.place({}, 6));
    sparks.play_loop();
    EXPECT_TRUE(sparks.place({}, 6));
    EXPECT_EQ(layer.childAt(0).alpha, 1);
}

TEST(ScoreEffectTest, PointsRiseAndBonusesSwellAndBothFadeAway) {
    const Headless rig;
    PointEffect points({Picture::fromSymbol("IMG_KiraEffect")});
    BonusEffect bonus;
    points._set(1);
    bonus._set(-1);
    EXPECT_FALSE(points._isActive() || bonus._isActive());

    points._set(0);
    bonus._set(210);
    std::vector<double> scales;
    std::vector<double> alphas;
    for (int tick = 1; tick <= 60; ++tick) {
        points.play_loop();
        bonus.play_loop();
        scales.push_back(bonus.scaleX());
        alphas.push_back(bonus.alpha);
    }
    // The bonus swells from half its size to its own in four ticks, and fades only over its second half.
    EXPECT_DOUBLE_EQ(scales.front(), 0.625);
    EXPECT_DOUBLE_EQ(scales.at(3), 1);
    EXPECT_EQ(alphas.at(29), 1);
    EXPECT_EQ(points.y(), -273);
    EXPECT_EQ(bonus.textField("_text").text(), "+210");
    EXPECT_EQ(bonus.scaleX(), 1);
    EXPECT_NEAR(points.alpha + bonus.alpha, 0, 1e-9);
}

// A person cannot press on the very tick, so the route has to forgive that.
TEST(FinaleTest, TheWalkthroughWinsAQuarterOfASecondEarlyOrLate) {
    for (const int slip : {-6, 6}) {
        SCOPED_TRACE(slip);
        walk::Play play = walk::readPlays(testFile("walkthroughs/stage30.walk")).front();
        walk::Step& pause = *std::ranges::find(play.steps, "wait", &walk::Step::verb);
        pause.words.at(1) = std::to_string(pause.number(1) + slip);
        EXPECT_NO_THROW(walk::Player(play, {}).run());
    }
}

// The walkthrough's flights score alike on any screen: its side credits are graded from where a 2:3 screen
// has them.
TEST(FinaleTest, TheWalkthroughScoresTheSameOnScreensOfEveryShape) {
    for (const auto& [width, height] : {std::pair{650, 960}, {668, 960}, {1668, 2388}, {1200, 1200}}) {
        SCOPED_TRACE(width);
        for (const walk::Play& play : walk::readPlays(testFile("walkthroughs/stage30.walk"))) {
            EXPECT_NO_THROW(walk::Player(play, {.width = width, .height = height}).run()) << play.title;
        }
    }
}

TEST(FinaleTest, AButtonStillHeldAfterTheCrashMovesNobody) {
    walk::Game game({});
    game.openStage(30);
    walk::Finger finger(game);
    finger.waitUntil([] { return walk::Game::gameScene() != nullptr; }, "the stage");
    finger.tap("tap_area");
    finger.tap("pad.left_btn");
    GameScene& scene = walk::Game::play();
    finger.waitUntil([&] { return scene.gameoverFlg(); }, "the crash");
    scene.stage().ctrl_right();
    EXPECT_EQ(scene.stage().child("sh").x(), 314);
}

// The hero keeps to what the screen shows, however wide it is: beyond it no credit would reach him.
TEST(FinaleTest, TheHeroStaysInSightOnAWideScreen) {
    for (const auto& [width, height, right] : {std::tuple{320, 480, 640.0}, std::tuple{1200, 1200, 740.0}}) {
        SCOPED_TRACE(width);
        walk::Game game({.width = width, .height = height});
        game.openStage(30);
        walk::Finger finger(game);
        finger.waitUntil([] { return walk::Game::gameScene() != nullptr; }, "the stage");
        finger.tap("tap_area");
        IFQuarnStage& stage = walk::Game::play().stage();
        for (int step = 0; step < 100; ++step) stage.ctrl_right();
        EXPECT_EQ(stage.child("sh").x(), right);
    }
}

}  // namespace
}  // namespace fizzwick
