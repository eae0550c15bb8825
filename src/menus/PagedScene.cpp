#include "menus/PagedScene.h"

#include "framework/Main.h"
#include "framework/MyClickManager.h"
#include "framework/sound/SoundMaster.h"
#include "runtime/display/TextField.h"

namespace fizzwick {

namespace {

constexpr double OFFSTAGE = 200;
constexpr double LABEL_BELOW_SCREEN = 30;

/// Pages lie a screen apart, by what the screen shows: on one wider than the painted area, the display's
/// full width would leave it empty in the middle of a turn.
double pageSpacing(const Main& main) {
    return main.visibleArea().width;
}

/// Moves something down by `dy` and gives where it then is.
Point lowered(DisplayObject& object, double dy) {
    object.moveBy(0, dy);
    return object.position();
}

}  // namespace

// On a tall screen the header keeps to the top edge, and the bottom row goes half the way to the other.
PagedScene::PagedScene(std::string_view symbol, int slideTicks)
    : IFScene(symbol),
      main(Main::getInstance()),
      pages(child("panel_dummy").position(), static_cast<int>(pageSpacing(main)), slideTicks),
      headerGlide_(lowered(header_mc, main.stdY)),
      labelGlide_(lowered(pageNo_mc, -main.stdY / 2.0)),
      nextGlide_(lowered(next_btn, -main.stdY / 2.0)),
      prevGlide_(lowered(prev_btn, -main.stdY / 2.0)),
      pageGlide_(pages.rest()) {
    child("panel_dummy").removeFromParent();
    header_mc.moveBy(0, -OFFSTAGE);
    pageNo_mc.setY(main.stdY + main.displaynHeight + LABEL_BELOW_SCREEN);
    next_btn.moveBy(OFFSTAGE, 0);
    prev_btn.moveBy(-OFFSTAGE, 0);
    pageNo_mc.hide();
    next_btn.hide();
    prev_btn.hide();
}

void PagedScene::addPage(Clip& page) {
    pages.append(page);
    setChildIndex(page, childIndex(header_mc));
}

void PagedScene::raiseCovers() {
    Clip& kakushi_shita = child("kakushi_shita");
    Clip& kakushi_ue = child("kakushi_ue");
    kakushi_shita.moveBy(0, -main.stdY);
    kakushi_ue.moveBy(0, main.stdY);
    addChild(kakushi_shita);
    addChild(kakushi_ue);
}

void PagedScene::_reload() {
    next_btn.visible = pages.has(PageRow::NEXT);
    prev_btn.visible = pages.has(PageRow::PREV);
    pageNo_mc.show();
    pageNo_mc.textField("_text").setText("第" + std::to_string(pages.index() + 1) + "页");
}

void PagedScene::listenToArrows() {
    main.myClickManager->addEventListener(next_btn, [this] { tapArrow(PageRow::NEXT); });
    main.myClickManager->addEventListener(prev_btn, [this] { tapArrow(PageRow::PREV); });
}

void PagedScene::tapArrow(PageRow::Direction direction) {
    if (!acceptsArrows() || !pageGlide_.landed() || pages.moving() || !pages.has(direction)) return;
    main.soundMaster->playSE(SoundMaster::SE_Click);
    turnPage(direction);
}

void PagedScene::turnPage(PageRow::Direction direction) {
    pages.turn(direction);
    _reload();
}

void PagedScene::pushPageOut() {
    pages.current().moveBy(pageSpacing(main), 0);
}

bool PagedScene::stepEntrance() {
    headerGlide_.step(header_mc);
    labelGlide_.step(pageNo_mc);
    nextGlide_.step(next_btn);
    prevGlide_.step(prev_btn);
    if (!pageGlide_.landed()) pages.current().show();
    pageGlide_.step(pages.current());
    return headerGlide_.landed() && labelGlide_.landed() && nextGlide_.landed() && prevGlide_.landed() &&
           pageGlide_.landed();
}

}  // namespace fizzwick
