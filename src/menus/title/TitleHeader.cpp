/*
 * Connects the bar's buttons to their actions and places them by platform and saved progress.
 * _reload works out whether the bubble is due but leaves it hidden; onLanded shows it once the bar
 * has arrived.
 */
#include "menus/title/TitleHeader.h"

#include "ads/AdManager.h"
#include "framework/Main.h"
#include "framework/MyClickManager.h"
#include "framework/data/StatusManager.h"
#include "framework/sound/SoundMaster.h"
#include "framework/sound/SoundSwitch.h"
#include "framework/util/MyUtil.h"
#include "menus/title/TitleScene.h"
#include "runtime/Runtime.h"

namespace fizzwick {

namespace {

constexpr const char* FOLLOW_OBJECT = "vorlux_follow";
constexpr const char* FOLLOW_KEY = "follow";

// The buttons' left edges.
constexpr double FOLLOW_X = 227;
constexpr double FOLLOW_X_BESIDE_DATA = 133;
constexpr double DATA_X = 277;
constexpr double ANDROID_DATA_X = 432;
constexpr double ANDROID_SOUND_X = 531;

}  // namespace

TitleHeader::TitleHeader(Clip& bar, Main& application, TitleScene& scene)
    : main(application), scene_(scene), bar_(bar) {
    makeSoundSwitch(sound_btn, main);
    MyClickManager& touches = *main.myClickManager;
    touches.addEventListener(jisha_btn, [this] { _jisha_btn(); });
    touches.addEventListener(data_btn, [this] { _data_btn(); });
    // The bubble is a second way in, with the same effect as the button it points to.
    touches.addEventListener(data_fkds, [this] { _data_btn(); });
    touches.addEventListener(follow_me, [this] { _follow_me(); });
    _reload();
}

bool TitleHeader::followWasTapped() {
    // Only the presence of the key counts, not its value; _follow_me writes it.
    return runtime().storedObject(FOLLOW_OBJECT).contains(FOLLOW_KEY);
}

void TitleHeader::_reload() {
    const bool android = runtime().facts().isAndroid();
    const bool dataReleased = main.stm->isReleasedDataScene();

    data_btn.visible = dataReleased;
    data_btn.setX(android ? ANDROID_DATA_X : DATA_X);
    // Due while the collection is open to the player but has not been entered: DataScene sets the
    // flag when it starts.
    show_data_fkds_ = dataReleased && !main.stm->dataSceneInitFlg();
    data_fkds.setX(data_btn.x());
    // The timeline is started before the clip is hidden, so onLanded has only to change its
    // visibility.
    if (show_data_fkds_) data_fkds.gotoAndPlay(2);
    data_fkds.hide();

    // With the data button at 277, follow moves left from 227 to 133 to make room.
    follow_me.setX(dataReleased ? FOLLOW_X_BESIDE_DATA : FOLLOW_X);
    follow_me.visible = !android;
    jisha_btn.visible = !android;
    tips.visible = !android && main.adManager->showTips;
    // Elsewhere the sound button keeps the place it has in the clip.
    if (android) sound_btn.setX(ANDROID_SOUND_X);
}

void TitleHeader::_data_btn() {
    if (scene_.isDisplayPending()) return;
    main.soundMaster->playSE(SoundMaster::SE_Select);
    scene_.toDataScene();
}

void TitleHeader::_follow_me() {
    main.soundMaster->playSE(SoundMaster::SE_Click);
    scene_.openFollowMePop();
    StoredObject& stored = runtime().storedObject(FOLLOW_OBJECT);
    // showFollowUs looks for this mark, so a player who came here unprompted is not offered the
    // prompt later.
    stored.set(FOLLOW_KEY, 1);
    stored.flush();
}

void TitleHeader::_jisha_btn() {
    main.soundMaster->playSE(SoundMaster::SE_Click);
    MyUtil::webOpen(runtime().settings.publisherUrl);
    tips.hide();
    main.adManager->saveTips();
}

}  // namespace fizzwick
