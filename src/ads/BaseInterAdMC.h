#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "ads/Ad.h"
#include "runtime/display/Clip.h"

namespace fizzwick {

/// The web interstitial: an overlay that shows an ad page on return to the app or after idle time. It
/// alternates between two slots, so that one can load while the other holds a page.
class BaseInterAdMC : public Clip {
public:
    Ad* ad = nullptr;  ///< The slot of the current or last display.
    bool dispFlg = false;

    void setHouchiOn(bool on);
    bool getHouchiOn() const { return houchiOn; }
    void setChudanFukkiOn(bool on) { chudanFukkiOn = on; }
    bool getChudanFukkiOn() const { return chudanFukkiOn; }

    void setHouchiDispSec(int seconds);

    /// Restarts every count that leads to a display.
    void clear();
    /// Reloads the older slot, unless one was reloaded lately.
    void ad_reload();

    // Both answer whether the overlay shows; in review mode it does not.
    bool _start();
    bool _start_houchi();
    /// Hides without resuming anything.
    void _stop();
    void _stop_and_ad_active();

protected:
    /// With `html`, the slots show that text instead of the address.
    BaseInterAdMC(std::string_view symbol, Main& main, AdManager& adManager, std::string url,
                  std::optional<std::string> html);

    void _ini(Clip& placeholder, Clip& closeButton);
    /// The moment to show the art that suits the kind of display.
    virtual void onDisplay(bool idle) = 0;

private:
    std::unique_ptr<Ad> makeSlot() const;
    void tick();
    void chooseSlot();
    void open();
    void _tap();

    Main& main;
    AdManager& adManager;
    const std::string url;
    const std::optional<std::string> url_html;
    std::unique_ptr<Ad> ad1;
    std::unique_ptr<Ad> ad2;
    Clip* placeholder_ = nullptr;
    Clip* closeButton_ = nullptr;

    bool houtiDisp = false;  ///< The current display came of idle time.
    bool houchiOn = true;
    bool chudanFukkiOn = true;
    int houchiFPSCntNow = 0;  ///< Ticks without a touch.
    int houchiFPSCntMax = 0;  ///< 0 for no idle display.
    int adChangeCntNow = 0;   ///< Ticks since a slot was reloaded.
    int adChangeCntMax = 0;

    Connection ticked_;
    Connection pressed_;
    Connection moved_;
};

}  // namespace fizzwick
