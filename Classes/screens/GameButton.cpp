/*
 * Builds a selector button from its game's id, and on a tap plays a short farewell before pushing
 * the loading scene. isLoadingScene spans the time from the tap to the push, so further taps in
 * between do nothing.
 */
#include "screens/GameButton.h"

#include "screens/GameLoadingScene.h"
#include "services/CommonUtils.h"
#include "services/Medals.h"
#include "services/Widgets.h"

namespace {

/// Indexed by `game_serial_id`.
constexpr std::array pictures{
    "common/ui_parts/game_button_aiueo.png", "common/ui_parts/game_button_fly.png",
    "common/ui_parts/game_button_whac.png",  "common/ui_parts/game_button_word.png",
    "common/ui_parts/game_button_write.png", "common/ui_parts/other_app_button.png",
};

} // namespace

bool GameButton::init(game_serial_id id) {
    const auto index = static_cast<std::size_t>(id);
    // Keeps an id without a picture from reading past the array.
    if (index >= pictures.size())
        return false;
    setPicture(pictures[index]);
    // Must be set before syncMedalDisplay, which looks up the stamps by this id.
    gameSerialId = id;
    const Vec2 firstPlace = Director::getInstance()->getWinSize().at(0.5f, 0.45f);
    // The width comes from the picture set above. With a gap of 0.2, index 2 stands 2.4 widths to
    // the right of the first button.
    setPosition(firstPlace + getContentSize().at(index * (1 + _buttonSpace), 0));
    setSwallowsTouches(false); // a drag that starts here scrolls the selector
    syncMedalDisplay();
    return true;
}

void GameButton::onSelected() {
    if (!isLoadingScene)
        loadGameScene();
}

void GameButton::loadGameScene() {
    isLoadingScene = true;
    run(jumpBy(1.5f, {0, 0}, 0.15f * getContentSize().height, 5));
    CommonUtils::getInstance()->playSound("balloon_pop_heart", SoundType::EFFECT);
    CommonUtils::getInstance()->stopBgm();

    const auto pushLoadingScene = [this] {
        GameLoadingScene::open(gameSerialId);
        // Cleared after the push, so the button works again when the player returns to the title.
        isLoadingScene = false;
    };
    run(sequence(delay(1), call(pushLoadingScene)));
}

MedalType GameButton::getAcquiredMedal() const {
    return medalForStamps(CommonUtils::getInstance()->loadNumAcquiredStamps(gameSerialId));
}

void GameButton::syncMedalDisplay() {
    // Takes the old medal away first, so repeated calls do not pile up sprites.
    if (medalSprite)
        medalSprite->removeFromParent();
    const MedalType medal = getAcquiredMedal();
    if (medal == MedalType::NONE)
        return;
    setMedalSprite(addAt(this, Sprite::create(medalPicture(medal)), getContentSize().at(0.9f, 0.15f)));
    medalSprite->setScale(0.5f);
}
