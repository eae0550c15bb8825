/*
 * Adds one item to the slime board: reaching its cell arms ctrl_cancel(), which removes the slime
 * the hero faces. When none is left, checkAllTekiClear() starts the losing ending that
 * toGameover2() completes.
 */
#include "quarnstage/QuarnStage15.h"

namespace fizzwick {

QuarnStage15::QuarnStage15(Main& application, GameScene& host)
    : GridStage(application, host, 15, CARD_CLEAR) {
    board3.hide();
    onCall("checkAllTekiClear", [this] { checkAllTekiClear(); });
    onCall("toGameover2", [this] { toGameover2(); });
}

void QuarnStage15::arriveAt(grid::Cell cell) {
    // The flag keeps a later step on the same cell from repeating the pickup.
    if (kinakoGetFlg || cell != grid::getGridAsPoint(item0.position())) return;
    kinakoGetFlg = true;
    item0.hide();
    board2.gotoAndStop("FRAME_WARABI");
    board3.show();
    playSE(SE_Item);
}

void QuarnStage15::ctrl_cancel() {
    CharaSlime* slime = facedSlime();
    if (!acceptsInput() || !kinakoGetFlg || slime == nullptr) return;
    warabi_eff.moveTo(slime->position());
    warabi_eff.gotoAndPlay(2);
    slime->hide();
    reloadTekiMap();

    // Whichever is lower on the screen goes in front, and the boards over both.
    addChild(sh);
    addChild(warabi_eff);
    // With the effect at y 100 and the hero at 150, he is added again and covers it; at equal
    // heights the effect stays in front.
    if (warabi_eff.y() < sh.y()) addChild(sh);
    for (Clip* board : {&board1, &board2, &board3}) addChild(*board);
}

void QuarnStage15::checkAllTekiClear() {
    if (anySlimeLeft()) return;
    sh.hide();
    gameover_mc.moveTo(sh.position());
    startClip(gameover_mc);
}

void QuarnStage15::toGameover2() {
    winCard(CARD_EATEN);
    gameover();
    showEnding("FRAME_EATEN");
}

}  // namespace fizzwick
