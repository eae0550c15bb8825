/*
 * Holds the one running instance, loads its data and carries changes to the settings store. The
 * per-tick loop and savePending both end in saveSoundSwitch, which writes only while soSaveFlg is
 * set. The runtime's activation, deactivation and exit signals are passed on to shori.
 */
#include "framework/Main.h"

#include <stdexcept>
#include <utility>

#include "framework/OutsideServices.h"
#include "framework/data/Pro.h"
#include "framework/data/StatusManager.h"
#include "framework/storage/MySqlLite.h"
#include "runtime/Runtime.h"

namespace fizzwick {
namespace {

constexpr int SO_SAVE_CNT_MAX = 24;

}  // namespace

Main::Enrolment::Enrolment(Main& main) {
    // A second Main fails here before instance_ changes. A constructor that throws gets no
    // destructor call, so the first one stays registered.
    if (exists()) throw std::logic_error("the game is running already");
    instance_ = &main;
}

Main::Enrolment::~Enrolment() {
    instance_ = nullptr;
}

Main& Main::getInstance() {
    if (!exists()) throw std::logic_error("the game has not been started");
    return *instance_;
}

void Main::_start() {
    pro->_init();
    stm->_init();
    soundNGFlg = so->number("soundNg") != 0;
}

Rect Main::visibleArea() const {
    const Rect largest{STDX_MAX, STDY_MAX, STAGE_WIDTH_MAX, STAGE_HEIGHT_MAX};
    return Rect{double(stdX), double(stdY), double(displayWidth), double(displaynHeight)}.intersected(
        largest);
}

void Main::savePending() {
    stm->play_loop();
    saveSoundSwitch();
}

void Main::attachLoop() {
    if (!loop_) loop_ = runtime().ticked.connect([this] { play_loop(); });
}

void Main::call_zengamen_ng() const {
    outside->resumeWebAds();
}

void Main::call_zengamen_stop(int /*code*/) const {
    outside->resumeWebAds();
}

void Main::call_appJisha_stop(int /*code*/) const {
    outside->resumeWebAds();
}

void Main::listenToRuntime() {
    activated_ = runtime().activated.connect([this] {
        // Unlike _chudan, _active does not check for a suspension itself, so the test is made
        // here.
        if (chudanFlg) shori._active();
    });
    deactivated_ = runtime().deactivated.connect([this] { shori._chudan(); });
    exiting_ = runtime().exiting.connect([this] { shori._exit(); });
}

void Main::markLaunch() {
    StoredObject& mark = runtime().storedObject("vorlux_first_launch_cross");
    // Read before the mark is written: the first launch finds no 1 and leaves show_cross false,
    // the second finds it.
    show_cross = mark.number("first_launch") == 1;
    if (show_cross) return;
    mark.set("first_launch", 1);
    mark.flush();
}

void Main::markFirstStart() const {
    if (so->number("ini") != 0) return;
    so->data["ini"] = 1;
    so->data["op"] = 0;
    so->data["ed"] = 0;
    so->flush();
}

// Progress gets its turn on each tick, the sound switch on each 25th: counts 1 to 24 return early,
// and 25 starts the count again.
void Main::play_loop() {
    stm->play_loop();
    // A player who drums on the sound button causes one write a second at most.
    if (++soSaveCnt_ <= SO_SAVE_CNT_MAX) return;
    soSaveCnt_ = 0;
    saveSoundSwitch();
}

void Main::saveSoundSwitch() {
    if (!std::exchange(soSaveFlg, false)) return;
    so->data["soundNg"] = soundNGFlg ? 1 : 0;
    so->flush();
}

}  // namespace fizzwick
