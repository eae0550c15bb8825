#pragma once

#include <string>

#include "ads/HouseOverlay.h"
#include "ads/HouseView.h"
#include "runtime/Timer.h"

namespace fizzwick {

class Main;

/// The house full-screen ad: one of the maker's pages over a dimmed screen. A page that is slow is given up
/// for this start, one that fails for the whole run.
class Zengamen final : public HouseOverlay {
public:
    /// `kind` picks the background: the first for 0 and 1, else the second.
    Zengamen(Main& main, const std::string& domain, int appID, const std::string& vNo, int kind = 1);

    AdZengamen adZengamen;

    void set_alpha(double dimAlpha = 0.6) { mememe.alpha = dimAlpha; }
    void _start();
    void call_zengamen_stop(int code);

private:
    void _complete();
    void _error();
    void giveUp();
    void close();

    Main& oya;
    Clip& haikei = child("haikei");
    Clip& mememe = child("mememe");
    Timer timer;
    Connection closePressed_;
};

}  // namespace fizzwick
