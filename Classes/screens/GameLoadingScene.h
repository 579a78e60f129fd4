#pragma once

#include "services/Common.h"
#include "services/GameTypes.h"

/// Pushed above the title and then replaced by the game, so that leaving a game pops back to the same title.
class GameLoadingScene : public Layer {
public:
    /// Keeps a copy of `param`.
    static Scene* createScene(const GameParam* param) { return Scene::createWith(make<GameLoadingScene>(*param)); }
    /// Fades from the title to the loading of `game`, with its introduction.
    static void open(game_serial_id game);
    bool init(const GameParam& param);

    void onEnterTransitionDidFinish() override;

private:
    GameParam gameParam;
};
