// How the application object is put together and taken apart: the one place that knows every service.

#include "ads/AdManager.h"
#include "ads/VideoRewardsPlus.h"
#include "app/AdsAndPush.h"
#include "app/Scenes.h"
#include "framework/BitmapDataMaster.h"
#include "framework/Main.h"
#include "framework/MyClickManager.h"
#include "framework/MyDB.h"
#include "framework/data/Pro.h"
#include "framework/data/StatusManager.h"
#include "framework/scene/SceneController.h"
#include "framework/sound/SoundMaster.h"
#include "framework/storage/OneSQL.h"
#include "runtime/Runtime.h"
#include "runtime/assets/Library.h"
#include "runtime/input/TapButton.h"
#include "services/MyTweet.h"

namespace fizzwick {
namespace {

void setUpAds(Main& main) {
    main.adManager = std::make_shared<AdManager>(main, main.domain, main.appID, main.appPrefix, main.vNo);
    AdManager& ads = *main.adManager;
    ads.useJishaZengamen();
    ads.useJishaWall(Picture::fromSymbol("JishaBackground"), Picture::fromSymbol("JishaCloseBtn"),
                     Picture::fromSymbol("JishaTitle"));
    ads.useInterAdMC();
    ads.interAdMC->setHouchiDispSec(60);
    const bool showsUnasked = !runtime().facts().isAndroid();
    main.outside->setInterstitialDisplays(showsUnasked, showsUnasked);
    main.ad_rectan600 = &ads.addRectangle(600);
}

void setUpScenes(Main& main) {
    main.sceneController = std::make_unique<SceneController>(main);
    SceneController& scenes = *main.sceneController;
    scenes.set_fps_ok_per(70);
    scenes.set_fps_ok_sec(1);
    // Less is asked of the first change, which has the loading to do.
    scenes.onetime_set_fps_ok_per(60);
    scenes.onetime_set_fps_ok_sec(0.5);
    registerScenes(main);
}

}  // namespace

Main::Main() : domain(runtime().settings.contentServer), push_domain(runtime().settings.pushServer) {
    oneSQL = std::make_unique<OneSQL>(appPrefix, runtime().library.root(), *this);
    so = &oneSQL->getLocal(appPrefix);
    shori._constract();
    listenToRuntime();
    markLaunch();

    outside = std::make_unique<AdsAndPush>(*this);
    setUpAds(*this);
    setUpScenes(*this);

    myDB = std::make_unique<MyDB>();
    myTW = std::make_shared<MyTweet>(domain, appName, appPrefix);
    myClickManager = std::make_unique<MyClickManager>(TapButton::PRESSED_BRIGHTNESS);
    pro = std::make_unique<Pro>(runtime().library);
    stm = std::make_unique<StatusManager>(oneSQL->getLocal(StatusManager::SO_NAME), *pro);
    // Read as the sound switch reads it, so that an odd stored value cannot show off and still sound.
    soundMaster = std::make_unique<SoundMaster>(so->number("soundNg") != 0);
    bitmapDataMaster = std::make_unique<BitmapDataMaster>(*pro);
    videoRewards = std::make_shared<VideoRewardsPlus>(*this, *adManager);
    canUseVideo = videoRewards->create();

    markFirstStart();
    if (so->number("install") == 0) {
        myDB->_install(domain, appPrefix, *so,
                       runtime().facts().isIos() ? MyDB::SYSTEM_IOS : MyDB::SYSTEM_OTHER);
    }
    attachLoop();
}

Main::~Main() {
    // Whatever is on screen may use the services until it is gone.
    removeAllChildren();
    sceneController.reset();
    runtime().sweep();
}

}  // namespace fizzwick
