#pragma once

#include <map>
#include <string>

namespace fizzwick {

/// The units of the account at the ad network.
struct AdUnits {
    std::string banner = "banner";
    std::string interstitial = "interstitial-1";
    std::string interstitialL2 = "interstitial-2";
    std::string video = "video-1";
    std::string videoL2 = "video-2";
};

/// The script that fills the web-view ads, and our account with its network.
struct AdScript {
    std::string url;                     ///< Without one, the web-view ads have no page.
    std::string initialiser = "adInit";  ///< Its function that is given the script element.
    std::string request = "adRequest";   ///< Its function that is asked for an ad.
    std::string sign;                    ///< A secret: never log it.
    std::string appId;
    std::string rectangleUnit;
    std::string interstitialUnit;
};

/// What differs between deployments. With these defaults nothing goes out on the network.
struct Settings {
    std::string contentServer;  ///< Host, or scheme and host, of the content server.
    std::string pushServer;
    std::string reviewUrl;     ///< The game's page in the store.
    std::string publisherUrl;  ///< The publisher's other games.
    AdUnits adUnits;
    AdScript adScript;
    std::string outsideAdHost;  ///< Links that contain this stay inside the house pages.

    std::map<std::string, std::string> remoteParameters;
    std::string advertisingId;
    std::string pushToken;
    bool houseAds = false;  ///< Fill the banner and the interstitials with our own pictures.
    bool debugOutput = false;
};

}  // namespace fizzwick
