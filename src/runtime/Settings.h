#pragma once

#include <map>
#include <string>

namespace fizzwick {

/// What differs between deployments. With these defaults nothing goes out on the network.
struct Settings {
    std::string contentServer;  ///< Host, or scheme and host, of the content server.
    std::string pushServer;
    std::string reviewUrl;     ///< The game's page in the store.
    std::string publisherUrl;  ///< The publisher's other games.
    std::map<std::string, std::string> remoteParameters;
    std::string advertisingId;
    std::string pushToken;
    bool houseAds = false;  ///< Fill the banner and the interstitials with our own pictures.
    bool debugOutput = false;
};

}  // namespace fizzwick
