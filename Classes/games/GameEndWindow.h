#pragma once

#include "windows/ModalWindow.h"

class GameScene;

/// Ends every game: play again, home, or another game. It has no panel, so its buttons are the only way out.
class GameEndWindow : public ModalWindow {
public:
    /// The window belongs on `scene`'s overlay, so `scene` outlives it.
    static GameEndWindow* create(GameScene* scene) { return make<GameEndWindow>(scene); }
    virtual bool init(GameScene* scene);
};
