#include "game/scene/StagePan.h"

#include <cmath>

#include "runtime/draw/View.h"

namespace fizzwick {

namespace {

constexpr double SCREEN_WIDTH = View::STAGE.width;
constexpr double MARGIN = -View::PAINTED.x;
constexpr int SNAP_DISTANCE = 5;

}  // namespace

void StagePan::attach(DisplayObject& stage, const Rect& area) {
    stage_ = &stage;
    inner_ = area.inflated(-MARGIN);
    STAGEMOVE_NO_MIN = static_cast<int>(std::ceil(inner_.left() / SCREEN_WIDTH));
    STAGEMOVE_NO_MAX = static_cast<int>(std::floor(inner_.right() / SCREEN_WIDTH)) - 1;
    hideGuards();
    showButtons();
}

void StagePan::moveTo(int screen) {
    if (screen_ < STAGEMOVE_NO_MIN || screen_ > STAGEMOVE_NO_MAX) return;
    screen_ = screen;
    targetX_ = static_cast<int>(offsetOf(screen));
    moving_ = true;
    leftGuard_.visible = leftGuard_.visible || leftButton_.visible;
    rightGuard_.visible = rightGuard_.visible || rightButton_.visible;
    hideButtons();
}

// The step is taken first, so that a button also brings back a stage that was sent one screen too far.
void StagePan::moveLeft() {
    if (canMoveLeft()) moveTo(--screen_);
}

void StagePan::moveRight() {
    if (canMoveRight()) moveTo(++screen_);
}

void StagePan::lock() {
    locked_ = true;
    hideButtons();
}

void StagePan::unlock() {
    locked_ = false;
    showButtons();
}

void StagePan::step() {
    const double distance = targetX_ - stage_->x();
    if (std::abs(static_cast<int>(distance)) > SNAP_DISTANCE) {
        stage_->setX(stage_->x() + distance / 3);
        stage_->onWholePixels = true;
        return;
    }
    stage_->setX(targetX_);
    stage_->onWholePixels = false;
    moving_ = false;
    hideGuards();
    showButtons();
}

// The end screens meet the edges of the art, which need not be a whole number of screens wide.
double StagePan::offsetOf(int screen) const {
    if (screen == STAGEMOVE_NO_MIN) return -inner_.left();
    if (screen == STAGEMOVE_NO_MAX) return SCREEN_WIDTH - inner_.right();
    return -SCREEN_WIDTH * screen;
}

void StagePan::showButtons() {
    leftButton_.visible = canMoveLeft();
    rightButton_.visible = canMoveRight();
    // A button shown again, as by an unlock during a pan, takes its taps itself.
    if (leftButton_.visible) leftGuard_.hide();
    if (rightButton_.visible) rightGuard_.hide();
}

void StagePan::hideGuards() {
    leftGuard_.hide();
    rightGuard_.hide();
}

void StagePan::hideButtons() {
    leftButton_.hide();
    rightButton_.hide();
}

}  // namespace fizzwick
