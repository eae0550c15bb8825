/*
 * Gives the scene typed access to each of its pop-ups, both to open one and to tell, by comparing
 * addresses, which one has just opened or closed. The members are references, so they are bound
 * once at construction, and destroying the struct destroys no pop-up.
 */
#pragma once

#include "game/popups/ClearPop.h"
#include "game/popups/GameoverPop.h"
#include "game/popups/HintPop.h"
#include "game/popups/HowToPlayPop.h"
#include "game/popups/ItemGetPop.h"
#include "game/popups/MenuPop.h"
#include "game/popups/StageTitlePop.h"
#include "game/popups/TicketUseKakuninPop.h"
#include "popups/AdMovieFailPop.h"
#include "popups/AnkeEndPop.h"
#include "popups/AnkePop.h"
#include "popups/CameraPop.h"
#include "popups/CollectionPop.h"
#include "popups/FollowmePop.h"
#include "popups/ReviewPop.h"

namespace fizzwick {

class PopUpStack;

/// The game scene's pop-ups, back to front. In the scene each has its class's name, as in `menuPop`.
struct GamePopUps final {
    GamePopUps(Main& main, GameScene& scene, PopUpStack& stack);

    MenuPop& menu;
    ClearPop& clear;
    GameoverPop& gameover;
    ItemGetPop& itemGet;
    StageTitlePop& stageTitle;
    AdMovieFailPop& adMovieFail;
    HintPop& hint;
    TicketUseKakuninPop& ticketUseKakunin;
    CollectionPop& collection;
    CameraPop& camera;
    HowToPlayPop& howToPlay;
    // The scene opens this one or `review` when `clear` opens, so both must come after `clear` to
    // lie in front of it.
    AnkePop& anke;
    AnkeEndPop& ankeEnd;
    ReviewPop& review;
    FollowmePop& followme;
};

}  // namespace fizzwick
