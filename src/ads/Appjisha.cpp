/*
 * Builds the overlay of the house app wall, fits it to the visible area, and opens or closes it on
 * demand. The page's address is put together once, in the constructor, from the app's number, its
 * version and the room left for the page. `_start` puts the overlay on the main object and hands
 * over to the view, which calls back when the page shows or fails. `call_stop` hides both and then
 * tells the main object.
 */
#include "ads/Appjisha.h"

#include "ads/AdPages.h"
#include "framework/Main.h"
#include "runtime/display/Bitmap.h"
#include "runtime/ports/Http.h"

namespace fizzwick {
namespace {

// What the wall's margins and title leave to the page.
constexpr int MARGINS_X = 20;
constexpr int MARGINS_Y = 120;

std::string wallUrl(const Main& main, const std::string& domain, int appID, const std::string& vNo) {
    return serverUrl(domain, "/prof/index_ver3.php",
                     {{"app_id", std::to_string(appID)},
                      {"v_no", vNo},
                      {"width", std::to_string(Main::stageWidth - MARGINS_X)},
                      {"height", std::to_string(int(main.visibleArea().height) - MARGINS_Y)},
                      {"airVer", std::to_string(airVer())}});
}

}  // namespace

Appjisha::Appjisha(Main& main, const std::string& domain, int appID, const std::string& vNo,
                   PicturePtr background, PicturePtr closeButton, PicturePtr title)
    : HouseOverlay("Appjisha"),
      adZengamen(wallUrl(main, domain, appID, vNo),
                 {[this] { pageShown(); }, [this] { stat = Stat::Failed; }}),
      oya(main) {
    Clip& close_btn = child("close_btn");
    Clip& moji = child("moji");
    Clip& _in = child("_in");
    child("haikei").add<Bitmap>(std::move(background));
    close_btn.add<Bitmap>(std::move(closeButton));
    moji.add<Bitmap>(std::move(title));

    // Nothing beyond the painted area is ever on screen, so a wider wall would lose its close button.
    const Rect seen = main.visibleArea();
    // Half of what the visible area has beyond the stage moves the parts outwards. If it is 40
    // wider, `dx` is 20: the close button goes 20 to the right, the title and the page frame 20 to
    // the left.
    const double width = seen.width;
    const double height = seen.height;
    const double dx = (width - Main::stageWidth) / 2;
    const double dy = (height - Main::stageHeight) / 2;
    close_btn.moveBy(dx, -dy);
    moji.moveBy(-dx, -dy);
    _in.moveBy(-dx, -dy);

    const Rect page{_in.x(), _in.y() + main.y(), width - MARGINS_X, height - MARGINS_Y};
    _in.setScaleX(page.width / _in.width());
    _in.setScaleY(page.height / _in.height());
    adZengamen._set(page);

    closePressed_ = close_btn.on(PointerType::Press, [this](const PointerEvent&) { call_stop(0); });
}

// A failed load does not bar the next start: `unpark` shows the loading mark again, and the view,
// holding no finished page, loads anew.
void Appjisha::_start() {
    oya.addChild(*this);
    unpark();
    adZengamen._start();
}

void Appjisha::call_stop(int code) {
    park();
    adZengamen._stop();
    oya.call_appJisha_stop(code);
}

}  // namespace fizzwick
