#pragma once

namespace fizzwick {

class Main;

/// Fits the screen at start, and suspends, resumes and ends the application. Reached as `main.shori`.
class MainShori final {
public:
    explicit MainShori(Main& main) : main_(main) {}

    bool isPlayingVideo = false;
    bool fukkiVideo = false;  ///< A video has just ended: the next resume restores the two switches below.
    // The web interstitial's resume and idle switches, kept here while a video or an interstitial shows.
    bool chudanFukkiOn = true;
    bool houchiOn = true;

    void _constract();
    /// Nothing happens while the application is suspended already.
    void _chudan();
    /// Also called when a full-screen ad closes, whether or not the application was suspended for it.
    void _active();
    void _exit();

private:
    void resumeAds();
    void saveForLeaving();

    Main& main_;
};

}  // namespace fizzwick
