/*
 * Plays a sitting against the clock, in phases. While Sitting, stepClock raises thoughts; a bubble
 * that is not tapped away calls toGameover, which sends the priest to shout at its owner and then
 * at those who laughed. A tap on the cat ends the ticking and leaves the rest to the clips, while
 * a full minute leads to Numb and then gameover. Calls from the clips and steps from update work
 * together through phase_, katsuTarget and the queue.
 */
#include "quarnstage/QuarnStage11.h"

#include "framework/Main.h"
#include "framework/util/MyUtil.h"

namespace fizzwick {

namespace {

constexpr int TIME_CNT_NEKO = 30 * Main::DEFALT_FPS;
constexpr int TIME_CNT_SHIBIRE = 60 * Main::DEFALT_FPS;
constexpr int SHIBIRE_CNT_MAX = 50;
constexpr int OSHO_SPEED_LOW = 1;
constexpr int OSHO_SPEED_HIGH = 15;
constexpr int KATSU_TIME_CNT_MAX = 9;
/// Once the cat is out, a thought tries to rise on one tick in this many.
constexpr int THOUGHT_ODDS = 12;

struct ZatsuTiming {
    int seconds;
    int sitterNo;  ///< From 1.
};
constexpr std::array<ZatsuTiming, 10> zatsuTimingArray{
    {{3, 1}, {6, 2}, {10, 1}, {13, 3}, {15, 2}, {18, 3}, {25, 2}, {26, 3}, {27, 1}, {30, 2}}};

void pickPicture(Clip& bubble) {
    Clip& picture = bubble.child("part_main").child("_in");
    picture.gotoAndStop(MyUtil::xGetRandom(1, picture.totalFrames()));
}

}  // namespace

void QuarnStage11::_start() {
    neko_mc.hide();
    scene.setItemCtrl();
    for (const Sitter& sitter : charaArray) {
        onTap(sitter.zatsu, [this, &sitter] { _zatsu(sitter.zatsu); });
        // raiseThought starts a bubble at frame 2, so each rise draws a new picture.
        sitter.zatsu.onFrame(2, [&sitter] { pickPicture(sitter.zatsu); });
        sitter.zatsu.onCall("toGameover", [this, &sitter] { toGameover(sitter); });
    }
    onTap(neko_mc, &QuarnStage11::_neko_mc);
    onCall("katsu", [this] { katsu(); });
    onCall("charaHit", [this] { charaHit(); });
    onCall("oshoNeko", [this] { osho.daydream(); });
    onCall("laughToOsho", [this] { showAll("FRAME_LAUGH2"); });
    sisiodoshi_mc.gotoAndPlay(2);
}

void QuarnStage11::update() {
    if (phase_ == Phase::Cat) return;
    // This comes before osho.step, so the priest stands still for 9 ticks after arriving.
    if (katsuTimeCnt > 0) {
        --katsuTimeCnt;
        return;
    }
    const bool arrived = osho.step();
    if (phase_ == Phase::Sitting) {
        stepClock();
    } else if (phase_ == Phase::Shouting) {
        stepShouting(arrived);
    } else if (++shibireCnt > SHIBIRE_CNT_MAX) {
        gameover();
    }
}

void QuarnStage11::stepClock() {
    // The cues compare with the new count, the phases with the old one. So the cue at 30 seconds
    // still fires, on the last tick before the cat's.
    const int before = timeCnt++;
    if (before < TIME_CNT_NEKO) {
        for (const auto& [seconds, sitterNo] : zatsuTimingArray) {
            if (timeCnt == seconds * Main::DEFALT_FPS) raiseThought(sitterNo);
        }
    } else if (before == TIME_CNT_NEKO) {
        neko_mc.show();
        neko_mc.play();
    } else if (before < TIME_CNT_SHIBIRE) {
        const bool rises = MyUtil::xGetRandom(1, THOUGHT_ODDS) == 1;
        const int sitterNo = MyUtil::xGetRandom(1, static_cast<int>(charaArray.size()));
        if (rises) raiseThought(sitterNo);
    } else {
        phase_ = Phase::Numb;
        showAll("FRAME_SHIBIRE");
        hideThoughts();
        winCard(CARD_NUMB);
    }
}

void QuarnStage11::raiseThought(int sitterNo) {
    Clip& bubble = charaArray.at(sitterNo - 1).zatsu;
    if (bubble.currentFrame() != 1) return;
    bubble.gotoAndPlay(2);
    osho.moveOsho(bubble.x(), OSHO_SPEED_LOW);
}

void QuarnStage11::hideThoughts() {
    for (const Sitter& sitter : charaArray) {
        sitter.zatsu.stop();
        sitter.zatsu.hide();
    }
}

void QuarnStage11::showAll(std::string_view label) {
    for (const Sitter& sitter : charaArray) sitter.body.gotoAndStop(label);
}

void QuarnStage11::_zatsu(Clip& bubble) {
    if (phase_ != Phase::Sitting) return;
    // This takes the bubble off its way to the toGameover call and back to the frame from which
    // raiseThought can use it again.
    bubble.gotoAndStop(1);
    del_eff.moveTo(bubble.position());
    del_eff.gotoAndPlay(2);
}

void QuarnStage11::_neko_mc() {
    if (phase_ != Phase::Sitting) return;
    phase_ = Phase::Cat;
    hideThoughts();
    osho.faceFront();
    nekoRun_mc.gotoAndPlay(2);
    neko_mc.hide();
    playSE(SE_Cat);
}

void QuarnStage11::gameclear() {
    winCard(CARD_CAT);
    QuarnStage::gameclear();
}

void QuarnStage11::toGameover(const Sitter& sitter) {
    phase_ = Phase::Shouting;
    // Stops all three bubbles, so that no second one can report. The guilty one is then shown
    // again until the priest arrives.
    hideThoughts();
    sitter.zatsu.show();
    moveKatsu(sitter);
    winCard(CARD_SHOUTED_AT);
}

void QuarnStage11::moveKatsu(const Sitter& sitter) {
    katsuTarget = &sitter;
    katsuYoyakuCheckFlg = false;
    osho.moveOsho(sitter.body.x(), OSHO_SPEED_HIGH);
}

// An arrival starts the shout and the pause. He moves on only when katsu has set the flag and
// charaHit has queued someone, and waits until then. If the middle sitter is hit first, the left
// one is next and the right one last.
void QuarnStage11::stepShouting(bool arrived) {
    if (arrived) {
        osho.shout();
        katsuTarget->zatsu.hide();
        katsuTimeCnt = KATSU_TIME_CNT_MAX;
    } else if (katsuYoyakuCheckFlg && !yoyakuKatsuArray.empty()) {
        moveKatsu(*yoyakuKatsuArray.front());
        yoyakuKatsuArray.pop_front();
    }
}

void QuarnStage11::katsu() {
    katsuYoyakuCheckFlg = true;
    katsuTarget->body.gotoAndStop(katsuCnt == 0 ? "FRAME_HIT" : "FRAME_HIT2");
    if (++katsuCnt < std::ssize(charaArray)) return;
    playSE(SE_Death2);
    gameover();
}

// The other two laugh at the first victim, and so earn their own turns.
void QuarnStage11::charaHit() {
    for (const Sitter& sitter : charaArray) {
        if (&sitter == katsuTarget) continue;
        // Both pointers are into charaArray, which runs from left to right, so the lower address
        // sits on the left and laughs towards the right.
        sitter.body.gotoAndStop(&sitter < katsuTarget ? "FRAME_LAUGH_RIGHT" : "FRAME_LAUGH_LEFT");
        yoyakuKatsuArray.push_back(&sitter);
    }
}

}  // namespace fizzwick
