/*
 * Wires the menu's buttons to the scene and fixes the layout once, in _init, by platform and ad
 * availability.
 */
#include "game/popups/MenuPop.h"

#include "framework/Main.h"
#include "framework/MyClickManager.h"
#include "framework/sound/SoundMaster.h"
#include "game/GameScene.h"
#include "runtime/Runtime.h"
#include "services/AdmobAdvert.h"

namespace fizzwick {

MenuPop::MenuPop(Main& application, GameScene& host)
    : FramePopUp(application, host, "MenuPop", ActiveUntil::Closed), game_(host) {}

void MenuPop::_init() {
    // These references are local, and the listeners below capture only this, so no listener
    // depends on them after _init returns.
    Clip& retry_btn = _in.child("retry_btn");
    Clip& hint_btn = _in.child("hint_btn");
    Clip& share_btn = _in.child("share_btn");

    closeOnTap(_in.child("close_btn"));
    onTapWhileOpen(_in.child("select_btn"), [this] {
        click();
        game_.toTitleScene();
    });
    onTapWhileOpen(retry_btn, [this] {
        click();
        game_.showIntersitialOnRetry();
    });
    main.myClickManager->addEventListener(hint_btn, [this] {
        click();
        game_.openFirstHint();
    });
    main.myClickManager->addEventListener(share_btn, [this] { click(); });

    const DeviceFacts& device = runtime().facts();
    share_btn.visible = !device.isAndroid();
    // Off Android the hint button stays, whatever hasAd answers. On Android without ads it goes,
    // and retry, now without it, moves to x 0.
    if (device.isAndroid() && !AdmobAdvert::hasAd()) {
        hint_btn.hide();
        retry_btn.setX(0);
    }
}

void MenuPop::click() const {
    main.soundMaster->playSE(SoundMaster::SE_Click);
}

}  // namespace fizzwick
