#include "game/popups/GamePopUps.h"

#include "game/GameScene.h"

namespace fizzwick {

namespace {

template <class Pop>
Pop& build(const char* name, Main& main, GameScene& scene, PopUpStack& stack) {
    Pop& popUp = stack.add<Pop>(scene, main, scene);
    popUp.name = name;
    return popUp;
}

}  // namespace

GamePopUps::GamePopUps(Main& main, GameScene& scene, PopUpStack& stack)
    : menu(build<MenuPop>("menuPop", main, scene, stack)),
      clear(build<ClearPop>("clearPop", main, scene, stack)),
      gameover(build<GameoverPop>("gameoverPop", main, scene, stack)),
      itemGet(build<ItemGetPop>("itemGetPop", main, scene, stack)),
      stageTitle(build<StageTitlePop>("stageTitlePop", main, scene, stack)),
      adMovieFail(build<AdMovieFailPop>("adMovieFailPop", main, scene, stack)),
      hint(build<HintPop>("hintPop", main, scene, stack)),
      ticketUseKakunin(build<TicketUseKakuninPop>("ticketUseKakuninPop", main, scene, stack)),
      collection(build<CollectionPop>("collectionPop", main, scene, stack)),
      camera(build<CameraPop>("cameraPop", main, scene, stack)),
      howToPlay(build<HowToPlayPop>("howToPlayPop", main, scene, stack)),
      anke(build<AnkePop>("ankePop", main, scene, stack)),
      ankeEnd(build<AnkeEndPop>("ankeEndPop", main, scene, stack)),
      review(build<ReviewPop>("reviewPop", main, scene, stack)),
      followme(build<FollowmePop>("followmePop", main, scene, stack)) {}

}  // namespace fizzwick
