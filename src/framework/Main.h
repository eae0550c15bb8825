#pragma once

#include <memory>
#include <string>

#include "framework/MainShori.h"
#include "runtime/Runtime.h"
#include "runtime/display/Clip.h"
#include "runtime/draw/View.h"

namespace fizzwick {

class Ad;
class AdManager;
class BitmapDataMaster;
class MyClickManager;
class MyDB;
class MySqlLite;
class MyTweet;
class OneSQL;
class OutsideServices;
class Pro;
class SceneController;
class SoundMaster;
class StatusManager;
class VideoRewardsPlus;

/// The application object: the root clip, and the owner of every service and of all that lasts for a run.
/// Services are pointers (`main.soundMaster->playSE(...)`) that are never null once it is built; include the
/// header of each one you use. Its constructor and destructor know every layer, so they live in src/app.
class Main final : public Clip {
public:
    // The window draws by the same measures, in fractions of a unit where the game keeps whole ones.
    static constexpr int DEFALT_FPS = Runtime::DEFAULT_TICK_RATE;
    static constexpr int stageWidth = static_cast<int>(View::STAGE.width);
    static constexpr int stageHeight = static_cast<int>(View::STAGE.height);
    static constexpr int STAGE_WIDTH_MAX = static_cast<int>(View::PAINTED.width);
    static constexpr int STAGE_HEIGHT_MAX = static_cast<int>(View::PAINTED.height);
    static constexpr int STDX_MAX = static_cast<int>(View::PAINTED.x);
    static constexpr int STDY_MAX = static_cast<int>(View::PAINTED.y);

    /// Builds the services; `startGame` is the way to get one.
    Main();
    ~Main() override;

    /// Good from the first step of the constructor to the last of the destructor.
    static Main& getInstance();
    static bool exists() { return instance_ != nullptr; }

    /// The deferred set-up: loads the tables, the progress and the sound switch.
    void _start();
    /// Writes a progress change or a sound switch that is still waiting for the per-tick loop.
    void savePending();
    void attachLoop();
    void detachLoop() { loop_.disconnect(); }

    // What the house ads report.
    void call_zengamen_ok() {}
    void call_zengamen_ng() const;
    void call_zengamen_stop(int code) const;
    void call_appJisha_stop(int code) const;

private:
    /// Makes `getInstance` answer for as long as any other member lives.
    struct Enrolment final {
        explicit Enrolment(Main& main);
        ~Enrolment();
        Enrolment(const Enrolment&) = delete;
        Enrolment& operator=(const Enrolment&) = delete;
    };
    Enrolment enrolment_{*this};

public:
    const std::string domain;
    const int appID = 114;
    const std::string appName = "Fizzwick";
    static inline const std::string appPrefix = "quarn";  ///< Also names the save files.
    const std::string vNo = "1.4.0";
    const std::string push_domain;
    const std::string push_client_id = "1";
    const std::string push_app_id = "qv-" + appPrefix;

    // The size of the screen in the stage's units, and where its left and top edges would lie on the stage,
    // never beyond -100. Edge-bound things are placed by these.
    int displayWidth = stageWidth;
    int displaynHeight = stageHeight;
    int stdX = 0;
    int stdY = 0;
    /// What the screen shows of the stage: on a screen wider or taller than the layout's largest area, the
    /// fields above reach past what is painted.
    Rect visibleArea() const;
    int fps = DEFALT_FPS;

    bool chudanFlg = false;   ///< Suspended.
    bool show_cross = false;  ///< This is not the first launch.
    bool startTitleFlg = false;
    int lastPlayStageNo = -1;
    bool soundNGFlg = false;  ///< The player has switched the sound off.
    bool soSaveFlg = false;   ///< Set it with `soundNGFlg`, and the switch gets saved.
    bool canUseVideo = false;
    MainShori shori{*this};

    // Each service may use those above it until it dies.
    std::unique_ptr<OneSQL> oneSQL;
    MySqlLite* so = nullptr;  ///< The settings store.
    std::unique_ptr<MyDB> myDB;
    std::unique_ptr<MyClickManager> myClickManager;
    std::unique_ptr<Pro> pro;
    std::unique_ptr<StatusManager> stm;
    std::unique_ptr<SoundMaster> soundMaster;
    std::unique_ptr<BitmapDataMaster> bitmapDataMaster;
    std::shared_ptr<AdManager> adManager;
    Ad* ad_rectan600 = nullptr;  ///< The ad manager owns it.
    std::shared_ptr<MyTweet> myTW;
    std::shared_ptr<VideoRewardsPlus> videoRewards;
    std::unique_ptr<OutsideServices> outside;  ///< The ads and push, as the framework sees them.
    std::unique_ptr<SceneController> sceneController;

private:
    void listenToRuntime();
    void markLaunch();
    void markFirstStart() const;
    void play_loop();
    void saveSoundSwitch();

    static inline Main* instance_ = nullptr;

    int soSaveCnt_ = 0;
    Connection loop_;
    Connection activated_;
    Connection deactivated_;
    Connection exiting_;
};

}  // namespace fizzwick
