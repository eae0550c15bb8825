#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

#include "stage30teki/Teki.h"

namespace fizzwick {

/// Rolls the credits of a layout down past the hero, and judges how near each one comes.
class CreditRoll final {
public:
    /// What a credit that has gone by is worth: far off, nearer, near.
    static constexpr std::array POINT_ARRAY{1, 5, 10};

    /// Hears of near misses and what they earn.
    class Listener {
    public:
        virtual ~Listener() = default;
        /// `dx` points to where the hero was a tick ago.
        virtual void onGraze(Point at, int dx) = 0;
        virtual void onBonus(Point at, int points) = 0;
        /// `grade` is an index into `POINT_ARRAY`.
        virtual void onPassed(Point at, std::size_t grade) = 0;
    };

    enum class Result { Rolling, Hit, AllGone };

    /// The layout lies unscaled at the stage's origin. Its children that are no `Teki` are left alone. `seen`
    /// is what the screen shows of the stage, and so where the hero can go.
    CreditRoll(const Container& layout, const Rect& seen, Listener& listener);

    /// One tick of play. A hit cuts it short.
    Result step(Point hero);

    /// Whether the hero is in the way of a credit that has just moved from `before` to `after`: the rows are
    /// judged by where it was, the points by where it has got to.
    static bool hits(const Rect& before, const Rect& after, Point hero);
    /// Where such a credit comes near enough to the hero to earn him a bonus, if it does.
    static std::optional<Point> grazePoint(const Rect& before, const Rect& after, Point hero);

private:
    enum class Dodge { Coming, GoneBy, Paid };

    /// One credit, and how the hero has fared with it.
    struct Entry {
        Teki* teki = nullptr;
        int spawnTick = 0;
        Dodge dodge = Dodge::Coming;
        int distance = 0;    ///< From the hero, sideways, as it went by on a 2:3 screen.
        double shifted = 0;  ///< How much further right than on a 2:3 screen it goes by.
        bool grazed = false;
        int tekiKasuriSpeed = 0;  ///< The longest steps that the two took while grazing.
        int shKasuriSpeed = 0;
        std::optional<Point> previous = std::nullopt;
    };

    void spawnDue();
    /// True if it hits the hero.
    bool advance(Entry& entry, Point hero);
    void graze(Entry& entry, Point at, Point hero);
    void pay(Entry& entry, double top, Point hero);

    Listener& listener_;
    std::vector<Entry> entries_;  ///< Lowest first, which is the order in which they enter.
    std::size_t tekiShutsugenCnt = 0;
    int gameCnt = 0;
    std::optional<double> shPrePosX;
};

}  // namespace fizzwick
