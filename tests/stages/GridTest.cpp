/*
 * Reads the slimes and the hero off a running stage into a small board model, then searches that
 * model to prove how many pushes the goal takes, or that no pushing opens the way. Prospects
 * explores one board without pushing, and both searches are built on it. The last two tests leave
 * the model and time the pad on the live stage.
 */
#include <bitset>
#include <deque>
#include <optional>
#include <set>

#include "quarnstage/grid/CharaSlime.h"
#include "quarnstage/grid/Grid.h"
#include "stages/SteppedPlay.h"

namespace fizzwick {
namespace {

using namespace grid;

using Cells = std::bitset<static_cast<std::size_t>(AREA_X_NUM) * AREA_Y_NUM>;
constexpr std::array DIRECTIONS{MUKI_LEFT, MUKI_UP, MUKI_RIGHT, MUKI_DOWN};

// Numbers the cells row by row. Check onBoard first: a column of AREA_X_NUM would give the same
// number as column 0 of the next row.
int bit(Cell cell) {
    return cell.row * AREA_X_NUM + cell.column;
}

struct Board {
    Cells slimes;
    Cell hero;
};

// The hero stays where he stood while the slime moves one cell on, so this cell is also where he
// starts on the board that follows.
struct Push {
    Cell hero;
    Cell from;
    Cell to;
};

/// Where the hero can get to without pushing, and what he can push from there.
struct Prospects {
    explicit Prospects(const Board& board) {
        walkable.set(bit(board.hero));
        for (std::deque open{board.hero}; !open.empty(); open.pop_front()) {
            for (const Muki muki : DIRECTIONS) {
                const Cell next = getNextGridAsPoint(open.front(), muki);
                if (!next.onBoard() || walkable[bit(next)]) continue;
                // Marked before the slime check, so that a target covered by a slime still counts
                // once the hero stands beside it.
                enterable.set(bit(next));
                const Cell beyond = getNextGridAsPoint(next, muki);
                if (!board.slimes[bit(next)]) {
                    walkable.set(bit(next));
                    open.push_back(next);
                } else if (beyond.onBoard() && !board.slimes[bit(beyond)]) {
                    // A slime moves only if the cell behind it is on the board and empty; one that
                    // can be pushed from several sides is listed once for each.
                    pushes.push_back({open.front(), next, beyond});
                }
            }
        }
    }

    Cells walkable;
    Cells enterable;  ///< With the slimes next to those, since a slime on the goal does no harm.
    std::vector<Push> pushes;
};

std::optional<int> fewestPushes(const Board& start, Cell target) {
    // Boards count as the same when the slimes and the hero's reachable area match, since his
    // exact place within that area changes nothing. to_ullong throws if a set bit does not fit in
    // 64 bits.
    std::set<std::pair<unsigned long long, unsigned long long>> seen;
    // Each push adds one and the queue is served in order, so the first board that reaches the
    // target has the fewest.
    for (std::deque open{std::pair{start, 0}}; !open.empty(); open.pop_front()) {
        const auto [board, pushes] = open.front();
        const Prospects prospects(board);
        if (prospects.enterable[bit(target)]) return pushes;
        if (!seen.emplace(board.slimes.to_ullong(), prospects.walkable.to_ullong()).second) continue;
        for (const Push& push : prospects.pushes) {
            const Cells after = Cells(board.slimes).reset(bit(push.from)).set(bit(push.to));
            open.emplace_back(Board{after, push.hero}, pushes + 1);
        }
    }
    return std::nullopt;
}

/// Lets every slime that can be pushed vanish instead. What is shut even so is shut for good.
bool mightEverReach(Board board, Cell target) {
    // Every round but the last removes at least one slime, so this ends.
    for (;;) {
        const Prospects prospects(board);
        // False is proof, but true says only that this generous count does not rule the target
        // out.
        if (prospects.pushes.empty()) return prospects.enterable[bit(target)];
        for (const Push& push : prospects.pushes) board.slimes.reset(bit(push.from));
    }
}

class GridTest : public SteppedPlay {
protected:
    static IFQuarnStage& stage() { return walk::Game::play().stage(); }
    static Cell cellOf(std::string_view name) { return getGridAsPoint(clip(name).position()); }

    Board open(int classNo) {
        run("stage " + std::to_string(classNo));
        return board();
    }
    static Board board() {
        Board found{{}, cellOf("sh")};
        for (const auto& object : stage().children()) {
            if (dynamic_cast<CharaSlime*>(object.get()) == nullptr) continue;
            const Cell cell = getGridAsPoint(object->position());
            // Two slimes in one cell would merge into a single bit and make the puzzle look easier
            // than it is.
            EXPECT_TRUE(cell.onBoard() && !found.slimes[bit(cell)]) << cell.column << "," << cell.row;
            found.slimes.set(bit(cell));
        }
        return found;
    }
};

TEST_F(GridTest, TheMeadowTakesThreePushes) {
    const Board start = open(6);
    EXPECT_EQ(fewestPushes(start, cellOf("goal_mc")), 3);
}

TEST_F(GridTest, TheDungeonTakesSevenPushes) {
    const Board start = open(13);
    EXPECT_EQ(fewestPushes(start, cellOf("goal_mc")), 7);
}

TEST_F(GridTest, InTheTeaRoomPushingReachesTheKinakoButNeverTheGoal) {
    const Board start = open(15);
    EXPECT_FALSE(Prospects(start).walkable[bit(cellOf("item0"))]);
    EXPECT_TRUE(mightEverReach(start, cellOf("item0")));
    EXPECT_FALSE(mightEverReach(start, cellOf("goal_mc")));
}

TEST_F(GridTest, APushHoldsThePadFor37TicksAndAStepFor8) {
    const Cells before = open(6).slimes;
    const Clip& hero = clip("sh");
    // Presses again on every tick, as a held button would.
    const auto holdLeft = [this](int ticks) {
        for (int i = 0; i < ticks; ++i) {
            stage().ctrl_left();
            run("wait 1");
        }
    };
    holdLeft(8);
    EXPECT_EQ(hero.position(), (Cell{6, 3}.centre()));

    stage().ctrl_ok();
    holdLeft(37);
    EXPECT_EQ(hero.position(), (Cell{6, 3}.centre()));
    EXPECT_EQ(board().slimes, Cells(before).reset(bit({5, 3})).set(bit({4, 3})));
    // The 38th tick moves him 10 px, so the hold lasted 37 ticks and no longer.
    holdLeft(1);
    EXPECT_EQ(hero.x(), (Cell{6, 3}.centre().x - 10));
}

TEST_F(GridTest, TheEdgeStopsTheHeroWithoutHoldingThePad) {
    open(6);
    for (int i = 0; i < 5; ++i) {
        stage().ctrl_right();
        run("wait 8");
    }
    EXPECT_EQ(cellOf("sh"), (Cell{8, 3}));
    // No tick passes between the two calls, so the turn upwards shows that the blocked step left
    // the pad free.
    stage().ctrl_right();
    stage().ctrl_up();
    EXPECT_EQ(clip("sh").currentLabel(), "FRAME_UP");
}

}  // namespace
}  // namespace fizzwick
