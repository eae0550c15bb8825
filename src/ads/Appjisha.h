#pragma once

#include <string>

#include "ads/HouseOverlay.h"
#include "ads/HouseView.h"
#include "runtime/draw/Picture.h"

namespace fizzwick {

class Main;

/// The house app wall: the maker's page of other games, over nearly all of the screen. It stays open until
/// closed, even if its page fails.
class Appjisha final : public HouseOverlay {
public:
    Appjisha(Main& main, const std::string& domain, int appID, const std::string& vNo, PicturePtr background,
             PicturePtr closeButton, PicturePtr title);

    AdAppJisha adZengamen;

    void _start();
    void call_stop(int code);

private:
    Main& oya;
    Connection closePressed_;
};

}  // namespace fizzwick
