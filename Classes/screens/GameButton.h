#pragma once

#include "services/Common.h"
#include "services/GameTypes.h"

/// One page of the title's selector: a game with the medal that it has earned, or the other app.
class GameButton : public Button {
public:
    /// The gap between neighbours, in button widths.
    static constexpr float _buttonSpace = 0.2f;

    /// The button stands at its place in the selector. Null for an id that has no button.
    static GameButton* create(game_serial_id id) { return make<GameButton>(id); }
    virtual bool init(game_serial_id id);

    /// Starts the game, unless it is starting already.
    void onSelected();
    /// Jumps for joy, and a second later pushes the loading scene.
    void loadGameScene();

    MedalType getAcquiredMedal() const;
    /// Shows the medal that the stored stamps have earned, or none.
    void syncMedalDisplay();

    virtual game_serial_id getGameSerialId() const { return gameSerialId; }
    virtual void setGameSerialId(game_serial_id id) { gameSerialId = id; }
    virtual Sprite* getMedalSprite() const { return medalSprite; }
    virtual void setMedalSprite(Sprite* sprite) { medalSprite = sprite; }

private:
    bool isLoadingScene = false;
    game_serial_id gameSerialId{};
    Retained<Sprite> medalSprite;
};
