/*
 * Kills a process that saves without pause, over and over, and checks after each kill that the
 * files it left can still be used. The child reports finished flushes through shared memory, which
 * outlives it, and the parent then reopens the store and compares. The save carries on from kill
 * to kill, so the round number keeps growing.
 */
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdlib>

#include "storage/SaveFolder.h"

namespace fizzwick {
namespace {

/// Several pages long, so that a torn write would show.
std::vector<int> payloadFor(int round) {
    // The length follows from the round, so a mix of two rounds cannot match: round 8 gives 2,300
    // numbers, each an 8.
    return std::vector<int>(2000 + static_cast<std::size_t>(round % 7) * 300, round);
}

[[noreturn]] void saveForever(MySqlLite& store, std::atomic<int>& flushed) {
    for (int round = store.number("round") + 1;; ++round) {
        store.data = {{"round", round}, {"payload", payloadFor(round)}};
        store.flush();
        // Set only once flush has returned, so a kill between the two lines leaves the file one
        // round ahead. That is why the parent accepts a round above this number but none below it.
        flushed = round;
        store.backupEXE();
    }
}

using Kills = SaveFolder;

// Set FIZZWICK_KILLS for a longer run.
TEST_F(Kills, LeaveSoundFilesAndEveryFlushThatReturned) {
    const char* asked = std::getenv("FIZZWICK_KILLS");
    const int kills = asked != nullptr ? std::atoi(asked) : 40;
    auto& flushed = *static_cast<std::atomic<int>*>(
        mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));

    int midTransaction = 0;
    for (int kill = 0; kill < kills; ++kill) {
        SCOPED_TRACE(kill);
        backEnd.reset();  // A connection must not cross a fork.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // If the test itself dies, the endless child must not live on.
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            saveForever(restart(), flushed);
        }
        // Every other kill waits for a flush, so that a slow machine does not test only the start.
        const int before = flushed;
        for (int waited = 0; kill % 2 == 1 && flushed == before && waited < 10'000; ++waited) usleep(1000);
        usleep(static_cast<useconds_t>(rig.runtime.random.next() * 25'000));
        ::kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        // A journal still there means that the kill fell inside a transaction. It must be looked
        // for before restart, which opens the save again.
        if (std::filesystem::exists(user.string() + "-journal")) ++midTransaction;

        MySqlLite& store = restart();
        const int round = store.number("round");
        ASSERT_EQ(overlay(), "");
        ASSERT_GE(round, flushed);
        ASSERT_TRUE(round == 0 || store.data["payload"] == payloadFor(round));
        ASSERT_EQ(plainSql(user, "PRAGMA integrity_check") + plainSql(backup, "PRAGMA integrity_check"),
                  "ok|ok|");
    }
    EXPECT_GE(flushed, kills / 2);
    EXPECT_LE(std::distance(std::filesystem::directory_iterator(rig.runtime.dataDir), {}), 4)
        << "litter piles up";
    RecordProperty("flushes", flushed);
    RecordProperty("killsWithJournal", midTransaction);
}

}  // namespace
}  // namespace fizzwick
