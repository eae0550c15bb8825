/*
 * Builds the scene's pop-ups by adding each to the stack and keeping the reference that comes
 * back.
 */
#include "game/popups/GamePopUps.h"

#include "game/GameScene.h"

namespace fizzwick {

// Members are initialised in the order of their declaration in the struct, whatever the order of
// this list, so moving a line here alone does not change the stacking. Keep the two in step when
// adding a pop-up.
GamePopUps::GamePopUps(Main& main, GameScene& scene, PopUpStack& stack)
    : menu(stack.add<MenuPop>(scene, main, scene)),
      clear(stack.add<ClearPop>(scene, main, scene)),
      gameover(stack.add<GameoverPop>(scene, main, scene)),
      itemGet(stack.add<ItemGetPop>(scene, main, scene)),
      stageTitle(stack.add<StageTitlePop>(scene, main, scene)),
      adMovieFail(stack.add<AdMovieFailPop>(scene, main, scene)),
      hint(stack.add<HintPop>(scene, main, scene)),
      ticketUseKakunin(stack.add<TicketUseKakuninPop>(scene, main, scene)),
      collection(stack.add<CollectionPop>(scene, main, scene)),
      camera(stack.add<CameraPop>(scene, main, scene)),
      howToPlay(stack.add<HowToPlayPop>(scene, main, scene)),
      anke(stack.add<AnkePop>(scene, main, scene)),
      ankeEnd(stack.add<AnkeEndPop>(scene, main, scene)),
      review(stack.add<ReviewPop>(scene, main, scene)),
      followme(stack.add<FollowmePop>(scene, main, scene)) {}

}  // namespace fizzwick
