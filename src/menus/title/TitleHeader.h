#pragma once

#include "runtime/display/Clip.h"

namespace fizzwick {

class Main;
class TitleScene;

/// Works the bar at the top of the stage select: sound, the card collection, follow and more games.
class TitleHeader final {
public:
    TitleHeader(Clip& bar, Main& application, TitleScene& scene);

    /// Whether the player has ever opened the follow prompt of their own accord.
    static bool followWasTapped();

    /// Lays the buttons out for the progress and the platform.
    void _reload();
    /// The bar has slid in, so the bubble that points to the collection may show.
    void onLanded() { data_fkds.visible = show_data_fkds_; }

private:
    void _data_btn();
    void _follow_me();
    void _jisha_btn();

    Main& main;
    TitleScene& scene_;
    Clip& bar_;
    Clip& sound_btn = bar_.child("sound_btn");
    Clip& data_btn = bar_.child("data_btn");
    Clip& data_fkds = bar_.child("data_fkds");
    Clip& follow_me = bar_.child("follow_me");
    Clip& jisha_btn = bar_.child("jisha_btn");
    Clip& tips = bar_.child("tips");
    bool show_data_fkds_ = false;
};

}  // namespace fizzwick
