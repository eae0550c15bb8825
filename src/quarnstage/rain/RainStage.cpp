/*
 * Rains from a moving cloud with a fixed pool of drops. On each tick that the timeline goes on,
 * the drops in use fall and are tested against the ground, the view, the umbrella and the hero;
 * then new ones start under the cloud, and the subclass gets its `update`. A drop that is hidden
 * is free for use again, so nothing is created after `_start`.
 */
#include "quarnstage/rain/RainStage.h"

#include <algorithm>
#include <cmath>

#include "framework/BitmapDataMaster.h"
#include "framework/Main.h"
#include "framework/util/MyFuncs.h"
#include "framework/util/MyUtil.h"
#include "quarnstage/rain/Amatsubu.h"

namespace fizzwick {

void RainStage::_start() {
    const PicturePtr picture = main.bitmapDataMaster->getBitmapData("IMG_Amatsubu");
    for (int i = 0; i < AMATSUBU_MAX; ++i) amatsubuVector.push_back(&add<Amatsubu>(picture));
    AMATSUBU_AREA_BOTTOM = static_cast<int>(child("jimen_mc").y());
    onFrame(SUNSHINE_FRAME, [this] { playSE(SE_Shine); });
    scene.setItemCtrl();
}

void RainStage::play_loop() {
    if (clearFlg() || !stepTimeline()) return;
    // Falling comes before spawning, so a new drop shows at the cloud's lower edge for a tick
    // before it moves.
    for (Amatsubu* drop : amatsubuVector) {
        if (drop->_isActive()) letFall(*drop);
    }
    if (const Clip* zone = find("cloud_mc.dummy_mc")) rainFrom(zone->bounds(*this));
    update();
}

// Should every drop have missed an unsheltered hero, against all odds, the play still ends.
void RainStage::lastFrame() {
    if (!ended()) isSheltered() ? stayDry() : soak();
}

void RainStage::openUmbrella(int heroFrame) {
    sh.gotoAndStop(heroFrame);
    playSE(SE_Umbrella);
    Clip& canopy = sh.child("_in.kasa_mc");
    const Rect box = canopy.bounds();
    // The picture is placed at the box's own offset, so that it covers the canopy exactly.
    // `letFall` tests this same clip by its alpha.
    canopy.add<Bitmap>(Picture::capture(canopy, box)).moveTo(box.x, box.y);
}

double RainStage::viewLeft() const {
    return main.visibleArea().left();
}

double RainStage::viewRight() const {
    return main.visibleArea().right();
}

void RainStage::letFall(Amatsubu& drop) {
    drop.play_loop();
    const Rect box = drop.bounds(*this);
    if (box.top() > AMATSUBU_AREA_BOTTOM || box.right() < viewLeft() || box.left() > viewRight()) drop._del();
    if (MyFuncs::hitTestPointAlpha(sh.find("_in.kasa_mc"), {box.left(), box.bottom()}, this)) drop._del();

    // The box is centred on the hero: with a height of 100, a drop 49 pixels above his position
    // hits and one 50 above does not. It is `isSheltered`, not the umbrella's catch, that spares
    // him.
    const bool onHero = std::abs(drop.x() - sh.x()) < heroWidth_ / 2.0 &&
                        std::abs(drop.y() - sh.y()) < CHARA_SH_ATARI_HEIGHT / 2.0;
    if (onHero && !isSheltered() && !ended()) soak();
}

void RainStage::rainFrom(const Rect& zone) {
    const bool inView = zone.left() < viewRight() && viewLeft() < zone.right();
    // Called even when the cloud is out of view, so that the loop is told when to end.
    loopWhile(SELOOP_Rain, inView, ameFlg);

    for (int attempt = 0; inView && attempt < AME_VOLUME; ++attempt) {
        const auto spare = std::ranges::find_if_not(amatsubuVector, &Amatsubu::_isActive);
        if (spare == amatsubuVector.end()) return;
        const int x = MyUtil::xGetRandom(static_cast<int>(zone.left()), static_cast<int>(zone.right()));
        // A place outside the view uses up its attempt, so a cloud that is partly in view rains
        // less.
        if (x <= viewLeft() || x >= viewRight()) continue;
        (*spare)->moveTo(x, zone.bottom());
        (*spare)->_set();
    }
}

}  // namespace fizzwick
