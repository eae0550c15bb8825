/*
 * Dresses a button clip for its stage and takes it from locked to unlocked. The constructor leaves
 * it darkened under its lock; unlock lifts both, either directly or at the end of a flip that
 * stepFlip advances by a tick per call. The clip is held by reference and changed in place, so it
 * has to outlive this object.
 */
#include "menus/title/StageButton.h"

#include <array>
#include <cmath>

#include "framework/BitmapDataMaster.h"
#include "framework/Main.h"
#include "framework/data/Pro.h"
#include "framework/util/MyFuncs.h"
#include "popups/Pictures.h"
#include "runtime/display/TextField.h"

namespace fizzwick {

namespace {

constexpr double LOCKED_LIGHTNESS = -0.5;
constexpr int BUTTON_KAITEN_CNT_MAX = 24;
// Widths of one full turn: narrowing, mirrored while negative, full width reversed at -1.0, then
// back again.
constexpr std::array SCALEX_ARRAY{1.0, 0.5, 0.2, -0.2, -0.5, -1.0, -0.5, -0.2, 0.2, 0.5};

/// One stage's name is shortened on its button.
std::string labelOf(int stageNo, const Pro& pro) {
    constexpr int SHORTENED_STAGE = 15;
    constexpr std::string_view LEFT_OUT = "Vosk";
    std::string name = pro.getStageName(stageNo);
    const std::size_t at = name.find(LEFT_OUT);
    // The search result is checked because erasing at npos would throw; a name without the text
    // stays whole.
    if (stageNo == SHORTENED_STAGE && at != std::string::npos) name.erase(at, LEFT_OUT.size());
    return name;
}

}  // namespace

StageButton::StageButton(Clip& button, int stageNo, const Main& main) : button_(button), stageNo_(stageNo) {
    button.name = "stage" + std::to_string(stageNo);
    // Stages count from zero inside and from one on the button, so stage 0 reads 1.
    button.textField("stageNo_mc._text").setText(std::to_string(stageNo + 1));
    writeName(labelOf(stageNo, *main.pro));
    addCentred(button.child("icon"),
               main.bitmapDataMaster->getStageIcon(main.pro->transrateStageCustomNo(stageNo)));
    button.child("clear_mc").hide();
    MyFuncs::setLightness(button.colorTransform, LOCKED_LIGHTNESS);
}

// The label's band is stretched to the text, and its pointed tip follows.
void StageButton::writeName(const std::string& name) {
    const Clip& label = button_.child("stageTitle_mc");
    TextField& text = label.textField("_text");
    text.setText(name);
    Clip& haikei = label.child("haikei");
    // A text 120 wide over a band 80 wide gives a scale of 1.5.
    haikei.setScaleX(text.width() / haikei.bounds().width);
    label.child("tip").setX(text.width());
}

void StageButton::unlock() {
    button_.colorTransform = {};
    button_.child("lock_mc").hide();
}

void StageButton::setSelected(bool selected) {
    // Clears whatever scale the pulse left, on the button losing the selection as well.
    button_.setScale(1);
    button_.child("stageTitle_mc").visible = selected;
    button_.child("waku_mc").visible = selected;
    // Adding it to its parent again brings it to the front.
    if (selected) button_.parent()->addChild(button_);
}

void StageButton::showStamp() {
    button_.child("clear_mc").show();
}

void StageButton::playStamp() {
    button_.child("clear_mc").gotoAndPlay(2);
}

// While it flips, it is drawn from the bitmaps it has, not from new ones for every width it passes through.
void StageButton::startFlip() {
    flipCnt_ = 0;
    button_.smooth = true;
}

bool StageButton::stepFlip() {
    // An empty counter means no flip; zero is a flip that has begun but not moved.
    if (!flipCnt_) return false;
    if (*flipCnt_ < BUTTON_KAITEN_CNT_MAX) {
        ++*flipCnt_;
        // The count is raised first, so the flip starts at 0.5. It runs to 24, two turns and four
        // steps more, ending on entry 4, which is -0.5; the next call therefore sets the full
        // width itself.
        button_.setScaleX(SCALEX_ARRAY.at(static_cast<std::size_t>(*flipCnt_) % SCALEX_ARRAY.size()));
        return false;
    }
    flipCnt_.reset();
    button_.smooth = false;
    button_.setScaleX(1);
    unlock();
    return true;
}

Point StageButton::sparklePoint(const Clip& scene) const {
    constexpr double INSET = 0.2;
    const Rect box = button_.child("_in").bounds(scene);
    // For a box from x 100 to 150 and y 200 to 250, this gives (140, 210). Fractions are cut off.
    return {std::trunc(box.right() - INSET * box.width), std::trunc(box.top() + INSET * box.height)};
}

}  // namespace fizzwick
