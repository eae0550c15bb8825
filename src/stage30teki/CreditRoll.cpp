#include "stage30teki/CreditRoll.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace fizzwick {

namespace {

constexpr int SCROLL_SPEED = 3;
constexpr double STAGE_TOP = -100;
constexpr double STAGE_BOTTOM = 1060;
constexpr double SH_ATARI_SIZE = 25;
constexpr double SH_BEST_SIZE = 36;
constexpr int BONUS_BASE_POINT = 15;
constexpr double BONUS_DROP = 50;    // The bonus shows this far below the credit's top.
constexpr double POINT_DELAY = 100;  // Points are paid once the credit is this far past the hero.
constexpr std::array POINT_KYORIX_ARRAY{320, 160, 0};
constexpr double STAGE_WIDTH = 640;
constexpr double MIN_REFUGE = 10;  // A narrower strip beside the stage is no hiding place: the credits at the
                                   // stage's own edges reach into it.
constexpr double SIDE_SHOWN = 12;  // How much a credit beside the stage shows at least.
constexpr Rect NARROWEST{0, 0, STAGE_WIDTH, 0};  // What a 2:3 screen shows across.

/// A square round the hero, its edges cut to whole pixels.
struct Square {
    Square(Point centre, double size)
        : left(std::trunc(centre.x - size / 2)),
          right(std::trunc(centre.x + size / 2)),
          top(std::trunc(centre.y - size / 2)),
          bottom(std::trunc(centre.y + size / 2)) {}

    bool sharesRows(const Rect& box) const { return top <= box.bottom() && box.top() <= bottom; }

    double left, right, top, bottom;
};

std::array<Point, 5> hitPoints(const Square& s, Point hero) {
    return {{{s.right, s.top}, {s.right, hero.y}, {s.left, s.top}, {s.left, hero.y}, {hero.x, s.bottom}}};
}

std::array<Point, 8> grazePoints(const Square& s, Point hero) {
    return {{{s.right, s.top},
             {s.right, hero.y},
             {s.right, s.bottom},
             {s.left, s.top},
             {s.left, hero.y},
             {s.left, s.bottom},
             {hero.x, s.top},
             {hero.x, s.bottom}}};
}

// A point touches if it falls on a pixel of the box, so the right and bottom edges are outside.
std::optional<Point> firstTouch(std::span<const Point> points, const Rect& box) {
    for (const Point p : points) {
        if (p.x >= box.left() && p.x < box.right() && p.y >= box.top() && p.y < box.bottom()) return p;
    }
    return std::nullopt;
}

/// A credit laid out beyond a side of the stage is there to deny the hero the strip that a wider screen shows
/// on that side. Where the strip is wide enough to hide in, the credit fills it up to where a hero in the
/// stage is just out of its reach, grazes included, showing at least a little of itself even if it must come
/// into the stage for that; elsewhere it passes just out of reach of a hero at the screen's edge. Answers how
/// far it moves. A touch takes a box's left edge but not its right one.
double sideShift(const Rect& box, const Rect& seen) {
    const auto reach = [](double x) { return Square({x, 0}, SH_BEST_SIZE); };
    if (box.right() <= 0) {
        const double inner = -seen.left() < MIN_REFUGE ? reach(seen.left()).left
                                                       : std::max(reach(0).left, seen.left() + SIDE_SHOWN);
        return inner - box.right();
    }
    if (box.left() >= STAGE_WIDTH) {
        const double inner = seen.right() - STAGE_WIDTH < MIN_REFUGE
                                 ? reach(seen.right()).right + 1
                                 : std::min(reach(STAGE_WIDTH).right + 1, seen.right() - SIDE_SHOWN);
        return inner - box.left();
    }
    return 0;
}

}  // namespace

CreditRoll::CreditRoll(const Container& layout, const Rect& seen, Listener& listener) : listener_(listener) {
    for (const auto& child : layout.children()) {
        auto* teki = dynamic_cast<Teki*>(child.get());
        if (teki == nullptr) continue;
        // Its points are graded from where a 2:3 screen has it, so that a flight scores the same on any
        // screen.
        const Rect laidOut = teki->box();
        const double shift = sideShift(laidOut, seen);
        teki->shift(shift);
        const double bottom = teki->box().bottom();
        const int spawnTick = bottom < STAGE_TOP ? static_cast<int>(-bottom / SCROLL_SPEED) : 0;
        entries_.push_back(
            {.teki = teki, .spawnTick = spawnTick, .shifted = shift - sideShift(laidOut, NARROWEST)});
    }
    std::ranges::stable_sort(entries_, std::greater{},
                             [](const Entry& entry) { return entry.teki->box().bottom(); });
}

CreditRoll::Result CreditRoll::step(Point hero) {
    spawnDue();
    bool anyAlive = false;
    for (Entry& entry : entries_) {
        if (!entry.teki->_isActive()) continue;
        anyAlive = true;
        if (advance(entry, hero)) return Result::Hit;
    }
    shPrePosX = hero.x;
    ++gameCnt;
    return anyAlive || tekiShutsugenCnt < entries_.size() ? Result::Rolling : Result::AllGone;
}

void CreditRoll::spawnDue() {
    while (tekiShutsugenCnt < entries_.size() && entries_[tekiShutsugenCnt].spawnTick <= gameCnt) {
        Teki& teki = *entries_[tekiShutsugenCnt++].teki;
        if (gameCnt == 0) {
            teki._set();
        } else {
            teki._set(Point{std::trunc(teki.x()), std::trunc(STAGE_TOP - teki.bounds().bottom())});
        }
    }
}

bool CreditRoll::hits(const Rect& before, const Rect& after, Point hero) {
    const Square hit(hero, SH_ATARI_SIZE);
    return hit.sharesRows(before) && firstTouch(hitPoints(hit, hero), after);
}

std::optional<Point> CreditRoll::grazePoint(const Rect& before, const Rect& after, Point hero) {
    const Square near(hero, SH_BEST_SIZE);
    if (!near.sharesRows(before)) return std::nullopt;
    return firstTouch(grazePoints(near, hero), after);
}

// The rows are judged by where the credit was, the points by where it has got to.
bool CreditRoll::advance(Entry& entry, Point hero) {
    Teki& teki = *entry.teki;
    const Rect before = teki.box();
    if (before.top() > STAGE_BOTTOM) teki._del();
    teki.moveBy(0, SCROLL_SPEED);
    teki.play_loop();

    if (Square(hero, SH_BEST_SIZE).sharesRows(before)) {
        if (hits(before, teki.box(), hero)) return true;
        if (const auto at = grazePoint(before, teki.box(), hero)) graze(entry, *at, hero);
    } else {
        pay(entry, before.top(), hero);
    }
    entry.previous = teki.position();
    return false;
}

void CreditRoll::graze(Entry& entry, Point at, Point hero) {
    const Point now = entry.teki->position();
    const Point was = entry.previous.value_or(now);
    const int dx = static_cast<int>(shPrePosX.value_or(hero.x) - hero.x);
    entry.grazed = true;
    entry.tekiKasuriSpeed =
        std::max(entry.tekiKasuriSpeed, static_cast<int>(std::hypot(now.x - was.x, now.y - was.y)));
    entry.shKasuriSpeed = std::max(entry.shKasuriSpeed, std::abs(dx));
    listener_.onGraze(at, dx);
}

void CreditRoll::pay(Entry& entry, double top, Point hero) {
    const double x = entry.teki->x();
    const double past = top - Square(hero, SH_ATARI_SIZE).bottom;
    if (entry.dodge == Dodge::Coming && past > 0) {
        entry.dodge = Dodge::GoneBy;
        entry.distance = static_cast<int>(std::abs(hero.x - (x - entry.shifted)));
        const int speed = std::max(1, entry.tekiKasuriSpeed + entry.shKasuriSpeed);
        if (entry.grazed) listener_.onBonus({x, top + BONUS_DROP}, speed * BONUS_BASE_POINT);
    } else if (entry.dodge == Dodge::GoneBy && past > POINT_DELAY) {
        entry.dodge = Dodge::Paid;
        std::size_t grade = 0;
        while (entry.distance < POINT_KYORIX_ARRAY.at(grade)) ++grade;
        listener_.onPassed({x, top}, grade);
    }
}

}  // namespace fizzwick
