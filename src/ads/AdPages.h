#pragma once

#include <string>

namespace fizzwick {

/// The runtime's version, which the ad pages are told: the number that ends the app descriptor's namespace,
/// or 0.
int airVer();

/// The address with a random key added, against caches.
std::string uncachedUrl(const std::string& url);
/// The address as it was before that.
std::string baseOfUrl(const std::string& url);

/// The page that runs the video ad network's script for one unit. It is empty, so that loading it fails, on
/// Android and when the settings name no script.
std::string adTemplate(const std::string& unitId);

/// Opens an address that a page asked for in the browser, if it is one of the web.
void openFromPage(const std::string& url);

}  // namespace fizzwick
