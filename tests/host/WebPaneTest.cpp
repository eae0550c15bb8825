#include <gmock/gmock.h>

#include "headless/Headless.h"
#include "host/web/WebPane.h"
#include "runtime/draw/Picture.h"

namespace fizzwick {
namespace {

using web::Verb;

/// A pane on the top left quarter of the stage, and what it passes on to its page.
struct PaneOnStage {
    PaneOnStage() {
        const std::vector<unsigned char> white(4 * 32 * 48, 0xFF);
        pane.showFrame(Picture::fromPixels(white.data(), 32, 48, 4 * 32));
    }

    Headless rig;
    std::vector<std::pair<Verb, Point>> heard;
    WebPane& pane = rig.runtime.stage().add<WebPane>(
        Rect{0, 0, 320, 480}, [this](Verb verb, Point at) { heard.emplace_back(verb, at); });
    Pointer& pointer = rig.runtime.pointer;
};

// The page would otherwise keep the button held: a drag in it would follow the pointer with the button up.
TEST(WebPane, APressEndsInThePageHoweverItEnds) {
    const std::vector<std::pair<std::string, std::function<void(PaneOnStage&)>>> endings{
        {"released on the pane",
         [](PaneOnStage& on) {
             on.pointer.release({100, 120});
         }},
        {"released off the pane",
         [](PaneOnStage& on) {
             on.pointer.move({500, 120});
             on.pointer.release({500, 120});
         }},
        {"taken away", [](PaneOnStage& on) { on.pointer.cancel(); }},
        {"the view put away", [](PaneOnStage& on) { on.pane.letGo(); }},
    };
    for (const auto& [name, ending] : endings) {
        SCOPED_TRACE(name);
        PaneOnStage on;
        on.pointer.press({50, 60});
        on.pointer.move({100, 120});
        ending(on);
        on.pointer.move({120, 140});  // With the button up.
        ASSERT_EQ(on.heard.size(), 4U);
        EXPECT_EQ(on.heard[0], std::pair(Verb::Press, Point{50, 60}));
        EXPECT_EQ(on.heard[2], std::pair(Verb::Release, Point{100, 120}));
        EXPECT_EQ(on.heard[3].first, Verb::Move);
    }
}

}  // namespace
}  // namespace fizzwick
