/*
 * Plays a stage to its end with real web views and a local server in the part of the ad network,
 * and judges the ads by the pixels drawn. The server hands out the ad script, the list of links
 * and the page behind one of them. Waiting with `comesTrue` leaves the game's clock still, so the
 * interstitial needs ticks of its own.
 */
#include "ads/AdManager.h"
#include "game/Play.h"
#include "host/CurlHttp.h"
#include "web/RealWeb.h"

namespace fizzwick {
namespace {

// Alpha comes first, so 0xFF00C800 is the script's #00C800, fully opaque.
constexpr std::uint32_t RECTANGLE_GREEN = 0xFF00C800;
constexpr std::uint32_t INTERSTITIAL_RED = 0xFFC80000;
constexpr std::uint32_t OFFER_YELLOW = 0xFFFFFF00;

/// An ad network's script. Its ad is two links, one above the other; it reports to the server in a frame.
constexpr const char* AD_SCRIPT = R"(
var account;
function adInit(element) { account = element; }
function adRequest(options) {
  var server = new URL(account.src).origin;
  options.loadedCallback({show: function () {
    var style = 'display:block;height:250px;background:' + (options.unitid == 'rect' ? '#00C800' : '#C80000');
    document.getElementById(options.placeholderid).innerHTML =
        `<a style="${style}" href="${server}/offer"></a><a style="${style}" href="https://shop.test/buy" target="_blank"></a>`;
    setTimeout(function () {
      var frame = document.createElement('iframe');
      frame.hidden = true;
      frame.src = server + '/seen?sign=' + encodeURIComponent(account.getAttribute('sign'));
      document.body.appendChild(frame);
    }, 300);
  }});
})";

TEST_F(RealWeb, TheAdsShowInPlayAndTheirLinksGoWhereTheListSays) {
    serve("/ad.js", AD_SCRIPT, "text/javascript");
    serve("/api_v1/ad_ng_list.php", "/offer\r\n", "text/plain");
    serve("/offer", "<title>Offer</title><body style='background:#FFFF00'>");
    serve("/seen", "");

    // Both are handed to the game as pointers, so they are declared before `play` and outlive it.
    CurlHttp http;
    RemoteWebViews views(1.5);
    HeadlessOptions options{.http = &http, .webViews = &views};
    options.settings.contentServer = url("");
    options.settings.adScript = {
        .url = url("/ad.js"), .sign = "<\"&", .rectangleUnit = "rect", .interstitialUnit = "full"};
    Play play(options);
    const AdManager& ads = *play.main.adManager;
    const auto comesToShow = [&](Point at, std::uint32_t color) {
        return comesTrue(
            [&] { return play.rig.draw().pixel(static_cast<int>(at.x), static_cast<int>(at.y)) == color; });
    };
    ASSERT_TRUE(comesTrue([&] { return !ads.adNG.get_ng_list().empty(); }));

    play.begin();
    play.stage().EVENT_CLEAR.emit();
    ASSERT_TRUE(comesTrue([&] { return ads.sinsaCheck(); }));
    play.awaitOpen(play.pops().clear);
    const Rect slot = play.pops().clear.child("ad_dummy").globalBounds();
    // Opposite corners, a little inside the slot: the first lies on the upper link, the second on
    // the lower one.
    const Point upperLink{slot.left() + 2, slot.top() + 2};
    const Point lowerLink{slot.right() - 3, slot.bottom() - 3};
    EXPECT_TRUE(comesToShow(upperLink, RECTANGLE_GREEN));
    EXPECT_TRUE(comesToShow(lowerLink, RECTANGLE_GREEN));
    // The sign `<"&` has to pass through the page's markup unharmed; encoded, it is %3C%22%26.
    EXPECT_TRUE(comesTrue([&] { return wasAsked("/seen?sign=%3C%22%26"); }));

    // The lower link goes first, because the upper one replaces the ad with the offer page, and
    // both links go with it.
    play.rig.tap(lowerLink);
    EXPECT_TRUE(comesTrue([&] { return !play.rig.device.openedUrls.empty(); }));
    play.rig.tap(upperLink);
    EXPECT_TRUE(comesToShow(lowerLink, OFFER_YELLOW));
    // The offer, which the list names, opened inside the view and so is missing here.
    EXPECT_THAT(play.rig.device.openedUrls, testing::ElementsAre("https://shop.test/buy"));

    for (int tick = 0; tick < 60 * Main::DEFALT_FPS; ++tick) play.rig.runtime.tick();
    EXPECT_TRUE(comesToShow(ads.interAdMC->child("ad_dummy").globalBounds().center(), INTERSTITIAL_RED));
    play.tap(ads.interAdMC->child("close_btn"));
    EXPECT_FALSE(ads.interAdMC->isShown());
    // With the interstitial closed, the rectangle shows again, still on the offer page.
    EXPECT_TRUE(comesToShow(slot.center(), OFFER_YELLOW));
}

}  // namespace
}  // namespace fizzwick
