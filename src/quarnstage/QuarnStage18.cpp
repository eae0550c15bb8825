/*
 * Plays a break-in as one timeline: the way in, a stop at the diamond, the way back to the arrest,
 * and a last stretch for the escape. Buttons start each leg, and the frame callbacks test the
 * goggles and the infrared switch as he passes. Being caught comes by the alarm or by the opened
 * door, and both go through stopInHisTracks(). Poses are set through become(), which needs
 * gorgleUseFlg to be up to date.
 */
#include "quarnstage/QuarnStage18.h"

#include <array>

#include "framework/Main.h"
#include "quarnstage/Cupboards.h"

namespace fizzwick {

namespace {

// These values are the numbers handed to winCard(), from 0 to 5, so reordering them changes which
// card is won.
enum Card { PressedTheAlarm, CrossedTheInfrared, TookTheExit, WalkedBack, CrossedTheTripwire, GotAway };

/// Frames of the walk.
enum Mark {
    AtTheStart = 2,
    AtTheInfrared = 30,
    IntoTheFarRoom = 201,
    BeforeTheTripwire = 282,
    AtTheTripwire = 318,
    AtTheDiamond = 354,
    BackAtTheTripwire = 359,
    BackInTheNearRoom = 409,
    Arrested = 444,
    // Only dasshutsu2() jumps here, straight past the arrest one frame earlier.
    Outside = 445,
};

constexpr double POLICE_DISTANCE = 790;
constexpr int POLICE_ARRIVED = 46;  // A frame of their raid.

}  // namespace

void QuarnStage18::_start() {
    for (Clip* later : {&red_layer, &pelnar_mc2, &gorgle_mc, &modoru_btn, &keisatsu_mc}) later->hide();
    showSecurity();
    scene.setItemCtrl();

    // Everything goes deaf once he is caught or on his way out.
    const auto outOfPlay = [this] { return caught() || toClearFlg || ended(); };
    onButtonUnless(susumu_btn, outOfPlay, &QuarnStage18::_susumu_btn);
    onButtonUnless(modoru_btn, outOfPlay, &QuarnStage18::_modoru_btn);
    onTapUnless(pelnar_mc2, outOfPlay, &QuarnStage18::_pelnar_mc2);
    onTapUnless(gorgle_mc, outOfPlay, &QuarnStage18::_gorgle_mc);
    onTapUnless(sh_tap, outOfPlay, &QuarnStage18::_sh_tap);
    onTapUnless(sekigaiSwitch_mc, outOfPlay, &QuarnStage18::_sekigaiSwitch_mc);
    onTapUnless(child("keihou_btn"), outOfPlay, &QuarnStage18::_keihou_btn);
    onTapUnless(diamondTable_mc, outOfPlay, &QuarnStage18::_diamondTable_mc);

    onCall("releasePelnar", [this] { releasePelnar(); });
    onCall("openDoor", [this] { openDoor(); });
    onCall("tsutsumiGet", [this] { tsutsumiGet(); });
    onCall("dasshutsu1", [this] { dasshutsu1(); });
    onCall("dasshutsu2", [this] { dasshutsu2(); });
    scriptTheWalk();

    giveSilently("FUROSHIKI");
}

void QuarnStage18::scriptTheWalk() {
    onFrame(AtTheStart, [this] {
        // A quick finger may have sent him off already.
        if (hero_ == Hero::Standing) stopFrame();
    });
    onFrame(AtTheInfrared, [this] {
        // Only the switch counts. Seeing the beams through the goggles does not get him past them.
        if (!sekigaiSwitchOnFlg) return;
        winCard(CrossedTheInfrared);
        sekigai_layer.child("_in").gotoAndStop(2);
        raiseAlarm();
    });
    onFrame(IntoTheFarRoom, [this] { goToScreen(1); });
    onFrame(BeforeTheTripwire, [this] {
        // From here accept() refuses the goggles, so a hero who has begun to step over cannot put
        // them on and fail the test at frame 318.
        gorgleUseCancelFlg = true;
        if (gorgleUseFlg) return;
        sh_matagi1.gotoAndPlay(2);
        sh.hide();
    });
    onFrame(AtTheTripwire, [this] {
        if (!gorgleUseFlg) return;
        winCard(CrossedTheTripwire);
        child("greenLine_mc").show();  // Too late for him, but the player should see what it was.
        raiseAlarm();
    });
    onFrame(AtTheDiamond, [this] {
        // Lets the bundle be used on the diamond. The halted timeline also satisfies the test in
        // _diamondTable_mc().
        nusumuCanFlg = true;
        stopFrame();
        scene.unlockStageMove();
        become(Hero::Standing);
    });
    onFrame(BackAtTheTripwire, [this] { sh.hide(); });
    onFrame(BackInTheNearRoom, [this] {
        goToScreen(0);
        become(Hero::Roped);
    });
    onFrame(Arrested, [this] { gameover(); });
}

void QuarnStage18::update() {
    // The tap area is a separate clip and has to follow him as he walks.
    sh_tap.setX(sh.x());
    stepTimeline(Stepping::ThroughLast);
}

bool QuarnStage18::accept(const Drop& drop) {
    if (toGameoverFlg || toClearFlg) return false;
    if (!cardKey2UseFlg && drop.is("CARDKEY2", pelnar_mc)) {
        cardKey2UseFlg = true;
        pelnar_mc.gotoAndStop("FRAME_OPENING");
        return true;
    }
    if (!gorgleUseCancelFlg && drop.is("GORGLE", sh)) {
        wearGoggles(true);
        return true;
    }
    if (drop.is("CARDKEY1", keyReader_mc)) {
        // The card is won at the swipe, but caught() turns true only when openDoor() runs, so
        // other taps still count in between.
        winCard(TookTheExit);
        keyReader_mc.gotoAndPlay(2);
        modoru_btn.hide();
        return true;
    }
    if (nusumuCanFlg && drop.is("FUROSHIKI", diamond_mc)) {
        diamond_mc.hide();
        become(Hero::Stealing);
        return true;
    }
    return false;
}

void QuarnStage18::_susumu_btn() {
    playFrame();
    susumu_btn.hide();
    become(Hero::Walking);
    scene.lockStageMove();
    playSE(SE_Click);
}

void QuarnStage18::_modoru_btn() {
    winCard(WalkedBack);
    // Closes accept() for the whole way back, which ends in the arrest at frame 444.
    toGameoverFlg = true;
    playFrame();
    modoru_btn.hide();
    become(Hero::Returning);
    scene.lockStageMove();
    scene.delCtrl();
    playSE(SE_Click);
}

void QuarnStage18::releasePelnar() {
    pelnar_mc.hide();
    pelnar_mc2.show();
    playSE(SE_Egypt);
}

void QuarnStage18::_pelnar_mc2() {
    // The goggles show only while the door stands open and they have not been taken.
    gorgle_mc.visible = swingDoor(pelnar_mc2, *main.soundMaster) && !gorgleGetFlg;
}

void QuarnStage18::_gorgle_mc() {
    gorgleGetFlg = pickUp(gorgle_mc, "GORGLE");
}

void QuarnStage18::_sh_tap() {
    // If give() fails he keeps them on, so the goggles are not lost.
    if (gorgleUseFlg && give("GORGLE")) wearGoggles(false);
}

void QuarnStage18::wearGoggles(bool worn) {
    gorgleUseFlg = worn;
    // Entering the same state again swaps the label, for example FRAME_WALK for FRAME_WALK_GORGLE.
    // In the other states he keeps the pose he has.
    if (hero_ == Hero::Standing || hero_ == Hero::Walking) become(hero_);
    showSecurity();
}

void QuarnStage18::showSecurity() {
    sekigai_layer.visible = gorgleUseFlg;
    sekigai_layer.child("_in").visible = sekigaiSwitchOnFlg;
    // Once its cover has been opened the switch stays in sight without the goggles.
    sekigaiSwitch_mc.visible = gorgleUseFlg || sekigaiSwitchOpenFlg;
    // The green line shows only with the goggles off and the infrared off, so a player who never
    // takes them off again does not see it.
    child("greenLine_mc").visible = !gorgleUseFlg && !sekigaiSwitchOnFlg;
}

void QuarnStage18::_sekigaiSwitch_mc() {
    // The first tap opens the cover and the second turns the infrared off. Later taps do nothing,
    // so it cannot be turned on again.
    if (!sekigaiSwitchOpenFlg) {
        sekigaiSwitchOpenFlg = true;
        sekigaiSwitch_mc.gotoAndStop("FRAME_OPEN");
        playSE(SE_Open2);
    } else if (sekigaiSwitchOnFlg) {
        sekigaiSwitchOnFlg = false;
        sekigaiSwitch_mc.child("_in").gotoAndStop("FRAME_SEKIGAI_OFF");
        showSecurity();
        playSE(SE_Switch);
    }
}

void QuarnStage18::_keihou_btn() {
    winCard(PressedTheAlarm);
    raiseAlarm();
}

void QuarnStage18::raiseAlarm() {
    keihouFlg = true;
    // Must come before sendPolice(), which places the guards by where he stands.
    stopInHisTracks();
    startClip(red_layer);
    child("keihouRamp_mc").gotoAndPlay(2);
    playSE(SE_Alert);
    sendPolice(2);
}

void QuarnStage18::sendPolice(int fromFrame) {
    // They start a fixed distance to his left: with him at x 1000 their clip is put at 210.
    keisatsu_mc.setX(sh.x() - POLICE_DISTANCE);
    keisatsu_mc.show();
    keisatsu_mc.gotoAndPlay(fromFrame);
}

// The quieter way of being caught. No guards are sent from here; gameover() does that if he is on
// the first screen.
void QuarnStage18::openDoor() {
    doorOpenFlg = true;
    stopInHisTracks();
    child("door_mc").gotoAndStop("FRAME_OPEN");
    playSE(SE_SlideDoor);
}

void QuarnStage18::stopInHisTracks() {
    stopFrame();
    susumu_btn.hide();
    modoru_btn.hide();
    scene.lockStageMove();
    // He may be halfway over the tripwire.
    sh_matagi1.gotoAndStop(1);
    // Unlike the first hop clip, this one is looked up each time and may be absent, hence the null
    // check.
    if (Clip* hop = find("sh_matagi2")) hop->hide();
    sh.show();
    become(Hero::Frightened);
}

void QuarnStage18::tsutsumiGet() {
    tsutsumiGetFlg = true;
    sh.child("tsutsumi_mc").show();
    // If he was caught while wrapping the diamond, the button that stopInHisTracks() hid must not
    // come back.
    modoru_btn.visible = !caught();
}

void QuarnStage18::_diamondTable_mc() {
    // The table answers only while the timeline is halted. Without the diamond it just plays its
    // closed animation; with it, the escape begins and the controls go.
    if (!stopFrameFlg) return;
    diamondTable_mc.gotoAndStop(tsutsumiGetFlg ? "FRAME_OPEN" : "FRAME_CLOSE");
    diamondTable_mc.child("_in").gotoAndPlay(2);
    if (!tsutsumiGetFlg) return;
    toClearFlg = true;
    modoru_btn.hide();
    scene.lockStageMove();
    scene.delCtrl();
}

void QuarnStage18::dasshutsu1() {
    // A card swiped just before the table was pushed has let the police in meanwhile.
    if (caught()) return;
    sh.hide();
    child("sh_dasshutsu").gotoAndPlay(2);
    playSE(SE_Jump);
}

void QuarnStage18::dasshutsu2() {
    // Set before the timeline is resumed, so that it runs from the outside scene to lastFrame()
    // and not on from the diamond.
    frameCnt = Outside;
    playFrame();
    scene.startFade();
    playSE(SELOOP_Alert2);
}

void QuarnStage18::lastFrame() {
    winCard(GotAway);
    gameclear();
}

void QuarnStage18::gameover() {
    // The arrest can be reached by more than one path, and only the first may set the ending.
    if (ended()) return;
    QuarnStage::gameover();
    become(Hero::Roped);
    // The view is about to leave the guards at their door, and somebody has to be holding the rope.
    if (doorOpenFlg && !keihouFlg && mainStageNo == 0) sendPolice(POLICE_ARRIVED);
    scene.moveStage(mainStageNo);
    playSE(SELOOP_Alert2_L);
}

void QuarnStage18::goToScreen(int screen) {
    mainStageNo = screen;
    scene.moveStage(screen);
}

void QuarnStage18::become(Hero state) {
    // Indexed by Hero, so the order must match the enum: Frightened is 4 and gives FRAME_OBIE. A
    // state added without a label makes at() throw.
    static constexpr std::array LABELS{"FRAME_DEFAULT", "FRAME_WALK", "FRAME_NUSUMU",
                                       "FRAME_MODORU",  "FRAME_OBIE", "FRAME_ONAWA"};
    hero_ = state;
    // The goggles never get as far as the diamond, so stealing and returning have no such pose.
    const std::string label = LABELS.at(static_cast<std::size_t>(state));
    sh.gotoAndStop(gorgleUseFlg ? label + "_GORGLE" : label);
}

}  // namespace fizzwick
