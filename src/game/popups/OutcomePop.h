#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/popup/PopUp.h"

namespace fizzwick {

class GameScene;

/// What the clear and game-over pop-ups share. A logo plays, then the new cards and the buttons appear, and
/// it stays until the player leaves the scene. Between logo and buttons stands the rectangle ad, except in
/// review mode, where the two close up.
class OutcomePop : public PopUp {
public:
    void _init() override;
    void _remove() final;
    void _open() override;
    void _close() final;
    void play_loop() final;
    void toHaimen() final { stopAd(); }
    void toSaizenmen() final { startAd(); }
    /// The outcome is decided and the pop-up opens after the countdown, which leaves time to make its
    /// bitmaps: the hidden board shows what the opening will start.
    void foresee();

protected:
    OutcomePop(Main& application, GameScene& host, std::string_view symbol);

    void call_opened() override;
    virtual void call_logoDispEnd();

    /// The first of the new cards, if there is one to show; else -1.
    int featuredCard() const;
    void reportLevelEnd(const std::string& result) const;
    void onClick(DisplayObject& button, std::function<void()> action);

    GameScene& game;
    Clip& select_btn = child("select_btn");
    Clip& retry_btn = child("retry_btn");
    /// Those that wait for the logo's end and stand below the ad.
    std::vector<Clip*> buttons{&select_btn, &retry_btn};

private:
    bool reviewMode() const;
    /// What the board shows: the review prompt, or the ad.
    const char* boardFrame() const;
    void showNewCards();
    void startAd();
    void stopAd();

    Clip& board = child("board");
    Clip& title_logo = child("title_logo");
    Clip& collection_btn = child("collection_btn");
    Clip& waku = child("waku");
    bool sinsaModeFlg = false;
};

}  // namespace fizzwick
