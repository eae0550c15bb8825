#pragma once

#include <string_view>

#include "framework/popup/PopUpHost.h"
#include "framework/scene/IFScene.h"
#include "framework/util/Glide.h"
#include "menus/PageRow.h"

namespace fizzwick {

class Main;

/// What the title and the data scene share: a row of pages with its arrows and label, a header, and the
/// entrance that eases them all in from beyond the screen's edges.
class PagedScene : public IFScene, public PopUpHost {
public:
    /// Shows the arrows that have a page behind them, and the page's number.
    virtual void _reload();

protected:
    PagedScene(std::string_view symbol, int slideTicks);

    /// Puts a page at the end of the row, under the header and the arrows.
    void addPage(Clip& page);
    /// Call it last in the constructor: the covers lie over everything, pop-ups too.
    void raiseCovers();

    void listenToArrows();
    virtual bool acceptsArrows() const = 0;
    void turnPage(PageRow::Direction direction);

    /// Moves the current page a screen to the right, to ease in from there.
    void pushPageOut();
    /// One tick of the entrance; true once everything has landed.
    bool stepEntrance();
    bool headerLanded() const { return headerGlide_.landed(); }

    Main& main;
    Clip& header_mc = child("header_mc");
    PageRow pages;

private:
    void tapArrow(PageRow::Direction direction);

    Clip& pageNo_mc = child("pageNo_mc");
    Clip& next_btn = child("next_btn");
    Clip& prev_btn = child("prev_btn");
    Glide headerGlide_;
    Glide labelGlide_;
    Glide nextGlide_;
    Glide prevGlide_;
    Glide pageGlide_;
};

}  // namespace fizzwick
