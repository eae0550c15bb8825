/*
 * Hands the placeholder and close button of its own symbol to the base class's `_ini`.
 */
#include "ads/InterAdMC.h"

namespace fizzwick {

InterAdMC::InterAdMC(Main& main, AdManager& adManager, std::string url, std::optional<std::string> html)
    : BaseInterAdMC("InterAdMC", main, adManager, std::move(url), std::move(html)) {
    _ini(child("ad_dummy"), child("close_btn"));
}

}  // namespace fizzwick
