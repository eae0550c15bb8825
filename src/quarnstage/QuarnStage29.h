#pragma once

#include <optional>

#include "quarnstage/QuarnStage.h"
#include "quarnstage/TombBoulder.h"

namespace fizzwick {

/// The tomb, two screens wide. A clumsy mummy bridges the pit; the gold beyond it sets off a boulder, and the
/// only shelter is a hole in the wall. QuarnStage29Pit.cpp holds the rules of the first screen.
class QuarnStage29 final : public QuarnStage {
public:
    QuarnStage29(Main& application, GameScene& host);
    void _start() override;
    void play_loop() override;

private:
    enum Card { CardFlattened, CardDog, CardBoiled, CardSplashed, CardTreasure };
    enum class Hero { Start, Crossing, Walking, Standing, Hiding, Running };

    void update() override;
    void gameclear() override;
    void stepShake();

    // The pit.
    void stepRefusal();
    void stepWaking();
    void offerToGo();
    void dropWarrior();
    void _susumu_btn();
    void _hitsugi_mc();
    void _sensi_mc2();
    void _hibi_mc1();
    void _osuna_btn();
    void setSensiArch();
    void clearArch();
    void shWalkStop();
    void changeYukaana();
    void checkGameover1();

    // The treasure chamber.
    void stepBoulder();
    void stepRun();
    void leaveHole();
    bool hidesWithGold() const { return shStat == Hero::Hiding && goldGetFlg; }
    void _gold_mc();
    void _kabeana_mc();
    void _sh_kabe_mc();
    void _hibi_mc3();
    void _modoru_btn();
    void sensi2Attack();
    void sensi2AttackEnd();
    void sensi2Nigeru();

    Clip& sh_start_mc = child("sh_start_mc");
    Clip& sh_arch_mc = child("sh_arch_mc");
    Clip& sh = child("sh");
    Clip& sh_kabe_mc = child("sh_kabe_mc");
    Clip& sh_nigeru_mc = child("sh_nigeru_mc");
    Clip& susumu_btn = child("susumu_btn");
    Clip& modoru_btn = child("modoru_btn");
    Clip& hitsugi_mc = child("hitsugi_mc");
    Clip& sensi_mc2 = child("sensi_mc2");
    Clip& yukaana_mc1 = child("yukaana_mc1");
    Clip& yukaana_mc2 = child("yukaana_mc2");
    TombBoulder boulder_{child("iwa_mc"), child("dai_mc")};

    Hero shStat = Hero::Start;
    std::optional<int> susumuMuriCnt;  ///< Ticks for which he has been refusing to go.
    std::optional<int> sensiWakeCnt;   ///< Ticks since the coffin's lid moved.
    int ticksSinceOutcome_ = 0;
    bool hitsugiOpenFlg = false;
    bool warriorFell_ = false;
    bool hotWater_ = false;
    bool goldGetFlg = false;
    bool kabeAnaFlg = false;
    bool toGameoverFlg = false;  ///< The dog has been let out.
    bool dogAttacks_ = false;
    bool stageBackFlg = false;
    bool vibFlg = false;
};

}  // namespace fizzwick
