/*
 * Gives four panels two different random pictures in alternation and scrolls them up. After one
 * period the strip jumps back to its start, where the same pictures stand.
 */
#include "menus/title/TitleBackground.h"

#include "framework/Main.h"
#include "framework/util/MyUtil.h"
#include "runtime/display/Shape.h"

namespace fizzwick {

TitleBackground::TitleBackground(Clip& haikei, const Main& main)
    : haikei_(haikei), top_(main.stdY), period_(haikei.child("panel2").y()) {
    const int pictures = haikei.child("panel0").totalFrames();
    const int first = MyUtil::xGetRandom(1, pictures);
    int second = MyUtil::xGetRandom(1, pictures - 1);
    // Drawing from one fewer and stepping over the first keeps the two different: with 5 pictures
    // and first 3, a draw of 3 becomes 4.
    if (second >= first) ++second;
    for (const char* panel : {"panel0", "panel2"}) haikei.child(panel).gotoAndStop(first);
    for (const char* panel : {"panel1", "panel3"}) haikei.child(panel).gotoAndStop(second);

    haikei.setY(top_);
    // The visible area is cut to whole units, so the screen may show a sliver more.
    haikei.mask = std::make_shared<Shape>(main.visibleArea().inflated(1));
}

void TitleBackground::scroll(int pixels) {
    const double y = haikei_.y() - pixels;
    haikei_.setY(y + period_ <= top_ ? top_ : y);
}

}  // namespace fizzwick
