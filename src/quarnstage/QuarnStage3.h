#pragma once

#include "quarnstage/QuarnStage.h"

namespace fizzwick {

/// The living room. The present holds a boxing glove, and only a game's menu has the command to dodge it.
/// The little brother gives up his controller for a cake and a fork.
class QuarnStage3 final : public QuarnStage {
public:
    QuarnStage3(Main& application, GameScene& host) : QuarnStage(application, host, 3) {}

    void _start() override;
    void ctrl_up() override { moveCursor(Command::Open); }
    void ctrl_down() override { moveCursor(Command::Dodge); }
    void ctrl_ok() override;
    void ctrl_cancel() override { board2.hide(); }

private:
    // States, numbered as the frames that show them.
    enum class Hero { Waiting = 1, Punched, Dodging };
    enum class Brother { Playing = 1, Looking, Eating };
    enum class Pranksters { Foiled = 2, Gloating };
    enum class Command { Open, Dodge };

    void update() override;
    bool accept(const Drop& drop) override;
    void gameover() override;

    void _otouto_mc();
    void _chest_mc();
    void _box_tap();
    void toGameOver();
    void toGameClear();

    bool busy() const { return toGameOverFlg || ended(); }
    bool menuInView() const { return scene.stageMoveNo() == 0; }
    Clip& line(Command command) const;
    void moveCursor(Command command);
    void become(Hero state);
    void become(Brother state);
    void become(Pranksters state);

    Clip& sh = child("sh");
    Clip& otouto_mc = child("otouto_mc");
    Clip& chest_mc = child("chest_mc");
    Clip& board2 = child("board2");
    Clip& cursor_mc = child("board2.cursor_mc");

    Hero chara_sh_stat = Hero::Waiting;
    Brother chara_oto_stat = Brother::Playing;
    Command sentakuNo = Command::Open;
    bool forkGetFlg = false;
    bool retroGameSoundFlg = false;
    bool toGameOverFlg = false;
};

}  // namespace fizzwick
