/*
 * Slides a row of pages sideways, with the current one at the rest position. `turn` only chooses
 * the new page and restarts the count; each `step` then moves the pages by one tick, until one
 * step settles them all in their exact places.
 */
#include "menus/PageRow.h"

#include <cstdlib>

#include "runtime/display/DisplayObject.h"

namespace fizzwick {

PageRow::PageRow(Point rest, int spacing, int movingTicks)
    : rest_(rest), spacing_(spacing), movingTicks_(movingTicks) {}

void PageRow::append(DisplayObject& page) {
    page.moveTo(rest_.x + spacing_ * static_cast<int>(pages_.size()), rest_.y);
    page.hide();
    pages_.push_back(&page);
    foresee();
}

void PageRow::setIndex(int index) {
    index_ = index;
    foresee();
}

void PageRow::turn(Direction direction) {
    index_ += direction;
    direction_ = direction;
    moveCnt_ = 0;
    foresee();
}

bool PageRow::step() {
    // The settling step is the one that returns true; once the count has passed the moving ticks,
    // nothing more happens.
    if (moveCnt_ > movingTicks_) return false;
    const bool settling = !moving();
    if (settling) {
        settle();
    } else {
        move();
    }
    ++moveCnt_;
    return settling;
}

void PageRow::foresee() {
    for (int at = 0; at < std::ssize(pages_); ++at)
        pages_[static_cast<std::size_t>(at)]->foreseen = std::abs(at - index_) <= 1;
}

DisplayObject* PageRow::pageAt(int index) const {
    return index >= 0 && index < std::ssize(pages_) ? pages_[static_cast<std::size_t>(index)] : nullptr;
}

void PageRow::move() {
    if (moveCnt_ == 0) {
        current().setX(rest_.x + direction_ * spacing_);
        current().show();
    }
    // The page two back is still on screen when one turn follows another before it has settled.
    const int speed = -direction_ * (spacing_ / movingTicks_);
    for (int ahead = -2; ahead <= 1; ++ahead) {
        if (DisplayObject* page = pageAt(index_ + ahead * direction_)) page->moveBy(speed, 0);
    }
}

void PageRow::settle() {
    // Offsets count from the current page: with index 2 the first page gets -2, and the third gets
    // 0 and alone is visible.
    int offset = -index_;
    for (DisplayObject* page : pages_) {
        page->setX(rest_.x + spacing_ * offset);
        page->visible = offset == 0;
        ++offset;
    }
}

}  // namespace fizzwick
