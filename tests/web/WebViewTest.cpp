/*
 * Tests web views that run in a separate program: what counts as a completed or failed load, which
 * navigations the game is asked about, how pointer messages arrive, and what happens when the
 * program is lost. The view's callbacks write to `heard` and `asked`, and they are delivered while
 * the test polls. `outcome()` waits for the next result and clears it, so a test takes the result
 * of one load before it begins another.
 */
#include <chrono>
#include <fstream>
#include <thread>

#include "runtime/core/Files.h"
#include "web/RealWeb.h"

namespace fizzwick {
namespace {

class OneView : public RealWeb {
protected:
    explicit OneView(const std::filesystem::path& program = RemoteWebViews::besideThisProgram())
        : views(1, program) {
        serve("/page", "<title>A page</title>");
    }

    /// The page's title, or "failed".
    std::string outcome() {
        // Emptiness means that nothing has come yet, so a page with an empty title would be waited
        // for in vain.
        EXPECT_TRUE(comesTrue([&] { return !heard.empty(); }));
        return std::exchange(heard, {});
    }
    std::string load(const std::string& address) {
        view->loadUrl(address);
        return outcome();
    }

    /// Of this process's children, the one that runs the views; 0 if there is none.
    static pid_t program() {
        // Linux lists children by the thread that started them; this reads the list of the main
        // thread, whose id is the process id.
        std::ifstream children("/proc/self/task/" + std::to_string(getpid()) + "/children");
        for (pid_t child = 0; children >> child;) {
            std::ifstream command("/proc/" + std::to_string(child) + "/comm");
            // The kernel cuts this name to 15 characters, so a prefix is compared.
            if (std::string name; command >> name && name.starts_with("fizzwick-web")) return child;
        }
        return 0;
    }

    // The order of these members matters: `rig` points to `views`, and the callbacks of `view` use
    // the strings above it, so `view` is destroyed first.
    RemoteWebViews views;
    Headless rig{{.webViews = &views}};
    // The callbacks append, so a load that both completed and failed would show as "A pagefailed".
    std::string heard;
    std::vector<std::pair<std::string, bool>> asked;  ///< Where to, and whether by a tap.
    const std::unique_ptr<WebView> view = views.create({
        .completed = [this] { heard += view->title(); },
        .failed = [this] { heard += "failed"; },
        .mayNavigate =
            [this](const std::string& location, bool byPlayer) {
                // Notes the request and refuses it, so the view stays where it is.
                asked.emplace_back(location, byPlayer);
                return false;
            },
    });
};

TEST_F(OneView, ErrorStatusesAndMissingScriptsFailAndNothingStartsForAnEmptyLoad) {
    view->loadHtml("");
    EXPECT_EQ(outcome(), "failed");
    EXPECT_EQ(program(), 0);

    // Only the end of the host changes, from .1 to .2; the port stays the same.
    std::string refused = url("/page");
    refused.replace(refused.find(".1:"), 2, ".2");  // The server does not listen there.
    EXPECT_EQ(load(url("/missing")), "failed");
    EXPECT_EQ(load(refused), "failed");
    // The page itself is sound here. Its script alone, answered with a 404 or not reached, makes
    // the load fail.
    for (const std::string& script : {url("/missing.js"), refused}) {
        view->loadHtml("<title>Blank</title><script src='" + script + "'></script>");
        EXPECT_EQ(outcome(), "failed") << script;
    }
    EXPECT_EQ(load(url("/page")), "A page");
    EXPECT_EQ(view->location(), url("/page"));
    EXPECT_NE(program(), 0);
}

TEST_F(OneView, AMissingPictureFailsNeitherTheFirstLoadNorTheNext) {
    serve("/ad.js", "document.title = 'An ad'", "text/javascript");
    // The second round shows that a picture missing from the first page is not held against the
    // next. The title comes from the script, so it also proves that the script ran.
    for (int i = 0; i < 2; ++i) {
        view->loadHtml("<script src='" + url("/ad.js") + "'></script><img src='" + url("/missing.png") +
                       "'>");
        EXPECT_EQ(outcome(), "An ad");
    }
}

// A page on its way out may still fetch, as one that reports its leaving does; that is not the next page's
// script.
TEST_F(OneView, WhatALeavingPageFetchesIsNotTheNextPagesScript) {
    // Nothing is served at /gone, so the fetch gets a 404 while the next page is loading, just
    // when a missing script would fail that load.
    serve("/ad.js",
          "document.title = 'An ad'; document.addEventListener('visibilitychange', () => fetch('" +
              url("/gone") + "', {method: 'POST', mode: 'no-cors', keepalive: true}));",
          "text/javascript");
    // The first round has no leaving page of this kind; the two after it do.
    for (int i = 0; i < 3; ++i) {
        view->loadHtml("<script src='" + url("/ad.js") + "'></script>");
        EXPECT_EQ(outcome(), "An ad") << i;
    }
}

TEST_F(OneView, ReachesNoLocalFileAndAsksBeforeAScriptLeadsAway) {
    const TempDir folder;
    const std::string file = (folder.path() / "local.js").string();
    writeFileAtomically(file, "document.title = 'Leaked'");
    EXPECT_EQ(load("file://" + file), "failed");

    // The timers fire after the load has completed. The local address is tried first, so once the
    // second attempt has been heard of, the first is known to have passed without a question.
    view->loadHtml("<title>Safe</title><script src='file://" + file + "'></script><script>" +
                   "setTimeout(() => location = 'file://" + file + "', 500);" +
                   "setTimeout(() => location = '" + url("/page") + "', 1000);</script>");
    // The local script did not run, or the title would be "Leaked", and leaving it out does not
    // fail the load.
    EXPECT_EQ(outcome(), "Safe");
    EXPECT_TRUE(comesTrue([&] { return !asked.empty(); }));
    EXPECT_THAT(asked, testing::ElementsAre(std::pair(url("/page"), false)));
    EXPECT_EQ(view->location(), "about:blank");
}

TEST_F(OneView, ATitleReadTooLateDoesNotCompleteTheNextLoad) {
    // A title that takes its time to read, so that it comes only after the next load has begun.
    serve("/busy",
          "<script>Object.defineProperty(document, 'title', {get() { const end = Date.now() + 1500; "
          "while (Date.now() < end); return 'Busy'; }});</script>");
    std::vector<std::string> outcomes;  // Here an empty title counts too.
    std::unique_ptr<WebView> busy = views.create({
        .completed = [&] { outcomes.push_back(busy->title()); },
        .failed = [&] { outcomes.emplace_back("failed"); },
        .mayNavigate = [](const std::string&, bool) { return false; },
    });
    busy->loadUrl(url("/busy"));
    // The location is known before the title, which marks the moment when the slow read is about
    // to begin.
    ASSERT_TRUE(comesTrue([&] { return busy->location() == url("/busy"); }));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));  // The title is being read.
    busy->loadUrl(url("/page"));
    EXPECT_TRUE(comesTrue([&] { return !outcomes.empty(); }));
    EXPECT_THAT(outcomes, testing::ElementsAre("A page"));
}

TEST_F(OneView, WhenTheProgramDiesOrHangsThePageFailsAndTheNextLoadStartsAnother) {
    // A killed program is gone at once, while a stopped one still exists and merely falls silent.
    for (const int mishap : {SIGKILL, SIGSTOP}) {
        ASSERT_EQ(load(url("/page")), "A page");
        ASSERT_NE(program(), 0);
        kill(program(), mishap);
        EXPECT_TRUE(comesTrue([&] {
            // `comesTrue` alone polls but leaves the game's clock standing, so this moves it on.
            rig.tick();
            return !heard.empty();
        }));
        EXPECT_EQ(outcome(), "failed");
        // The stopped program must not linger as a child either.
        EXPECT_EQ(program(), 0);
    }
    EXPECT_EQ(load(url("/page")), "A page");
}

TEST_F(OneView, APageSeesTheTouchHeldAsItMoves) {
    // Where a move comes with the button held, the page leads away, which the game is asked about.
    view->loadHtml(
        "<title>Drag</title><body style='margin:0;height:100%'><script>"
        "document.onmousemove = e => { if (e.buttons & 1) location = '" +
        url("/page") + "'; };</script>");
    ASSERT_EQ(outcome(), "Drag");
    views.send({.verb = web::Verb::Place, .view = 1, .value = 1, .x = 200, .y = 200});
    // The move to 40 comes before the press and must lead nowhere. The move to 60 has to carry the
    // held button, or `e.buttons & 1` is 0 and the game is not asked.
    for (const auto& [verb, at] : {std::pair{web::Verb::Move, 40},
                                   {web::Verb::Press, 50},
                                   {web::Verb::Move, 60},
                                   {web::Verb::Release, 60}})
        views.send({.verb = verb, .view = 1, .x = at, .y = at});
    EXPECT_TRUE(comesTrue([&] { return !asked.empty(); }));
    EXPECT_THAT(asked, testing::ElementsAre(std::pair(url("/page"), false)));
}

TEST_F(OneView, PointerMovesWhileTheProgramIsBusyAreDroppedRatherThanLosingIt) {
    ASSERT_EQ(load(url("/page")), "A page");
    const pid_t busy = program();
    // A stopped program reads nothing, so the moves pile up until the socket is full.
    kill(busy, SIGSTOP);
    for (int move = 0; move < 1000; ++move) views.send({.verb = web::Verb::Move, .view = 1, .x = move % 300});
    kill(busy, SIGCONT);
    EXPECT_EQ(load(url("/page")), "A page");
    // The same process id shows that the program was kept and not started anew.
    EXPECT_EQ(program(), busy);
}

// Anything else that finds the socket full is lost, and so is the program, at once rather than after a
// silence.
TEST_F(OneView, AMessageThatFindsNoRoomLosesTheProgramAtOnce) {
    ASSERT_EQ(load(url("/page")), "A page");
    kill(program(), SIGSTOP);
    // Far more messages than the socket holds, and of a kind that may not be dropped.
    for (int place = 0; place < 100'000; ++place) views.send({.verb = web::Verb::Place, .view = 1});
    // A single poll has to deliver the failure, with no waiting for the program to answer.
    runtime().poll();
    EXPECT_EQ(heard, "failed");
    EXPECT_EQ(program(), 0);
}

class NoProgram : public OneView {
protected:
    // Names a program that does not exist, so that starting it fails.
    NoProgram() : OneView("no-such-program") {}
};

TEST_F(NoProgram, LoadsFail) {
    // The load must report its failure through the callback rather than leave the game waiting.
    EXPECT_EQ(load(url("/page")), "failed");
}

}  // namespace
}  // namespace fizzwick
